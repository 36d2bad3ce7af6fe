// What only kvif67 does. Most cases are in English units, which are its own.
#include <cmath>

#include "host/host.hpp"
#include "support/matchers.hpp"

namespace kalvetra::test {
namespace {

// The critical point in °F, psi and ft³/lb: 374.15 °C × 1.8 + 32 = 705.47 °F, with 221.2 bar and
// 0.00317 m³/kg for the others.
constexpr double tc = 705.47, pc = 3208.234758592228, vc = 0.05077852889545364;

query english(route way, double a, double b) { return {way, a, b, ENGLISH}; }

class Kvif67 : public testing::Test {
 protected:
  const host library{"kvif67"};
};

TEST_F(Kvif67, GivesKnownValues) {
  EXPECT_THAT(library.get(english(TX, 212, 0), H), ToLastDigit("180.1654"));
  // 212 °F is 100 °C, and 1 Btu/lb is 2.326 kJ/kg. The comparison is exact, so both unit sets must
  // rest on one and the same result.
  EXPECT_EQ(library.get({TX, 100, 0}, H), 2.326 * library.get(english(TX, 212, 0), H));
  EXPECT_THAT(library.get(english(TX, 212, 1), ST), ToLastDigit("0.058918"));
  EXPECT_THAT(library.get(english(TP, 212, 500), HV), ToLastDigit("970.311"));
  EXPECT_THAT(library.get(english(TP, 1000, 1000), S), ToLastDigit("1.653048"));
  EXPECT_THAT(library.get(english(PH, 14.695987, 600), V), ToLastDigit("11.60482"));

  // In the order of the constants' numbers, from 0. They are compared exactly, so rounding
  // residues such as 0.010000000000000378 belong to the expected values.
  const double constants[] = {
      18.01534,           374.15000000000003,  221.20000000000002,  0.0031699999999999996,
      315.45741324921136, 0.23475285530985288, 0.010000000000000378};
  for (unsigned which = 0; const double value : constants) {
    EXPECT_EQ(library.get_constant(which++), value);
  }
}

TEST_F(Kvif67, HasOneStateAtTheCriticalPoint) {
  // Liquid and vapour are one here, so both qualities must give the critical volume to the last
  // bit, whichever units and whichever saturation function are used.
  for (const double x : {0, 1}) {
    for (const query& state :
         {english(TX, tc, x), english(PX, pc, x), query{TX, 374.15, x}, query{PX, 221.2, x}}) {
      EXPECT_EQ(library.get(state, V), library.get_constant(KALVETRA_CONST_CRITICAL_V, state.units))
          << state;
    }
  }
  EXPECT_NEAR(library.get(english(TV, tc, vc), P), pc, 1e-5);
  // The quality means nothing at this point, so even values between 0 and 1 must give the
  // single-phase exponent.
  for (const double x : {0.0, 0.1, 0.3, 0.7, 1.0}) {
    for (const query& state : {english(TX, tc, x), query{PX, 221.2, x}}) {
      EXPECT_EQ(library.get(state, GAMMA), library.get(english(TP, tc, pc), GAMMA)) << state;
    }
  }
}

TEST_F(Kvif67, RefusesWhatIsNoState) {
  const double pt = library.get_constant(KALVETRA_CONST_TRIPLE_P, ENGLISH);
  // Several cases sit just past an edge: saturation starts at 32.018 °F, not at 32, and the next
  // test gets answers at 1600 °F and 16000 psi, where 1600.1 and 16001 are refused here.
  const std::pair<query, int> cases[] = {
      {english(TX, 32, 0), 1},      {english(PX, 0.999999 * pt, 0), 1},
      {english(TP, 24.9, 10), 1},   {english(TP, 1600.1, 10), 1},
      {english(TP, 100, 0), 1},     {english(TP, 100, 16001), 1},
      {english(TV, 300, 0), 1},     {english(TV, 640, 0.018), 1},
      {english(TV, 1100, 0.03), 1}, {english(TH, 30, 500), 1},
      {english(PH, 0.08, 500), 1},  {english(PH, 100, 1861), 1},
      {english(PH, 5000, 1850), 1}, {english(PS, 100, 2.5), 1},
      {english(PV, 100, -1), 1},    {english(HS, 1850, 1.6), 1},
      {english(HS, 900, 2.1), 1},   {english(TH, 300, 100), 2},
      {english(TV, 300, 5000), 2},  {english(PU, 100, 1700), 2},
  };
  for (const auto& [state, status] : cases) {
    // Not even an input comes back.
    for (const property code : {inputs_of(state.way).first, inputs_of(state.way).second, Q}) {
      EXPECT_EQ(library.ask(state, code), reply{status}) << state;
    }
  }
}

TEST_F(Kvif67, FindsStatesThatAPlainSearchWouldMiss) {
  const struct {
    double t, p;
    std::vector<route> ways;
  } cases[] = {
      {300, 4000, {PV, PH, PS, PU}},  // feedwater
      {600, pc, {PV, PH, PS, PU}},
      {704, 3300, {PV, PH, PS, PU}},
      {tc, 5000, {TV, TS, PV, PH}},
      {640, 11000, {TV}},  // in the box of sub-region 3, not in it
      {1100, 5500, {TV}},
      {200, 1000, {TV}},
      {1600, 16000, {TV, PV, PH, HS}},
      {1000, 0.1, {TV, TS}},
      {300, 0.01, {PV, PH, PS, HS}},  // below every saturation pressure
      {30, 1000, {TH, TV, PU}},       // h is that of a mixture, but there is none
      {45, 15, {PV}},                 // the warmer of two with that volume
      {560, 2000, {TH}},              // the lower of two pressures
      {720, 12000, {HS}},             // as dense as a liquid
  };
  for (const auto& [t, p, ways] : cases) {
    for (const route way : ways) {
      // The state is first computed from t and p, then looked up again through the other pair.
      const query state = library.by(way, english(TP, t, p));
      SCOPED_TRACE(state);
      EXPECT_NEAR(library.get(state, T), t, 0.005);
      EXPECT_THAT(library.get(state, P), RelativelyNear(p, 1e-5));
      // -1 marks a single phase, so a search that settles on a mixture fails.
      EXPECT_EQ(library.get(state, Q), -1);
    }
  }
}

TEST_F(Kvif67, RefusesALiquidByEnthalpyAndEntropy) {
  // The steps of 13.3 end at 705 °F, just short of the critical 705.47.
  for (double t = 40; t < tc; t += 13.3) {
    const double psat = library.get(english(TX, t, 0), P);
    // 20 psi above saturation is liquid close to the line; the other two pressures lie deep in it.
    for (const double p : {psat + 20, 4000.0, 16000.0}) {
      EXPECT_EQ(library.ask(library.by(HS, english(TP, t, p)), P), reply{1}) << t << ", " << p;
    }
    // The saturated liquid itself is still answered, with a quality of exactly 0.
    for (const double x : {0, 1})
      EXPECT_EQ(library.get(library.by(HS, english(TX, t, x)), Q), x) << t;
  }
}

// Two such mixtures, up to 0.04 °F apart, have the same h and s.
TEST_F(Kvif67, FindsColdMixturesNextToTheLiquidByEnthalpyAndEntropy) {
  // Starts at the triple point, with qualities down to 5e-7, where h and s hardly differ from
  // those of the liquid.
  for (const double t : {32.018, 32.03, 40.0, 46.0, 52.0}) {
    for (const double x : {5e-7, 3e-6, 1e-5, 3e-5, 0.5}) {
      EXPECT_NEAR(library.get(library.by(HS, english(TX, t, x)), T), t, 0.04) << x;
    }
  }
}

TEST_F(Kvif67, AnswersAVapourInTheCornerOfSubregion3) {
  // 662 °F is 350 °C, where water boils at about 2398 psi, so this vapour lies right beside the
  // saturation line.
  EXPECT_NEAR(library.get(library.by(HS, english(TP, 662.0079454, 2398.255091)), P), 2398.255, 1);
}

TEST_F(Kvif67, GivesTheExponentOfAnIsentropicCompression) {
  for (const query& state : {english(TP, 1000, 1000), english(TP, 720, 5000),
                             english(TP, 100, 0.01), english(TX, 212, 1), english(TX, 500, 0.5),
                             english(TX, 40, 0.003), english(TX, 702, 0.01)}) {
    // Raises the pressure by 5 % at constant entropy. As p·v^γ stays constant, γ = ln 1.05 /
    // ln(v1/v2).
    const query end = english(PS, 1.05 * library.get(state, P), library.get(state, S));
    const double defined = std::log(1.05) / std::log(library.get(state, V) / library.get(end, V));
    const double x = library.get(state, Q);
    // Saturated vapour, with x = 1, is held to the finer tolerance of a single phase.
    EXPECT_THAT(library.get(state, GAMMA), RelativelyNear(defined, x > 0 && x < 1 ? 0.01 : 1e-4))
        << state;
  }
  // A mixture can be refused like a liquid: x = 0.001 at 212 °F has no exponent, while x = 0.003
  // at 40 °F, above, has one.
  for (const query& liquid : {english(TP, 100, 1000), english(TP, 700, 5000), english(TX, 212, 0),
                              english(TX, 212, 0.001), english(PH, 4000, 300)}) {
    EXPECT_EQ(library.ask(liquid, GAMMA), reply{KALVETRA_NOT_APPLICABLE}) << liquid;
  }
}

TEST_F(Kvif67, GivesSurfaceTensionOnlyOnTheSaturationLine) {
  // The line means x = 0 or 1. A mixture is refused even though its temperature has a surface
  // tension.
  for (const query& state : {english(TX, 212, 0.5), english(TP, 212, 100)}) {
    EXPECT_EQ(library.ask(state, ST), reply{KALVETRA_NOT_APPLICABLE}) << state;
  }
}

}  // namespace
}  // namespace kalvetra::test
