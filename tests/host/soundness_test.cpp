// No wrong number with status 0, whatever the host passes and whatever it did before.
#include <xmmintrin.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/host.hpp"
#include "support/hostile_environment.hpp"
#include "support/matchers.hpp"
#include "support/random.hpp"

namespace kalvetra::test {
namespace {

using limits = std::numeric_limits<double>;

TEST_P(EachLibrary, RefusesInputsThatAreNotFinite) {
  for (const query& state : ordinary_states()) {
    // One input is bad at a time while the other keeps its ordinary value, so a library that
    // checks just one of its two arguments fails here.
    for (const double bad : {limits::quiet_NaN(), limits::infinity(), -limits::infinity()}) {
      EXPECT_EQ(library.ask({state.way, bad, state.b}, H), reply{KALVETRA_OUT_OF_RANGE}) << state;
      EXPECT_EQ(library.ask({state.way, state.a, bad}, H), reply{KALVETRA_OUT_OF_RANGE}) << state;
    }
  }
}

TEST_P(EachLibrary, SurvivesHostileArguments) {
  const double values[] = {0,
                           -0.0,
                           limits::denorm_min(),
                           limits::min(),
                           1e-200,
                           1e-30,
                           1e-3,
                           1,
                           100,
                           3000,
                           1e5,
                           1e30,
                           limits::max(),
                           -1,
                           -273.15,
                           -459.67,
                           -1e30,
                           limits::lowest()};
  for (unsigned way = 0; way < route_count; ++way) {
    for (const double a : values) {
      for (const double b : values) {
        // With the unit code 77 the reply merely has to be sound. DescribesOneStateInBothUnitSets
        // goes further and expects ~0U to answer as ENGLISH does.
        for (const unsigned units : {0U, 77U}) {
          const query state{route{way}, a, b, units};
          const bool exists = library.ask(state, T).status == KALVETRA_OK;
          // A state that refuses T is asked only for the codes below V, which keeps the run short,
          // since most of these combinations are no state.
          for (unsigned code = 0; code < (exists ? property_count : V); ++code) {
            const auto [status, value] = library.ask(state, code);
            // A success must carry a finite number that was really written. A property that does
            // not apply may leave the caller's variable alone or set it to 0. With status 1 or 2
            // the variable must still hold the sentinel, so status 1 with a value of 0 is a
            // failure.
            const bool sound = status == KALVETRA_OK ? std::isfinite(value) && value != untouched
                               : status == KALVETRA_NOT_APPLICABLE
                                   ? value == untouched || value == 0
                                   : (status == 1 || status == 2) && value == untouched;
            ASSERT_TRUE(sound) << code << " at " << state << ": " << reply{status, value};
          }
        }
      }
    }
  }
}

// Most of these inputs are no state at all. Those that are accepted must come back.
TEST_P(EachLibrary, AnswersOnlyWithAStateThatHasTheInputs) {
  random_source random(7);
  // Wide ranges and narrow ones are mixed, so that enough draws land on real states. Pressure and
  // large volumes are drawn by logarithm, because they span many decades and a uniform draw would
  // hardly reach the small values. The default range serves the energies.
  const auto draw = [&](property code) {
    switch (code) {
      case T: return random.sign() > 0 ? random.uniform(-100, 400) : random.uniform(0, 5500);
      case P: return random.logarithmic(1e-4, 2e5);
      case V: return random.sign() > 0 ? random.uniform(5e-4, 4e-3) : random.logarithmic(4e-3, 1e5);
      case S: return random.uniform(-1, 14);
      default: return random.sign() > 0 ? random.uniform(-200, 3000) : random.uniform(0, 9000);
    }
  };
  // The draw does not tell which kind of state it will hit, so the wider of the two tolerances has
  // to do.
  const double tolerance = std::max(row.tolerance.mixture, row.tolerance.step);
  for (int i = 0; i < 9000 && !HasFailure(); ++i) {
    // The nine routes from TV on take turns, so 9000 draws give each of them 1000.
    const route way{TV + i % 9U};
    const auto [first, second] = inputs_of(way);
    const query state{way, draw(first), draw(second)};
    if (library.ask(state, T).status != KALVETRA_OK) continue;
    SCOPED_TRACE(state);

    // The same state by another route: a phase that is not the stable one fails here.
    const double t = library.get(state, T), p = library.get(state, P), x = library.get(state, Q);
    // A mixture below 0 °C can be had only by its pressure.
    query again = x < 0 ? query{TP, t, p} : t < 0 ? query{PX, p, x} : query{TX, t, x};
    // Cold, thin vapour is asked again by TV instead of TP. Its positive compressibility is
    // checked as well, because a volume that grew with pressure would be no stable state.
    if (row.has_supersaturated_vapour && t < 0.01 && library.get(state, V) > 1) {
      EXPECT_GT(library.get(state, KAPPA), 0);
      again = library.by(TV, state);
    }
    for (const auto& [code, given] : {std::pair{first, state.a}, {second, state.b}}) {
      // Temperature, energy and entropy pass through zero, where a purely relative tolerance would
      // shrink to nothing. An enthalpy of 10 is therefore judged as if it were 1000, while
      // pressure and volume, drawn positive, stay strictly relative.
      const double floor = code == P || code == V ? 0 : code == S ? 3 : 1000;
      const auto is_given = testing::DoubleNear(given, tolerance * std::max(given, floor));
      EXPECT_THAT(library.get(state, code), is_given) << name_of(code);
      EXPECT_THAT(library.get(again, code), is_given) << name_of(code) << " at " << again;
    }
  }
}

TEST_P(EachLibrary, GivesASaturatedPhaseBackAsThatPhase) {
  random_source random(8);
  for (int i = 0; i < 400 && !HasFailure(); ++i) {
    const unsigned units = i % 2;
    // The first four rounds, all at 0.011 °C, pair both unit sets with both phases: i = 0 and 1
    // take the liquid, i = 2 and 3 the vapour.
    const double x = i / 2 % 2;
    const double t = i < 4 ? 0.011 : random.uniform(0.011, 373.9);
    const double p = library.get({TX, t, x}, P);
    const query by_t{TX, units == SI ? t : 1.8 * t + 32, x, units};
    const query by_p{PX, library.get(by_t, P), x, units};

    for (const route way : {TV, TH, TS, TU, PV, PH, PS, PU}) {
      if (!row.serves(way, {t, p}, x)) continue;
      // This relies on the order of the route codes: the routes by temperature must come before
      // PV.
      const query& phase = way < PV ? by_t : by_p;
      const query state{way, phase.a, library.get(phase, inputs_of(way).second), units};
      SCOPED_TRACE(state);
      for (const property code : {P, V, CP}) {
        EXPECT_THAT(library.get(state, code), RelativelyNear(library.get(phase, code), 1e-6));
      }
      const double marker = x == 0 ? KALVETRA_PHASE_LIQUID : KALVETRA_PHASE_VAPOUR;
      const double q = library.get(state, Q);
      // A point exactly on the line may report its quality, or count as a single phase and report
      // the side marker or -1, depending on the library.
      EXPECT_TRUE(q == x || q == (row.has_side_markers ? marker : -1)) << q;
    }
  }
}

// The liquid at the triple point is the zero of u and s.
TEST_P(EachLibrary, SolvesForATargetOfZero) {
  for (const query& state : {query{PH, 0.01, 0}, query{PS, 1, 0}, query{PU, 1, 0}}) {
    SCOPED_TRACE(state);
    EXPECT_NEAR(library.get(state, T), 0.01, 0.02);
    const property given = inputs_of(state.way).second;
    // These are the slopes of s and of h or u for cold water, 4.2 / 273 being about 0.015. They
    // turn a relative error in a temperature of 273 K into an error of the target, since no
    // relative error can be taken of zero.
    const double per_kelvin = given == S ? 0.015 : 4.2;
    EXPECT_NEAR(library.get(state, given), 0, 273 * per_kelvin * row.tolerance.single_phase);
  }
}

TEST_P(EachLibrary, AnswersTheSameWhateverCameBefore) {
  std::vector<query> states = ordinary_states();
  // The last of these differs from an entry in others by 1e-15 in pressure but by a factor of two
  // in volume, so a memory that compares its keys by absolute difference would give a wrong
  // answer.
  states.insert(states.end(), {{HS, 3000, 7}, {PH, 90, 6000}, {PH, 250, 2000}, {TP, 400, 1e-15}});
  std::vector<reply> first;
  for (const query& state : states) first.push_back(library.ask(state, V));

  const query others[] = {{PH, 50, -5000}, {TV, 20, 1e-9}, {TX, 900, 0}, {TP, 400, 2e-15}};
  // Walking backwards gives the states other predecessors than they had in the first pass.
  for (std::size_t i = states.size(); i-- > 0;) {
    for (const query& other : others) {
      library.ask(other, CP);
      const auto [status, value] = library.ask(states[i], V);
      EXPECT_EQ(status, first[i].status) << states[i];
      EXPECT_THAT(value, RelativelyNear(first[i].value, 1e-8)) << states[i] << " after " << other;
    }
  }
}

TEST_P(EachLibrary, LeavesTheDefaultInTheFloatingPointRegister) {
  // The register is read while traps_on still exists, so its destructor cannot hide what the call
  // left. 0x1F80 is the power-on value of MXCSR: exceptions masked, rounding to nearest and no
  // sticky flags, so one leftover flag is enough to fail.
  const auto leaves_default = [](const auto& call) {
    const hostile_environment traps_on;
    call();
    return _mm_getcsr() == 0x1F80;
  };
  // The list mixes a plain mixture with inputs that are out of range, such as a quality of 2, so
  // that the early exits are tried as well as the normal return.
  for (const query& state : {query{TX, 100, 0.5}, query{PX, 1, 2}, query{PH, 1, 1e9},
                             query{TP, limits::signaling_NaN(), 1}, query{PS, 1, 8}}) {
    EXPECT_TRUE(leaves_default([&] { library.ask(state, CP); })) << state;
  }
  double value = 0;
  EXPECT_TRUE(leaves_default([&] { library.constant(1, ENGLISH, &value); }));
  EXPECT_TRUE(leaves_default([&] { library.constant(99, SI, &value); }));
}

}  // namespace
}  // namespace kalvetra::test
