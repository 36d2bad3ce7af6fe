// What only kvsf95 does.
#include <cmath>
#include <utility>
#include <vector>

#include "host/host.hpp"
#include "support/heap.hpp"
#include "support/matchers.hpp"
#include "support/random.hpp"

namespace kalvetra::test {
namespace {

class Kvsf95 : public testing::Test {
 protected:
  void expect_round_trip(const query& state, const std::vector<route>& ways,
                         double tolerance) const {
    SCOPED_TRACE(state);
    for (const route way : ways) {
      const query inputs = library.by(way, state);
      EXPECT_NEAR(library.get(inputs, T), library.get(state, T), 300 * tolerance) << inputs;
      EXPECT_THAT(library.get(inputs, V), RelativelyNear(library.get(state, V), tolerance))
          << inputs;
    }
  }

  const host library{"kvsf95"};
};

TEST_F(Kvsf95, GivesKnownValuesInTheCallersUnits) {
  const struct {
    query state;
    property code;
    const char* printed;
  } cases[] = {
      {{TP, 226.85, 100.003858}, D, "838.025000"},
      {{TP, 626.85, 7000.00006}, W, "2019.33608"},
      {{TV, 373.85, 1 / 358.0}, CP, "3531.798"},
      {{TX, 1.85, 0}, P, "6.98451167e-3"},
      {{TX, 176.85, 0.3}, HV, "2025.24919"},
      {{TP, 176.85, 10}, HV, "2025.24919"},
      {{TX, 100, 0}, ST, "0.0589119"},
      {{TP, 226.85, 1}, ST, "0.0314720"},
      {{TV, 25, 1 / 997.047}, DC, "78.4084"},
      {{TP, 25, 1}, MU, "890.08"},
      {{TP, 25, 1}, KT, "0.60719"},
      {{TP, -83.15, 1e-30}, Z, "1.00000000000"},
      {{TV, -1, 200}, P, "0.006276"},
      {{TP, 500, 1e-15}, JT, "0.498205"},
      {{PH, 2099, 200}, P, "2099.00000"},
  };
  for (const auto& [state, code, printed] : cases) {
    EXPECT_THAT(library.get(state, code), ToLastDigit(printed)) << state;
  }
  EXPECT_EQ(library.get_constant(KALVETRA_CONST_CRITICAL_Z), 0.2294409704533373);
}

TEST_F(Kvsf95, RefusesWhatIsNoState) {
  const std::pair<query, int> cases[] = {
      {{TP, -83.16, 1e-7}, 1},
      {{TP, 4727, 1}, 1},
      {{TP, 500, 100001}, 1},
      {{TP, 500, 0}, 1},
      // Under tension, unstable, on the spurious loop, an unstable vapour, and above 10000 MPa.
      {{TH, 26.85, 99.34}, 1},
      {{TV, -23.15, 1 / 2400.0}, 1},
      {{TV, -23.15, 1 / 300.0}, 1},
      {{TV, -5, 10}, 1},
      {{TV, 500, 1 / 1700.0}, 1},
      {{TS, 500, 0}, 1},
      // Beyond a limit of stability.
      {{TP, -73.15, 10}, 2},
      {{TP, -73.15, 9000}, 2},
      {{TP, -73.15, 0.005}, 2},
      // Colder than the searches go, or than 190 K.
      {{PH, 1, -90}, 1},
      {{PV, 10000, 1 / 1245.0}, 1},
      {{PH, 4e-7, 2340}, 1},
      {{PH, 3e-7, 3000}, 1},
      {{PH, 0.006, 1000}, 1},
      {{HS, 2000, 9}, 1},
      {{HS, 1000, -2}, 1},
      {{HS, 20000, 12}, 1},
  };
  for (const auto& [state, status] : cases) {
    EXPECT_EQ(library.ask(state, T), reply{status}) << state;
  }
}

TEST_F(Kvsf95, FindsStatesFarFromWhereItsSearchesStart) {
  const std::pair<query, std::vector<route>> cases[] = {
      {{TP, -15, 1}, {TV, TH, TS, TU, PH, PS, PU, HS}},   // supercooled
      {{TP, -38, 2000}, {TV, TH, PH, PS, PU, HS}},        // an entropy of high pressures only
      {{TP, -73.15, 7000}, {TV}},                         // just short of a limit of stability
      {{TP, -83.15, 4e-7}, {TV, TS, PH, PS, PU}},         // the coldest vapour
      {{TP, 1000, 1e-20}, {TV, TS}},                      // thinner than Newton's method goes
      {{TP, 4726.85, 0.01}, {TS, PV, PH, HS}},            // the highest entropy of (h, s)
      {{TP, 200, 50000}, {TH, TS}},                       // more enthalpy than any vapour
      {{TP, 4726.85, 100000}, {TV, TH, TS, PV, PH, HS}},  // the far corner
      {{TP, 3, 1335}, {TU}},                              // the first of three states with that u
      {{TV, -1, 200}, {TH, TS, TU}},                      // supersaturated
      {{TV, -5, 15}, {TH, TS, TU}},  // and just short of its limit of stability
      {{TP, 4.1, 1}, {PV}},          // denser than at the melting point
      {{TX, 0.01, 0.5}, {TV, TH, TS, TU, PV, PH, PS, PU}}  // under the measured triple pressure
  };
  for (const auto& [state, ways] : cases) expect_round_trip(state, ways, 1e-9);
}

// From 247.6 °C up, h has a minimum along the isotherms of the liquid, at first next to the line.
TEST_F(Kvsf95, GivesTheLowerOfTwoPressuresWithOneEnthalpy) {
  EXPECT_NEAR(library.get(library.by(TH, {TP, 247.75, 38.3}), P), 38.3, 1e-3);
  for (double t = 247.7; t < 249; t += 0.013) {
    const double p = library.get({TX, t, 0}, P) + 0.05;
    EXPECT_NEAR(library.get(library.by(TH, {TP, t, p}), P), p, 1e-3) << t;
  }
}

TEST_F(Kvsf95, RefusesNumbersThatMeanNothing) {
  library.expect_refused({TP, 500, 10000}, {});
  library.expect_refused(library.by(TV, {TP, 932, 145038, ENGLISH}), {});
  library.expect_refused({TP, 500, 10000.001}, {MU, KT, PR});
  library.expect_refused({TP, -60, 4000}, {CV, CP, W, JT, GAMMA, PR});
  library.expect_refused({TP, -28, 50000}, {MU, KT, PR, DC});
  EXPECT_EQ(library.get({TP, -60, 4000}, DC), 0);
}

TEST_F(Kvsf95, RoundTripsTheLastTenthOfAKelvin) {
  random_source random(95);
  for (int i = 0; i < 200 && !HasFailure(); ++i) {
    const double t = 373.946 - random.logarithmic(1e-11, 0.1);
    const double x = random.uniform(0.001, 0.999);
    const query by_t{TX, t, x}, by_p{PX, library.get(by_t, P), x};
    expect_round_trip(by_t, {TV, TH, TS, TU}, 1e-7);
    expect_round_trip(by_p, {PV, PH, PS, PU}, 1e-7);

    const double v = (1 + random.sign() * random.logarithmic(1e-12, 0.1)) / 322;
    expect_round_trip({TV, 2 * 373.946 - t, v}, {TH, TS, TU, PV, PH, PS, PU, HS}, 1e-9);

    const double offset = random.sign() * random.logarithmic(1e-13, 1e-4);
    const query beside{TP, t, by_p.a * (1 + offset)};
    EXPECT_EQ(library.get(beside, Q), offset < 0 ? -2 : beside.b > 220.64 ? -1 : -3) << beside;
    if (t < 373.9459) {
      EXPECT_GT(library.get(beside, KAPPA), 0) << beside;
    }
  }
}

TEST_F(Kvsf95, AtTheCriticalPointHasNoDerivatives) {
  for (const query& state : {query{PX, 220.64, 0}, {TX, 373.946, 1}, {TP, 373.946, 220.64}}) {
    SCOPED_TRACE(state);
    EXPECT_DOUBLE_EQ(library.get(state, D), 322);
    EXPECT_EQ(library.get(state, HV), 0);
    EXPECT_EQ(library.get(state, ST), 0);
    for (const property code : {CV, CP, W, KAPPA, MU, JT, GAMMA}) {
      EXPECT_EQ(library.ask(state, code), reply{KALVETRA_NOT_APPLICABLE}) << name_of(code);
    }
  }
}

TEST_F(Kvsf95, HasTheIsentropicExponentOfItsOwnIsentropes) {
  for (const query& state : {query{TP, 500, 100}, {TP, 20, 50}, {PX, 1, 0.9}}) {
    const double p = library.get(state, P), s = library.get(state, S);
    const auto log_v = [&](double log_p) {
      return std::log(library.get({PS, std::exp(log_p), s}, V));
    };
    // A mixture's is a forward difference.
    const double tolerance = state.way == PX ? 1e-4 : 1e-6;
    EXPECT_THAT(library.get(state, GAMMA),
                RelativelyNear(-1 / derivative(log_v, std::log(p), 1e-2), tolerance));
  }
}

TEST_F(Kvsf95, CachesChangeNoAnswerAndStaySmall) {
  const auto answers = [&] {
    std::vector<reply> replies;
    for (const query& state : ordinary_states()) {
      for (const property code : {T, H, CP, HV}) replies.push_back(library.ask(state, code));
    }
    return replies;
  };
  const std::size_t heap_before = heap_in_use();
  const std::vector<reply> cold = answers();
  EXPECT_EQ(answers(), cold);

  // Each cache is emptied many times over, and the same states are asked at many filling levels.
  for (int i = 0; i < 5000; ++i) {
    library.get({TX, 1 + i / 20.0, 0.5}, H);
    library.get({PX, 1 + i / 50.0, 0.5}, H);
    if (i % 97 != 0) continue;
    ASSERT_EQ(answers(), cold) << i;
    ASSERT_LT(heap_in_use(), heap_before + (1 << 20));
  }
}

}  // namespace
}  // namespace kalvetra::test
