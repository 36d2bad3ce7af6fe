/*
 * Checks the correlations for viscosity, conductivity, saturated density, surface tension and the
 * dielectric constant against printed values, and at the limits where they change form or return
 * zero.
 */
#include "support/matchers.hpp"
#include "transport/dielectric.hpp"
#include "transport/saturated_densities.hpp"
#include "transport/surface_tension.hpp"
#include "transport/transport85.hpp"

namespace kalvetra::transport {
namespace {

using test::RelativelyNear;
using test::ToLastDigit;

TEST(Transport85, GivesThePublishedValuesOfRoomTemperatureWater) {
  const auto water = transport85(298.15, 997.047, 4.525e-4, 0.5686);
  EXPECT_THAT(water.mu, ToLastDigit("890.08e-6"));
  EXPECT_THAT(water.lambda, ToLastDigit("0.60719"));
}

TEST(Transport85, EnhancesViscosityOnlyNearTheCriticalPoint) {
  // The first two rows lie just inside the limits, and each other row breaks one of them. At chi =
  // 21.93 the factor 0.922 * chi^0.0263 is about 1.0000, so the enhancement sets in almost without
  // a step.
  const struct {
    double Tr, rhor, chi;
    bool enhanced;
  } cases[] = {
      {0.997, 0.7551, 21.93, true}, {1.0082, 1.2899, 500, true}, {0.9969, 1, 500, false},
      {1.0083, 1, 500, false},      {1, 0.7549, 500, false},     {1, 1.2901, 500, false},
      {1, 1, 21.92, false},
  };
  for (const auto& [Tr, rhor, chi, enhanced] : cases) {
    const auto mu = viscosity85(Tr, rhor, chi);
    EXPECT_DOUBLE_EQ(mu.total / mu.background, enhanced ? 0.922 * std::pow(chi, 0.0263) : 1)
        << Tr << ' ' << rhor << ' ' << chi;
  }
}

TEST(Transport85, EnhancesConductivityOnlyWhereHeatingRaisesThePressure) {
  // The slope of 2 enters squared, hence the 4. Squaring alone would give -2 the same result, so
  // its sign has to count.
  EXPECT_DOUBLE_EQ(conductivity85_critical(1, 1, -1, 2, 1), 4 * 0.0013848);
  EXPECT_EQ(conductivity85_critical(1, 1, 1, -2, 1), 0);
}

// The release on saturation properties, Table 1.
TEST(SaturatedDensities, MeetThePublishedValues) {
  const struct {
    double T;
    const char *liquid, *vapour;
  } published[] = {
      {273.16, "999.789", "0.00485426"},
      {373.1243, "958.365", "0.597586"},
      {647.096, "322.000", "322.000"},
  };
  for (const auto& row : published) {
    EXPECT_THAT(322 * rho_sat_liquid(row.T / 647.096), ToLastDigit(row.liquid));
    EXPECT_THAT(322 * rho_sat_vapour(row.T / 647.096), ToLastDigit(row.vapour));
  }
}

TEST(SaturatedDensities, FollowThePowerLawInTheLastMillikelvin) {
  // The two temperatures differ by 1e-10 and fall on either side of the switch to the power law,
  // whose densities lie closer to 1.
  EXPECT_THAT(rho_sat_liquid(0.9999982476), ToLastDigit("1.024185"));
  EXPECT_THAT(rho_sat_vapour(0.9999982476), ToLastDigit("0.975425"));
  EXPECT_THAT(rho_sat_liquid(0.9999982477), ToLastDigit("1.017030"));
  EXPECT_THAT(rho_sat_vapour(0.9999982477), ToLastDigit("0.982810"));
}

TEST(SurfaceTension, VanishesAtItsOwnCriticalTemperature) {
  EXPECT_THAT(surface_tension(373.15 / 647.15), ToLastDigit("0.0589179"));
  EXPECT_THAT(surface_tension(373.15 / 647.096), ToLastDigit("0.0589119"));
  // Above the critical temperature 1 - T/Tc is negative, and a fractional power of it would be
  // NaN.
  EXPECT_EQ(surface_tension(1.0001), 0);
}

TEST(Dielectric, BothEquationsGiveRoomTemperatureWaterAndAgreeInHotWater) {
  EXPECT_THAT(dielectric_iapws97(298.15, 997.047, 18.015268), ToLastDigit("78.4084"));
  EXPECT_THAT(dielectric_uematsu_franck(298.15, 997.05), ToLastDigit("78.447"));
  EXPECT_THAT(dielectric_uematsu_franck(500, 838),
              RelativelyNear(dielectric_iapws97(500, 838, 18.015268), 0.01));
  // The equation holds a negative power of T/228 - 1, which has no finite value at 228 K.
  EXPECT_EQ(dielectric_iapws97(228, 990, 18.015268), 0);
}

}  // namespace
}  // namespace kalvetra::transport
