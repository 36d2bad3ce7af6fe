/*
 * Checks the line on which liquid and vapour coexist, entered by reduced temperature through
 * sat_at_t and by reduced pressure through sat_at_p. Both give a saturation, which liquid() and
 * vapour() expand into full states, or no value beyond the critical point. The tests compare it
 * with printed values, with the Helmholtz function and with itself, and then check the auxiliary
 * equation against its inverse and its slope.
 */
#include "nbs84/saturation.hpp"

#include <cmath>

#include "nbs84/density.hpp"
#include "nbs84/vapour_pressure.hpp"
#include "support/matchers.hpp"

namespace kalvetra::nbs84 {
namespace {

using test::RelativelyNear;
using test::ToLastDigit;

TEST(Saturation, MeetsThePublishedPoints) {
  const state_record triple = sat_at_t(0.422018632100978).value().liquid();
  EXPECT_THAT(triple.p, ToLastDigit("0.00061173"));
  EXPECT_THAT(triple.reduced_p(), ToLastDigit("2.7662e-5"));
  EXPECT_THAT(triple.rho, ToLastDigit("999.78"));
  // The liquid at the triple point is the zero of u and s, so only absolute bounds make sense.
  EXPECT_NEAR(triple.u(), 0, 1e-4);
  EXPECT_NEAR(triple.s, 0, 1e-6);

  const saturation boiling = sat_at_t(373.15 / temperature_unit).value();
  EXPECT_THAT(boiling.vapour().p, ToLastDigit("0.101322"));
  EXPECT_THAT(boiling.liquid().rho, ToLastDigit("958.39"));
  EXPECT_THAT(boiling.vapour().rho, ToLastDigit("0.5975"));

  EXPECT_THAT(sat_at_p(0.1).value().tau, ToLastDigit("0.75812"));
  EXPECT_THAT(sat_at_p(0.1).value().vapour().t, ToLastDigit("490.71"));
}

TEST(Saturation, HasEqualPressuresAndGibbsEnergiesUpToThePowerLaw) {
  for (int i = 0; i <= 1000; ++i) {
    const double tau = std::lerp(tau_range.low, power_law_tau, std::sqrt(i / 1000.0));
    SCOPED_TRACE(tau);
    const saturation line = sat_at_t(tau).value();
    const state_record liquid = hgk_state(line.rho_l, tau), vapour = hgk_state(line.rho_v, tau);
    // Without this gap, two equal densities would pass the comparisons of the phases trivially.
    ASSERT_GT(line.rho_l - line.rho_v, 0.47);
    ASSERT_NEAR(liquid.g(), vapour.g(), 1e-7);
    ASSERT_NEAR(liquid.reduced_p(), line.p, 1e-9);
    ASSERT_THAT(vapour.reduced_p(), RelativelyNear(line.p, 1e-12));
    // The phase of a state is told by the auxiliary equation wherever it is 5 % off the line.
    ASSERT_THAT(psat_aux(tau), RelativelyNear(line.p, 0.02));
  }
}

TEST(Saturation, IsTheSameLineByTemperatureAndByPressure) {
  // The distance to the critical point shrinks by a tenth each time, so every decade of it gets
  // about as many points.
  for (double below = critical_tau - tau_range.low; below > 1e-12; below *= 0.9) {
    SCOPED_TRACE(below);
    const saturation by_t = sat_at_t(critical_tau - below).value();
    const saturation by_p = sat_at_p(by_t.p).value();
    ASSERT_THAT(by_p.tau, RelativelyNear(by_t.tau, 1e-11));
    ASSERT_THAT(by_p.rho_l, RelativelyNear(by_t.rho_l, 1e-9));
    ASSERT_THAT(by_p.rho_v, RelativelyNear(by_t.rho_v, 1e-9));
  }
}

TEST(Saturation, HasAPointForEveryPressureWhereThePowerLawBegins) {
  const double last = sat_at_t(power_law_tau).value().p;
  // The offsets lie on both sides of the joint. Near the critical point p rises about 8 times as
  // fast as tau in relative terms, so 1e-5 moves tau by roughly 1.3e-6, inside the bound of 2e-6.
  for (const double offset : {-1e-5, -1e-9, 0.0, 1e-15, 1e-9, 1e-5}) {
    const saturation line = sat_at_p(last + offset).value();
    EXPECT_NEAR(line.tau, power_law_tau, 2e-6) << offset;
    EXPECT_NEAR(hgk_pressure(line.rho_v, line.tau).p, last + offset, 1e-12) << offset;
  }
}

TEST(Saturation, EndsAtTheCriticalPoint) {
  const saturation by_t = sat_at_t(critical_tau).value();
  for (const saturation& end : {by_t, sat_at_p(by_t.p).value()}) {
    EXPECT_EQ(end.tau, critical_tau);
    EXPECT_EQ(end.rho_l, critical_rho);
    EXPECT_EQ(end.rho_v, critical_rho);
  }
  EXPECT_FALSE(sat_at_t(critical_tau + 1e-12));
  EXPECT_FALSE(sat_at_p(by_t.p + 1e-12));
}

TEST(Saturation, InvertsTheAuxiliaryEquation) {
  for (const double tau : {0.4221, 0.5, 0.7, 0.9, 0.999}) {
    EXPECT_NEAR(tsat_aux(psat_aux(tau)), tau, 2e-6);
    // psat_aux_slope is compared with dp/d(ln tau), hence the factor tau.
    const double slope = tau * test::derivative(psat_aux, tau, 1e-5);
    EXPECT_THAT(psat_aux_slope(tau), RelativelyNear(slope, 0.01));
  }
}

}  // namespace
}  // namespace kalvetra::nbs84
