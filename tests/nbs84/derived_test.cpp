/*
 * Checks what is computed from a finished state_record: derivatives and other properties that
 * depend on dpdrho, and the transport values. The first test fills a record by hand to reach
 * values of dpdrho next to zero. The others take theirs from hgk_state, so they also depend on the
 * Helmholtz function.
 */
#include "nbs84/derived.hpp"

#include "nbs84/hgk.hpp"
#include "nbs84/properties.hpp"
#include "nbs84/transport85_nbs.hpp"
#include "support/matchers.hpp"

namespace kalvetra::nbs84 {
namespace {

using test::RelativelyNear;

TEST(Derived, GivesZeroAtAndBelowTheGuard) {
  state_record r{.rho = 320, .t = 647, .p = 22, .cv = 4, .dpdt = 0.27};
  for (const double dpdrho : {1e-5, 0.0, -2e-5}) {
    SCOPED_TRACE(dpdrho);
    r.dpdrho = dpdrho;
    for (const auto guarded :
         {cp_of, dvdp_t, speed_of_sound, throttling_coefficient, joule_thomson}) {
      EXPECT_EQ(guarded(r), 0);
    }
    // dvdt_p is not zero for the negative value: at -2e-5 it is 0.27 / (102400 * -2e-5), about
    // -0.132.
    EXPECT_DOUBLE_EQ(dvdt_p(r), dpdrho < 0 ? 0.27 / (320 * 320 * dpdrho) : 0);
    EXPECT_EQ(property_value(r, property_code::GAMMA).status, status_code::not_applicable);
  }
}

// (∂h/∂p)T tends to B - T dB/dT, with the second virial coefficient B.
TEST(Derived, KeepsTheThrottlingCoefficientInAVacuum) {
  for (const double tau : {0.5, 1.0, 3.0}) {
    const double limit = throttling_coefficient(hgk_state(1e-7, tau));
    EXPECT_THAT(throttling_coefficient(hgk_state(1e-30, tau)), RelativelyNear(limit, 1e-4));
  }
}

// The same equations as the shared ones, on a temperature scale stretched by 647.27/647.226.
TEST(Transport, DiffersFromTheSharedEquationsOnlyInTheReferenceTemperature) {
  constexpr double stretch = temperature_unit / transport::reference_temperature;
  const struct {
    double rho, tau;
  } cases[] = {{3.14, 0.46}, {2.9, 0.65}, {0.01, 0.9}, {1.0, 1.001}, {1.3, 1.02}};
  for (const auto& [rho, tau] : cases) {
    state_record r = hgk_state(rho, tau);
    // Dividing by stretch gives the shared equations the same reduced temperature tau, and dpdt, a
    // rate per kelvin, has to grow by the same factor.
    const auto shared =
        transport::transport85(r.t / stretch, r.rho, 1 / (r.rho * r.dpdrho), r.dpdt * stretch);
    EXPECT_THAT(prandtl(r), RelativelyNear(shared.prandtl(cp_of(r)), 1e-7)) << rho;
    EXPECT_THAT(r.mu, RelativelyNear(shared.mu, 1e-7)) << rho;
    EXPECT_THAT(r.lambda, RelativelyNear(shared.lambda, 1e-7)) << rho;
  }
}

}  // namespace
}  // namespace kalvetra::nbs84
