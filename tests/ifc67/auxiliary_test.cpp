/*
 * Compares surface tension, transport properties and the Prandtl number with known values, with a
 * second set of equations or with their own definitions. Quantities that have no routine here,
 * such as compressibility, come from numerical derivatives of the volume and enthalpy routines.
 */
#include "ifc67/auxiliary.hpp"

#include <cmath>

#include "ifc67/phases.hpp"
#include "ifc67/saturation.hpp"
#include "ifc67/support.hpp"
#include "transport/transport85.hpp"

namespace kalvetra::ifc67 {
namespace {

using namespace test;
using enum status_code;
using enum side;

TEST(Auxiliary, SurfaceTensionVanishesJustUnderTheCriticalPoint) {
  EXPECT_THAT(surface_tension(212), ToLastDigit("0.0040371"));
  // Zero comes at 705.2 °F, a little under the 705.47 °F of the critical point, and 0.01 °F
  // further is already refused.
  EXPECT_EQ(surface_tension(705.2), 0);
  EXPECT_EQ(status_of(surface_tension, 705.21), out_of_range);
}

// The equations for scientific use are a separate fit to the same measurements.
TEST(Auxiliary, TransportPropertiesAgreeWithTheScientificEquations) {
  constexpr double mpa = 145.0377, kg_per_m3 = 16.01846;
  const std::pair<double, double> states[] = {{15, 77},    {1500, 570}, {3500, 690}, {15, 400},
                                              {1500, 620}, {4000, 740}, {7000, 750}, {5000, 1200}};
  for (const auto& state : states) {
    const double p = state.first, T = state.second;
    SCOPED_TRACE(testing::Message() << p << " psia, " << T << " °F");
    const side phase = side_at(p, T);
    const double v = volume(phase, p, T);
    // The phase is held fixed while p and T vary, so that the difference cannot jump to the other
    // branch near saturation.
    const double dvdp = derivative([&](double x) { return volume(phase, x, T); }, p, 0.5) * mpa;
    const double dvdt = derivative([&](double x) { return volume(phase, p, x); }, T, 0.1) * 1.8;
    // The last two arguments are the isothermal compressibility, -(∂v/∂p)/v, and the slope of
    // pressure with temperature at constant volume, which is -(∂v/∂T)/(∂v/∂p).
    const auto [mu, lambda] =
        transport::transport85(rankine(T) / 1.8, kg_per_m3 / v, -dvdp / v, -dvdt / dvdp);
    EXPECT_THAT(VISCOS(phase, p, T) * 1.488164, RelativelyNear(mu, 1e-3));
    EXPECT_THAT(CONDV(phase, p, T) * 1.730735, RelativelyNear(lambda, 0.04));
  }
  // In metric units this state is 0.1 MPa and 25 °C.
  EXPECT_NEAR(EPSPT(liquid, 14.5, 77), 78.4, 0.1);
  EXPECT_EQ(status_of(CONDV, vapour, 0.01, 24.9), out_of_range);
}

TEST(Auxiliary, PrandtlNumberTakesCpFromADifferenceWhereItsSideHasOne) {
  const struct {
    side phase;
    double p, T;
    bool differenced;
  } cases[] = {
      {liquid, 100, 200, true},
      {vapour, 0.01, 25, true},
      {vapour, 4000, 779.29, true},  // across the step between two sub-regions
      {liquid, 4000, 704, true},     // across the critical temperature
      {liquid, PSATT(680), 680, true},
      {liquid, PSATT(700), 700, false},  // the phase is unstable 4 °F on
      {vapour, PSATT(700), 700, false},
      {liquid, PSATT(705), 704.5, false},  // or a vapour
  };
  for (const auto& row : cases) {
    const auto h = [&](double T) { return enthalpy(row.phase, row.p, T); };
    const auto& [phase, p, T, differenced] = row;
    // The reference must take cp the same way as PRANDL does, since beside a step or the critical
    // point the two ways differ by far more than 1e-6.
    const double cp = differenced ? derivative(h, T, 2) : heat_capacity(phase, p, T);
    const double defined = cp * 3600 * VISCOS(phase, p, T) / CONDV(phase, p, T);
    EXPECT_THAT(PRANDL(phase, p, T), RelativelyNear(defined, 1e-6)) << p << ", " << T;
  }
  // Here the routine refuses, whereas in the rows above without a difference it falls back on
  // heat_capacity.
  EXPECT_EQ(status_of(PRANDL, liquid, 100, 27), out_of_range);
  EXPECT_EQ(status_of(PRANDL, vapour, 100, 1597), out_of_range);
}

}  // namespace
}  // namespace kalvetra::ifc67
