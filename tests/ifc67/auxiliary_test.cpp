#include "ifc67/auxiliary.hpp"

#include <cmath>

#include "ifc67/phases.hpp"
#include "ifc67/saturation.hpp"
#include "ifc67/support.hpp"

namespace kalvetra::ifc67 {
namespace {

using namespace test;
using enum status_code;
using enum side;

TEST(Auxiliary, SurfaceTensionVanishesJustUnderTheCriticalPoint) {
  EXPECT_THAT(surface_tension(212), ToLastDigit("0.0040371"));
  EXPECT_EQ(surface_tension(705.2), 0);
  EXPECT_EQ(status_of(surface_tension, 705.21), out_of_range);
}

// Against the IAPS skeleton tables of 1985, and for ε Uematsu and Franck's, within their
// tolerances.
TEST(Auxiliary, TransportPropertiesAreThoseOfWater) {
  const struct {
    side phase;
    double mpa, celsius, micro_pa_s, w_per_m_k, tolerance;
  } cases[] = {
      {liquid, 0.1, 25, 890.1, 0.607, 0.01},
      {liquid, 10, 300, 86.5, 0.551, 0.02},
      {vapour, 0.1, 200, 16.2, 0.0333, 0.02},
      {vapour, 50, 400, 68.0, 0.447, 0.04},
  };
  for (const auto& [phase, mpa, celsius, mu, lambda, tolerance] : cases) {
    const double p = mpa * 145.0377, T = 1.8 * celsius + 32;
    EXPECT_THAT(VISCOS(phase, p, T) * 1488164, RelativelyNear(mu, tolerance)) << celsius;
    EXPECT_THAT(CONDV(phase, p, T) * 1.730735, RelativelyNear(lambda, tolerance)) << celsius;
  }
  EXPECT_NEAR(EPSPT(liquid, 14.5, 77), 78.46, 0.05);
  EXPECT_EQ(status_of(CONDV, vapour, 0.01, 24.9), out_of_range);
}

// A difference over ±4 °F alone would leave the phase, or straddle the peak of cp.
TEST(Auxiliary, PrandtlNumberObeysItsDefinition) {
  const struct {
    side phase;
    double p, T, tolerance;
  } cases[] = {
      {liquid, 100, 200, 1e-6},        {vapour, 1000, 1000, 1e-6},      {liquid, 5000, 661, 0.01},
      {liquid, PSATT(700), 700, 0.01}, {vapour, PSATT(700), 700, 0.01}, {vapour, 3230, 706.5, 0.01},
  };
  for (const auto& [phase, p, T, tolerance] : cases) {
    const double defined =
        heat_capacity(phase, p, T) * 3600 * VISCOS(phase, p, T) / CONDV(phase, p, T);
    EXPECT_THAT(PRANDL(phase, p, T), RelativelyNear(defined, tolerance)) << p << ", " << T;
  }
  EXPECT_EQ(status_of(PRANDL, liquid, 100, 27), out_of_range);
  EXPECT_EQ(status_of(PRANDL, vapour, 100, 1597), out_of_range);
}

}  // namespace
}  // namespace kalvetra::ifc67
