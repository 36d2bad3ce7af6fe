// The Helmholtz function and the density searches.
#include "nbs84/hgk.hpp"

#include "nbs84/density.hpp"
#include "nbs84/saturation.hpp"
#include "support/matchers.hpp"

namespace kalvetra::nbs84 {
namespace {

using test::derivative;
using test::RelativelyNear;
using test::ToLastDigit;
using testing::DoubleNear;

TEST(Hgk, HasItsCriticalPressure) {
  // This value is reduced and the next is in MPa, so the two also pin the pressure unit: 22.0549 /
  // 0.997282 is 22.115.
  EXPECT_THAT(hgk_pressure(critical_rho, critical_tau).p, ToLastDigit("0.997282"));
  EXPECT_THAT(hgk_state(critical_rho, critical_tau).p, ToLastDigit("22.0549"));
}

// Each field is compared with a first derivative of one checked before it: s with a, then cv with
// s; p with a, then dpdrho and dpdt with p. Second differences of a would lose too many digits for
// the tolerance.
TEST(Hgk, DerivesEverythingFromTheHelmholtzEnergy) {
  const struct {
    const char* where;
    double rho, T;
  } cases[] = {
      {"thin gas", 0.01, 300},
      {"hot gas", 200, 2000},
      {"hot liquid", 900, 500},
      {"dense fluid, no extra term", 400, 700},
      {"liquid, under the cold term", 1010, 290},
      {"compressed liquid, deep in the cold term", 1300, 360},
      {"compressed liquid, at tau = 0.6", 1300, 388.362},
      {"critical terms, at their centre density", 319, 648},
      {"critical terms, liquid side", 440, 644},
      {"critical terms, vapour side", 210, 643},
  };
  const auto at = [](double rho, double T) {
    return hgk_state(rho / density_unit, T / temperature_unit);
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.where);
    const double rho = row.rho, T = row.T;
    const auto by_rho = [&](double state_record::*field) {
      return derivative([&](double x) { return at(x, T).*field; }, rho, 5e-4 * rho);
    };
    // The stencil reaches 0.1 K to either side, so the row at 388.362 K, which is 0.6 * 647.27,
    // takes values from both sides of tau = 0.6.
    const auto by_T = [&](double state_record::*field) {
      return derivative([&](double x) { return at(rho, x).*field; }, T, 0.05);
    };
    constexpr double tolerance = 2e-7;
    const state_record r = at(rho, T);
    // With a in kJ/kg the product is in kPa, while p is in MPa.
    EXPECT_THAT(r.p, RelativelyNear(rho * rho * by_rho(&state_record::a) / 1000, tolerance));
    EXPECT_THAT(r.s, RelativelyNear(-by_T(&state_record::a), tolerance));
    EXPECT_THAT(r.cv, RelativelyNear(T * by_T(&state_record::s), tolerance));
    EXPECT_THAT(r.dpdrho, RelativelyNear(by_rho(&state_record::p), tolerance));
    EXPECT_THAT(r.dpdt, RelativelyNear(by_T(&state_record::p), tolerance));
  }
}

TEST(Hgk, IsContinuousAtTheCentreDensityOfATerm) {
  const double centre = hgk_constants::critical_terms[0].rho;
  // The distance to the centre is exactly zero for the first state, where a formula that divides
  // by it would fail.
  const state_record on = hgk_state(centre, 0.995), beside = hgk_state(centre + 1e-7, 0.995);
  EXPECT_THAT(on.p, RelativelyNear(beside.p, 1e-7));
  EXPECT_THAT(on.dpdrho, DoubleNear(beside.dpdrho, 1e-7));
}

TEST(Density, IsEstimatedFromAFarStartOnEitherSide) {
  const struct {
    double start, tau, p;
  } cases[] = {{9, 0.5, 1}, {3.5, 0.45, 100}, {0.002, 0.5, 1e-4}, {1, 1.5, 3}, {1e-3, 2, 1e-9}};
  for (const auto& [start, tau, p] : cases) {
    EXPECT_THAT(hgk_pressure(hgk_density(start, tau, p), tau).p, RelativelyNear(p, 1e-6)) << tau;
  }
}

// What every search relies on: a phase's densities hold its saturated state, and beyond that state
// they never return to the phase's own pressures.
TEST(Density, HasOneRootWithinEachPhase) {
  for (int i = 0; i <= 400; ++i) {
    // The square root crowds the nodes towards power_law_tau: the first step is 1/20 of the range,
    // the last about 1/800.
    const double tau = std::lerp(tau_range.low, power_law_tau, std::sqrt(i / 400.0));
    SCOPED_TRACE(tau);
    const saturation line = sat_at_t(tau).value();
    const double liquid_end = phase_densities(tau, phase::liquid).low;
    const double vapour_end = phase_densities(tau, phase::vapour).high;
    ASSERT_LT(liquid_end, line.rho_l);
    ASSERT_GT(vapour_end, line.rho_v);
    for (double share = 0.125; share <= 1; share += 0.125) {
      // Liquid stretched past saturation stays below line.p and vapour compressed past it stays
      // above, so a search at a pressure of the phase meets no second root there. A share of 0 is
      // left out because it is the saturated state itself.
      ASSERT_LT(hgk_pressure(std::lerp(line.rho_l, liquid_end, share), tau).p, line.p);
      ASSERT_GT(hgk_pressure(std::lerp(line.rho_v, vapour_end, share), tau).p, line.p);
    }
  }
}

TEST(Density, IsFoundFromAStartOnTheFalseRisingPart) {
  const double rho = phase_density(1, 0.45, 1, phase::liquid);
  // The pressure alone would be right at any root; the density shows that this is the liquid one.
  EXPECT_NEAR(density_unit * rho, 1008, 2);
  EXPECT_THAT(hgk_pressure(rho, 0.45).p, RelativelyNear(1, 1e-9));
}

}  // namespace
}  // namespace kalvetra::nbs84
