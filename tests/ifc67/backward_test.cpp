/*
 * Checks the routines that go backwards from enthalpy or entropy to temperature, pressure or
 * volume. The main test makes a value with a forward routine at a random state, hands it to the
 * backward routine and expects the first temperature again; it also judges the fitted start of the
 * search by itself. The other tests cover targets inside a step between sub-regions, known values
 * and refusals.
 */
#include "ifc67/backward.hpp"

#include <cmath>
#include <iostream>

#include "ifc67/phases.hpp"
#include "ifc67/saturation.hpp"
#include "ifc67/start_tables.hpp"
#include "ifc67/support.hpp"
#include "support/random.hpp"

namespace kalvetra::ifc67 {
namespace {

using namespace test;
using enum status_code;

// Pairs a backward routine with the forward routine it inverts, so that one loop serves all four.
// The range holds the values to be tried, and fits and point together give the temperature at
// which the search starts.
struct temperature_routine {
  const char* name;
  double (*T)(double p, double value);
  double (*value)(double p, double T);
  side phase;
  interval range;
  const fit_pair* fits;
  fit_point (*point)(double p, double value);
};

const temperature_routine routines[] = {
    {"TPHD", TPHD, HPTD, side::vapour, vapour_enthalpies, tphd_fits.data(), tphd_point},
    {"TPSD", TPSD, SPTD, side::vapour, vapour_entropies, tpsd_fits.data(), tpsd_point},
    {"TPHL", TPHL, HPTL, side::liquid, liquid_enthalpies, tphl_fits.data(), tphl_point},
    {"TPSL", TPSL, SPTL, side::liquid, liquid_entropies, tpsl_fits.data(), tpsl_point},
};

/// Where the sub-regions overlap in h or s, two temperatures have the value.
bool near_step(double p, double T) {
  // The liquid's step lies at 662 °F. Above that the boundary is a curve, so nearness is judged by
  // pressure, within 0.1 % of P23T.
  return std::abs(T - 662) < 0.2 || (T > 662 && std::abs(p / P23T(T) - 1) < 1e-3);
}

// The searches would make up for a stale or damaged table, only slowly: hence the test of the
// start.
TEST(Backward, FindsTheTemperatureOverEachRoutinesRange) {
  for (const auto& routine : routines) {
    // A fresh source with a fixed seed gives each routine the same sequence, whatever ran before
    // it.
    random_source random(1);
    double worst = 0, start_squares = 0;
    constexpr int states = 20000;
    for (int i = 0; i < states; ++i) {
      const double p = i % 2 == 0 ? random.logarithmic(0.1, 16000) : random.uniform(0.1, 16000);
      const auto [low, high] = temperatures_of(routine.phase, p);
      // Of every 50 states, two lie on the lower end and two on the upper, one of each pair with a
      // logarithmic and one with a uniform pressure.
      const double T = i % 50 < 2 ? low : i % 50 < 4 ? high : random.uniform(low, high);
      const double value = routine.value(p, T);
      if (!routine.range.contains(value)) continue;

      const double error = std::abs(routine.T(p, value) - T);
      ASSERT_LE(error, near_step(p, T) ? 0.13 : 0.005) << routine.name << ' ' << p << ' ' << T;
      if (!near_step(p, T)) worst = std::max(worst, error);
      const fit_point point = routine.point(p, value);
      start_squares += std::pow(point.evaluate(routine.fits[point.block].temperature) - T, 2);
    }
    EXPECT_LT(std::sqrt(start_squares / states), 2) << routine.name;
    std::cout << "worst: " << routine.name << ' ' << worst << " °F\n";
  }
}

TEST(Backward, AnswersATargetWithinAStepBetweenSubregions) {
  for (double p = 2500; p <= 16000; p += 500) {
    // The next double after 662 already belongs to the far side of the step, so the mean of the
    // two values falls inside it.
    const double above = std::nextafter(662.0, 700.0);
    EXPECT_NEAR(TPHL(p, (HPTL(p, 662) + HPTL(p, above)) / 2), 662, 0.05) << p;
    EXPECT_NEAR(TPSL(p, (SPTL(p, 662) + SPTL(p, above)) / 2), 662, 0.05) << p;
  }
}

TEST(Backward, GivesKnownValues) {
  expect_printed({
      {THSD(1505.444, 1.653048), "1000.00"},
      {PHSD(1505.444, 1.653048), "1000.00"},
      {PHS(1100, 1.6), "32.88"},
      {THS(1100, 1.6), "255.6"},
      {VPH(14.695987, 600), "11.60390"},
      {VPS(14.695987, 0.937217326), "11.60351"},
      {VPH(1000, 900), "0.2546889"},
      {VPH(1000, 1505.444), "0.82954"},
      {SPH(1000, 1505.444), "1.65305"},
  });
  EXPECT_EQ(HPSW(100, SGP(100)), HGP(100));
  // In the wet region entropy falls with enthalpy by 1/T along an isobar. At 212 °F, or 671.67 °R,
  // that is 150.477 / 671.67 = 0.22403 below the saturated vapour, giving 1.53277.
  EXPECT_NEAR(SPH(14.695987, 1000), 1.756802 - (1150.477 - 1000) / 671.67, 2e-6);
}

TEST(Backward, RefusesWhatIsOutsideARoutinesRange) {
  const struct {
    double (*routine)(double, double);
    double a, b;
  } cases[] = {
      {TPHD, 4000, 400},  {TPHD, 1000, 1859}, {TPSD, 16001, 1.5}, {TPSL, 4000, 1.07},
      {TPHL, 100, -0.03}, {TPHL, 16000, 1},   {THS, 1000, 0.5},   {HPSW, 3208.3, 1.5},
      {SPH, 14.7, -2},    {VPH, 14.7, -0.5},  {VPH, 4000, 400},   {PHSW, 1206, 1.5},
  };
  for (const auto& [routine, a, b] : cases) {
    EXPECT_EQ(status_of(routine, a, b), out_of_range) << a << ", " << b;
  }
}

}  // namespace
}  // namespace kalvetra::ifc67
