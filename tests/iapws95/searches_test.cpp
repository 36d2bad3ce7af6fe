// The density search, the phase equilibrium and the frame of the setters.
#include <cmath>
#include <stdexcept>

#include "iapws95/density.hpp"
#include "iapws95/saturation.hpp"
#include "iapws95/steam95.hpp"
#include "kvt/errors.hpp"
#include "support/matchers.hpp"
#include "transport/saturated_densities.hpp"

namespace kalvetra::iapws95 {
namespace {

using test::RelativelyNear;

TEST(Density95, ALimitOfStabilityIsNoRoot) {
  // The reduced pressure of 0.9 is 19.9 MPa, well above that end, so no vapour root exists.
  const double Tr = 600 / critical_temperature;  // the vapour ends at 13.9 MPa
  thermo95 thermo = dfind(0.1, Tr, 0.9);
  EXPECT_NEAR(thermo.reduced_dpdrho(), 0, 1e-8);
  // The search stops where the slope vanishes, the closest it can come. A caller must therefore
  // check the pressure before it takes the result for a root, and branch_density reports the
  // failure.
  EXPECT_FALSE(has_pressure(thermo, 0.9));
  EXPECT_THROW(branch_density(branch::vapour, Tr, 0.9), kvt::convergence_error);
}

// The searches rely on a few fixed densities to tell the branches apart. Here the branches are
// found the slow way.
TEST(Density95, KnowsTheBranchesBelowTheTriplePoint) {
  thermo95 thermo;
  for (double T = min_temperature; T < triple_temperature; T += 1.73) {
    const double Tr = T / critical_temperature;
    const density_span vapour = cold_branch(branch::vapour, Tr);
    const density_span liquid = cold_branch(branch::liquid, Tr);
    // Steps of one percent cover all densities from thin vapour to far beyond the liquid.
    for (double delta = 1e-8; delta < 15; delta *= 1.01) {
      thermo.set(delta, 1 / Tr);
      // The vapour has no lower bound, since it reaches down to zero density, whereas the liquid
      // is bounded on both sides.
      ASSERT_EQ(is_on_cold_branch(thermo),
                delta < vapour.hi || (delta > liquid.lo && delta < liquid.hi))
          << T << " K, delta " << delta;
    }
  }
}

// The phases share their temperature by construction, so equal pressure and equal Gibbs energy
// make the equilibrium. A positive slope rules out the unstable root between them.
void expect_equilibrium(const saturation& line) {
  thermo95 liquid, vapour;
  liquid.set(line.delta_liquid, 1 / line.Tr);
  vapour.set(line.delta_vapour, 1 / line.Tr);
  EXPECT_GT(line.delta_liquid, 1);
  EXPECT_LT(line.delta_vapour, 1);
  for (thermo95* phase : {&liquid, &vapour}) {
    EXPECT_TRUE(has_pressure(*phase, line.pr));
    EXPECT_GT(phase->reduced_dpdrho(), 0);
  }
  // The tolerance narrows as the phases merge, because even a wrong pair would then differ little:
  // 4e-12 at a liquid delta of 3, but 2e-13 at 1.1.
  EXPECT_NEAR(liquid.reduced_g(), vapour.reduced_g(), 2e-12 * (line.delta_liquid - 1));
}

TEST(Saturation95, IsAPhaseEquilibriumUpToTheCriticalNeighbourhood) {
  // The distance is taken from 1 in reduced temperature for the first search and in reduced
  // pressure for the second. At 0.577 the temperature is just above the triple point.
  for (double distance = 1.001 * critical_neighbourhood; distance < 0.577; distance *= 1.02) {
    SCOPED_TRACE(distance);
    expect_equilibrium(helmholtz_psat(1 - distance));
    expect_equilibrium(helmholtz_tsat(1 - distance));
  }
  EXPECT_THAT(helmholtz_psat(triple_Tr).pr, RelativelyNear(lowest_boiling_pr, 1e-10));
  EXPECT_THAT(helmholtz_tsat(lowest_boiling_pr).Tr, RelativelyNear(triple_Tr, 1e-11));
}

TEST(Saturation95, EndsWithTheAuxiliaryDensities) {
  const double Tr = 1 - 0.5 * critical_neighbourhood;
  // Inside the neighbourhood the density is the auxiliary equation's own value, hence the exact
  // comparison.
  EXPECT_EQ(helmholtz_psat(Tr).delta_liquid, transport::rho_sat_liquid(Tr));
  EXPECT_EQ(helmholtz_tsat(1).delta_vapour, 1);
  // One representable step past either end is already refused.
  EXPECT_THROW(helmholtz_psat(std::nextafter(triple_Tr, 0)), std::domain_error);
  EXPECT_THROW(helmholtz_tsat(std::nextafter(1, 2)), std::domain_error);
}

// To an ordered map, a NaN equals every key.
TEST(Steam95, AFailedSetterLeavesNoState) {
  steam95 water;
  EXPECT_THROW(water.h(), kvt::invalid_state);
  water.at_tp(300, 1);
  EXPECT_THROW(water.at_tp(300, std::nan("")), std::domain_error);
  // The state at 300 K and 1 MPa was valid, and the failed call must have discarded it instead of
  // leaving it to answer.
  EXPECT_THROW(water.h(), kvt::invalid_state);
  // The second call must fail like the first, so a failed search may leave nothing behind that
  // passes for a result.
  for (int i = 0; i < 2; ++i) EXPECT_THROW(water.at_th(300, 99.34), std::domain_error);
}

}  // namespace
}  // namespace kalvetra::iapws95
