// What only kvnb84 does.
#include <cmath>

#include "host/host.hpp"
#include "support/heap.hpp"
#include "support/matchers.hpp"
#include "support/random.hpp"

namespace kalvetra::test {
namespace {

// Checks the kvnb84 library through a host that GoogleTest builds anew with the fixture for each
// test. A query holds a route, which names the input pair, two values and optionally the units.
// Some answers are compared with literal values. Others are checked against the library itself:
// by() turns a state into the inputs of another pair, and get() must then lead back to the same
// state. Refusals go through ask(), whose reply carries a status along with the value.
class Kvnb84 : public testing::Test {
 protected:
  const host library{"kvnb84"};
};

TEST_F(Kvnb84, GivesKnownValuesInTheCallersUnits) {
  // The expected values are strings because trailing zeros count: as a double, "321.890" could not
  // be told from 321.89.
  const struct {
    query state;
    property code;
    const char* printed;
  } cases[] = {
      {{TX, 100, 0}, P, "1.01322"},           {{TX, 100, 0}, ST, "0.0589179"},
      {{TP, 374, 300}, ST, "0.000000000"},    {{TV, 25, 1 / 997.05}, DC, "78.447"},
      {{TX, 373.975982425, 0}, D, "321.890"}, {{TX, 373.975982425, 1}, D, "321.890"},
      {{TX, 373.975982425, 1}, P, "220.549"}, {{PX, 22.115, 0.5}, T, "217.56"},
      {{TP, 500, 1e-200}, Z, "1.00000"},
  };
  for (const auto& [state, code, printed] : cases) {
    EXPECT_THAT(library.get(state, code), ToLastDigit(printed)) << state;
  }
  // 1.8 * 373.976 + 32 = 705.157, so this also covers the conversion of a constant.
  EXPECT_THAT(library.get_constant(KALVETRA_CONST_CRITICAL_T, ENGLISH), ToLastDigit("705.157"));
}

TEST_F(Kvnb84, RefusesWhatIsNoState) {
  // Several cases sit just past a limit: -13.16 against -13.15 °C, 2227 against 2226.85 °C, 30001
  // against 30000 bar, and 220.55 against the critical 220.549 bar.
  const std::pair<query, int> cases[] = {
      {{TX, -0.01, 0}, 1},        {{PX, 220.55, 0}, 1}, {{PX, 0.002, 1}, 1},  // boils below 260 K
      {{TP, -13.16, 1}, 1},       {{TP, 2227, 1}, 1},   {{TP, 500, 30001}, 1},
      {{TP, 500, 0}, 1},          {{TV, 20, 0}, 1},     {{PV, 1, -1}, 1},
      {{TV, 20, 6e-4}, 1},         // above 3000 MPa
      {{TV, 20, 1e-4}, 1},         // past the pole of the equation
      {{TV, -5, 10}, 1},           // a mixture below 0 °C
      {{TH, 20, 50}, 1},           // a liquid under tension
      {{TH, 200, 852}, 1},         // a superheated liquid
      {{TV, 373.93, 3.45e-3}, 1},  // mechanically unstable
      {{TH, 373.93, 2145}, 1},     // likewise, though a liquid at 9843 bar has that h
      {{TS, -5, 5}, 1},            // a mixture below 0 °C, and no liquid
      {{TH, 20, 9000}, 2},        {{PH, 1, -100}, 1},   {{PH, 1, 8100}, 1},
      {{PH, 0.001, 2000}, 1},  // below the saturation line's pressures
      {{PV, 300, 1}, 1},          {{HS, 3000, 7}, 2},
  };
  for (const auto& [state, status] : cases)
    EXPECT_EQ(library.ask(state, T), reply{status}) << state;
}

TEST_F(Kvnb84, WritesZeroOnlyForARefusedPropertyOfAMixture) {
  // At 100 °C the saturated h are about 419 and 2676, so h = 1000 is a mixture with x near 0.26.
  // The 0 is spelled out because the value written is checked too, not just the status.
  for (const property code : {Z, CV, MU, ST, JT}) {
    EXPECT_EQ(library.ask({TH, 100, 1000}, code), (reply{KALVETRA_NOT_APPLICABLE, 0}));
  }
  EXPECT_EQ(library.ask({TP, 20, 1}, HV), reply{KALVETRA_NOT_APPLICABLE});
  // HV belongs to the saturation line, so it must equal this difference at any x, the two ends
  // included.
  const double hv = library.get({TX, 100, 1}, H) - library.get({TX, 100, 0}, H);
  for (const double x : {0.0, 0.5, 1.0}) EXPECT_DOUBLE_EQ(library.get({TX, 100, x}, HV), hv);
}

TEST_F(Kvnb84, GivesTheIsentropicExponentOfAMixture) {
  const query wet{PX, 10, 0.9};
  const double v = library.get(wet, V), s = library.get(wet, S);
  // The exponent is -(v / p) / (dv/dp) at constant s. Holding s at the wet state's own value while
  // p varies around 10 gives that slope independently of GAMMA.
  const double slope = derivative([&](double p) { return library.get({PS, p, s}, V); }, 10, 0.01);
  EXPECT_THAT(library.get(wet, GAMMA), RelativelyNear(-v / 10 / slope, 1e-4));
}

TEST_F(Kvnb84, GivesNoNegativeCompressibilityUnderThePowerLaw) {
  // 373.93 °C is 0.046 K below the critical point, well inside the 0.83 K of the power law. There
  // the saturated vapour is refused these properties, while the saturated liquid still has them.
  for (const property code : {ALPHA, KAPPA, DVDT}) {
    EXPECT_EQ(library.ask({TX, 373.93, 1}, code), reply{KALVETRA_NOT_APPLICABLE});
    EXPECT_GT(library.get({TX, 373.93, 0}, code), 0);
  }
}

TEST_F(Kvnb84, AcceptsItsOwnFixedPoints) {
  for (const unsigned units : {SI, ENGLISH}) {
    const auto constant = [&](unsigned which) { return library.get_constant(which, units); };
    const double tc = constant(KALVETRA_CONST_CRITICAL_T), pc = constant(KALVETRA_CONST_CRITICAL_P);
    const query critical{TX, tc, 0, units};
    // These states lie on the very edge of what is accepted, so a constant that comes back from a
    // unit conversion slightly too high could be refused as input.
    for (const query& state : {critical, query{PX, pc, 1, units}, library.by(TH, critical),
                               library.by(PS, critical), query{TP, tc, pc, units}}) {
      EXPECT_THAT(library.get(state, T), RelativelyNear(tc, 1e-12)) << state;
      EXPECT_THAT(library.get(state, D), RelativelyNear(constant(KALVETRA_CONST_CRITICAL_D), 1e-9));
    }
    const query triple{PX, constant(KALVETRA_CONST_TRIPLE_P), 0, units};
    EXPECT_NEAR(library.get(triple, T), constant(KALVETRA_CONST_TRIPLE_T), 1e-8);
    const query ice_point{TX, units == SI ? 0.0 : 32.0, 0, units};
    // The tolerance is absolute because the expected value is 0 in SI units, where a relative one
    // would allow no error at all.
    EXPECT_NEAR(library.get(library.by(TX, library.by(PX, ice_point)), T), ice_point.a, 1e-8);
  }
}

// The power law gives the last 0.83 K of the line, and its last 0.009 bar have no mixtures.
TEST_F(Kvnb84, GivesTheSaturatedStatesOfThePowerLawBack) {
  for (const double p : {218.38, 219.0, 220.0, 220.4, 220.539, 220.541, 220.549}) {
    for (const double x : {0.0, 0.3, 1.0}) {
      for (const route way : {PV, PH, PS, PU}) {
        const query origin{PX, p, x}, state = library.by(way, origin);
        SCOPED_TRACE(state);
        // The line ends at 220.549 bar, so mixtures stop at 220.54. With x = 0.3, 220.539 must
        // give Q = 0.3 to rounding, but 220.541 gives Q = -1 and only 1e-4 in T and V. Saturated
        // ends also come back with Q = -1.
        const bool mixture = x == 0.3 && p < 220.54;
        const double tolerance = x == 0.3 && !mixture ? 1e-4 : 1e-12;
        EXPECT_NEAR(library.get(state, Q), mixture ? x : -1, 1e-9);
        EXPECT_THAT(library.get(state, T), RelativelyNear(library.get(origin, T), tolerance));
        EXPECT_THAT(library.get(state, V), RelativelyNear(library.get(origin, V), tolerance));
      }
    }
  }
}

TEST_F(Kvnb84, FindsStatesFarFromWhereItsSearchesStart) {
  const std::pair<route, point> cases[] = {
      {PH, {-13.15, 1e-3}}, {PV, {1500, 1e-40}},  {TS, {300, 1e-40}},   {TH, {50, 1e-5}},
      {TS, {2, 2000}},      {TH, {300, 29000}},   {PV, {15, 0.02}},     {PH, {60, 10000}},
      {PU, {374, 220.6}},   {PS, {115.212, 2e4}}, {PH, {2226.85, 3e4}}, {TH, {-5, 1000}},
      {TU, {-5, 100}},      {TS, {-5, 100}},
  };
  for (const auto& [way, at] : cases) {
    const query state = library.by(way, {TP, at.t, at.p});
    EXPECT_NEAR(library.get(state, T), at.t, 1e-7) << state;
    // The pressures run from 1e-40 to 3e4 bar, so only a relative tolerance means anything for all
    // of them.
    EXPECT_THAT(library.get(state, P), RelativelyNear(at.p, 1e-7)) << state;
  }
}

TEST_F(Kvnb84, GivesTheWarmerOfTwoLiquidsWithOneVolume) {
  // Water is densest near 4 °C, so the volume it has at 1 °C and 1 bar occurs again on the warm
  // side. The search must settle on that second state, not on the one the volume was taken from.
  EXPECT_NEAR(library.get(library.by(PV, {TP, 1, 1}), T), 7.7, 0.3);
}

// The term for the cold, dense liquid is still large at 115.212 °C, which is tau = 0.6.
TEST_F(Kvnb84, HasNoStepInTheCompressedLiquid) {
  for (const double p : {5000, 10000, 20000}) {
    const auto h = [&](double t) { return library.get({TP, t, p}, H); };
    // The slope of h at constant p is CP. The difference straddles 115.212 °C, so a jump in h
    // there would be divided by a small step in t and spoil the match.
    EXPECT_THAT(derivative(h, 115.212, 0.1),
                RelativelyNear(library.get({TP, 115.212, p}, CP), 1e-6));
    // The mean of h on either side of the join is h at the join itself, so a search from it must
    // land there, far closer than the 1e-4 K to either side.
    EXPECT_NEAR(library.get({PH, p, (h(115.2119) + h(115.2121)) / 2}, T), 115.212, 1e-7);
  }
}

TEST_F(Kvnb84, RefusesNumbersThatMeanNothing) {
  library.expect_refused({TP, 500, 10000}, {});
  library.expect_refused({TP, 932, 145038, ENGLISH}, {});
  // The limit itself is still served, as the first call shows; a thousandth of a bar more loses
  // these three.
  library.expect_refused({TP, 500, 10000.001}, {MU, KT, PR});
  library.expect_refused({TP, 10, 9500}, {CV, CP, W, JT, GAMMA, PR});
  library.expect_refused({TP, 1200, 15000}, {MU, KT, PR, DC});
}

TEST_F(Kvnb84, AnswersAlikeFromColdWarmAndEmptiedCachesOfBoundedSize) {
  const auto answers = [&] {
    std::vector<reply> all;
    for (const query& state : ordinary_states()) all.push_back(library.ask(state, G));
    return all;
  };
  const std::vector<reply> cold = answers();
  // Replies are compared exactly, so a cached answer may not differ from a computed one even in
  // the last bit.
  EXPECT_EQ(answers(), cold);

  const std::size_t before = heap_in_use();
  random_source random(1);
  for (int i = 1; i <= 20000; ++i) {
    library.get({PH, random.uniform(1, 200), 2000}, T);
    library.get({TX, random.uniform(1, 370), 0}, P);
    // This comes true 40 times in 20000 rounds, with the caches filled to different levels by
    // other states in between.
    if (i % 499 == 0) {
      ASSERT_EQ(answers(), cold);
    }
  }
  // The loop makes 40000 calls besides the repeated answers. Keeping a single 8-byte double for
  // each would take 320000 bytes and break this bound.
  EXPECT_LT(heap_in_use(), before + 200'000);
}

}  // namespace
}  // namespace kalvetra::test
