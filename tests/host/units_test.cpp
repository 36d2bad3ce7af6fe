// The two unit sets describe one state, judged by the definitions of the units.
#include <algorithm>

#include "host/host.hpp"
#include "support/matchers.hpp"

namespace kalvetra::test {
namespace {

// These are the exact definitions in kilograms, metres and seconds, so the expected values owe
// nothing to the library's own factors.
constexpr double pound = 0.45359237, foot = 0.3048, inch = 0.0254, hour = 3600;
// The size of a degree in kelvin. It converts differences; the offset of 32 belongs to T alone.
constexpr double rankine = 5.0 / 9;
constexpr double btu = 4.1868 * pound * rankine;                  // kJ
constexpr double psi = pound * 9.80665 / (inch * inch) / 100000;  // bar

// Divides a value by the size of the English unit, expressed in the unit the host uses for SI.
// Units that are reciprocals multiply instead, so ALPHA per kelvin becomes smaller per degree.
// Codes without a case, such as Z, come back unchanged.
double in_english(property code, double si) {
  // One Btu/lb is 2.326 kJ/kg and one ft³/lb is about 0.062428 m³/kg.
  constexpr double energy = btu / pound, volume = foot * foot * foot / pound;
  switch (code) {
    case T: return si / rankine + 32;
    case P: return si / psi;
    case V: return si / volume;
    case D: return si * volume;
    case A:
    case U:
    case H:
    case G:
    case HV: return si / energy;
    case S:
    case CV:
    case CP: return si / (energy / rankine);
    case W: return si / foot;
    case ALPHA: return si * rankine;
    case KAPPA: return si * psi;
    case DPDT: return si / (psi / rankine);
    case DVDT: return si / (volume / rankine);
    case DVDP: return si / (volume / psi);
    // The factor 1e6 is there because the SI value is in µPa s: one lb/(ft h) is about 413.4 of
    // them.
    case MU: return si / (1e6 * pound / (foot * hour));
    // The factor 1000 turns the kilojoules of btu into joules, so one Btu/(h ft °R) is about
    // 1.7307 W/(m K).
    case KT: return si / (1000 * btu / (hour * foot * rankine));
    case IJT: return si / (energy / psi);
    case JT: return si / (rankine / psi);
    default: return si;
  }
}

// The factor 145.038 psi/MPa has six digits, and is 1.8e-6 off.
constexpr double tolerance = 2e-5;

TEST_P(EachLibrary, DescribesOneStateInBothUnitSets) {
  std::vector<query> states = ordinary_states();
  states.push_back({HS, 3000, 7});
  for (const query& si : states) {
    const auto [first, second] = inputs_of(si.way);
    const query english{si.way, in_english(first, si.a), in_english(second, si.b), ENGLISH};
    for (unsigned code = 0; code < property_count; ++code) {
      SCOPED_TRACE(testing::Message() << name_of(property{code}) << " at " << si);
      const reply expected = library.ask(si, code), found = library.ask(english, code);
      // A refusal has to agree too: a property that one unit set answers and the other refuses
      // stops the test.
      ASSERT_EQ(found.status, expected.status);
      if (found.status != KALVETRA_OK) continue;
      EXPECT_THAT(found.value,
                  RelativelyNear(in_english(property{code}, expected.value), tolerance));
      // The unit code ~0U must give the very same reply as ENGLISH, without a tolerance.
      EXPECT_EQ(library.ask({english.way, english.a, english.b, ~0U}, code), found);
    }
  }
}

TEST_P(EachLibrary, GivesItsConstantsInBothUnitSets) {
  // The kind of each constant by its index, needed to choose the conversion. Indices 1 and 6 are
  // temperatures, each followed by its pressure, an order that the test of the saturation line
  // relies on as well.
  const std::array kinds{Z, T, P, V, D, Z, T, P};
  for (unsigned which = 0; which < kinds.size(); ++which) {
    SCOPED_TRACE(which);
    const double si = library.get_constant(which);
    EXPECT_THAT(si, RelativelyNear(row.constants[which], 5e-5));
    EXPECT_THAT(library.get_constant(which, ENGLISH),
                RelativelyNear(in_english(kinds[which], si), tolerance));
  }
  if (!row.has_reference_constants) return;
  EXPECT_EQ(library.get_constant(12), library.get_constant(KALVETRA_CONST_TRIPLE_T));
  EXPECT_EQ(library.get_constant(13), library.get_constant(KALVETRA_CONST_TRIPLE_P));
  // The tolerance of 1e-12 leaves no room for a conversion factor of six digits, unlike the
  // comparisons above.
  EXPECT_THAT(library.get_constant(14, ENGLISH), RelativelyNear(in_english(H, 6.11782e-4), 1e-12));
  EXPECT_EQ(library.get_constant(15), 0);
}

TEST_P(EachLibrary, AcceptsItsOwnEndsOfTheSaturationLine) {
  for (const unsigned units : {SI, ENGLISH}) {
    for (const unsigned which : {KALVETRA_CONST_TRIPLE_T, KALVETRA_CONST_CRITICAL_T}) {
      const double t = library.get_constant(which, units),
                   p = library.get_constant(which + 1, units);
      for (const query& end : {query{TX, t, 1, units}, query{PX, p, 1, units}}) {
        SCOPED_TRACE(end);
        // The end is also derived anew through both saturation routes, so the library must accept
        // its own computed values, even when rounding has moved them slightly.
        for (const query& state : {end, library.by(TX, end), library.by(PX, end)}) {
          EXPECT_NEAR(library.get(state, T), t, 1e-4);
          EXPECT_THAT(library.get(state, P), RelativelyNear(p, 1e-5));
          // The latent heat vanishes at the critical point, where a rounding error could turn it
          // negative.
          EXPECT_GE(library.get(state, HV), 0);
        }
      }
    }
    const query critical{TV, library.get_constant(KALVETRA_CONST_CRITICAL_T, units),
                         library.get_constant(KALVETRA_CONST_CRITICAL_V, units), units};
    // A negative quality says that the critical point counts as a single phase and not as a
    // mixture.
    EXPECT_LT(library.get(critical, Q), 0) << critical;

    // The triple point, as a search finds it.
    const query liquid{TX, library.get_constant(KALVETRA_CONST_TRIPLE_T, units), 0, units};
    const double t = library.get(library.by(PH, liquid), T);
    // The search by enthalpy may stop a little below the triple temperature, and the saturation
    // route must still accept what it returned.
    EXPECT_EQ(library.ask({TX, t, 0, units}, P).status, KALVETRA_OK) << t;
  }
}

TEST_P(EachLibrary, AcceptsTheLimitsOfItsRangeAsItsSearchesFindThem) {
  // Writes the limit in the terms of another route, lets the library solve it, and asks for the
  // result by TP. A search may end a rounding error outside the range, and TP must not refuse it.
  const auto give_back = [&](const query& limit, std::initializer_list<route> ways) {
    for (const route way : ways) {
      const query state = library.by(way, limit);
      if (library.ask(state, T).status != KALVETRA_OK) continue;  // the round trips judge that
      EXPECT_EQ(library.ask(library.by(TP, state), H).status, KALVETRA_OK) << state;
    }
  };
  for (const unsigned units : {SI, ENGLISH}) {
    // The number of pressure units in one bar, about 14.504 for psi. It comes from the library's
    // own constants, so a limit is converted with the same factor that the library uses.
    const double bar = library.get_constant(KALVETRA_CONST_CRITICAL_P, units) /
                       library.get_constant(KALVETRA_CONST_CRITICAL_P);
    const auto at = [&](double t, double p) {
      return query{TP, units == SI ? t : 1.8 * t + 32, bar * p, units};
    };
    for (int i = 1; i <= 20; ++i) {
      // Here the pressure is given and the routes must find the end of the temperature range. The
      // pressures run from 4.9 to 98 bar.
      for (const double t : {row.min_t, row.max_t}) give_back(at(t, 4.9 * i), {TP, PV, PH, PS, PU});
      const double t = 37.0 * i;
      // Here the routes by temperature must find the highest pressure, for temperatures from 37 to
      // 740 °C. HS has to find both.
      give_back(at(t, row.max_p(t)), {TP, TV, TH, TS, TU, HS});
    }
  }
}

// Each derived property against its definition, by differences of v, h and s.
TEST_P(EachLibrary, DerivedPropertiesObeyTheirDefinitions) {
  // The points need room around them: a difference taken across a phase boundary would be no
  // derivative.
  for (const point at : {point{40, 50}, point{300, 200}, point{500, 100}, point{410, 400}}) {
    const query state{TP, at.t, at.p};
    const auto by_t = [&](property code) {
      return derivative([&](double t) { return library.get({TP, t, at.p}, code); }, at.t, 0.5);
    };
    const auto by_p = [&](property code) {
      return derivative([&](double p) { return library.get({TP, at.t, p}, code); }, at.p, 2);
    };
    // With the pressure in kPa and v in m³/kg, the product p v is already in kJ/kg and can be
    // subtracted from h.
    const double kelvin = at.t + kelvin_offset, kpa = 100 * at.p;
    const double v = library.get(state, V), h = library.get(state, H), s = library.get(state, S);
    const double cp = by_t(H), dvdt = by_t(V), dvdp = by_p(V);
    // This is cv = cp + T (dv/dT)² / (dv/dp). The slope dvdp is negative, so cv comes out below
    // cp, and the factor 100 turns bar m³ into kJ.
    const double cv = cp + 100 * kelvin * dvdt * dvdt / dvdp;
    // CP and DVDT stand here twice, by independent ways: CP from h and from s, DVDT from v and
    // from the Maxwell relation with s. This also shows whether v, h and s agree with one another.
    const std::pair<property, double> definitions[] = {
        {D, 1 / v},
        {Z, kpa * v / (row.gas_constant * kelvin)},
        {U, h - kpa * v},
        {G, h - kelvin * s},
        {A, h - kpa * v - kelvin * s},
        {CP, cp},
        {CP, kelvin * by_t(S)},
        {CV, cv},
        {W, v * std::sqrt(-1e5 * cp / cv / dvdp)},
        {ALPHA, dvdt / v},
        {KAPPA, -dvdp / v},
        {DPDT, -dvdt / dvdp},
        {DVDT, dvdt},
        {DVDT, -by_p(S) / 100},
        {DVDP, dvdp},
        {IJT, by_p(H) / 1000},
        {JT, -by_p(H) / cp},
    };
    for (const auto& [code, expected] : definitions) {
      if (std::ranges::count(row.never_answered, code) > 0) continue;
      EXPECT_THAT(library.get(state, code), RelativelyNear(expected, 1e-4))
          << name_of(code) << " at " << state;
    }
  }
}

}  // namespace
}  // namespace kalvetra::test
