/*
 * Checks how a temperature and pressure are sorted into regions, how close the direct volume of
 * region 3 comes to the one steam97 gives, and how the density search behaves under the critical
 * temperature. The region tests probe both sides of each boundary. The bracket test sets up
 * region3_evaluator first and builds the residuals on it.
 */
#include "if97/regions.hpp"

#include "if97/steam97.hpp"
#include "if97/volume3.hpp"
#include "kvt/errors.hpp"
#include "kvt/helmholtz_function.hpp"
#include "support/matchers.hpp"

namespace kalvetra::if97 {
namespace {

using test::RelativelyNear;

TEST(RegionOf, GivesABoundaryToTheLowerRegion) {
  using enum region_code;
  const struct {
    double T, p;
    region_code region;
  } cases[] = {
      {273.15, 100, region1},     {300, sat_pressure(300), region1},
      {300, 0.001, region2},      {623.15, 50, region1},
      {623.16, 50, region3},      {700, b23_pressure(700), region2},
      {863.15, 100, region2},     {863.14, 100, region3},
      {1073.15, 5, region2},      {1073.16, 10, region5},
      {2273.15, 1e-300, region5},
  };
  for (const auto& [T, p, region] : cases) EXPECT_EQ(region_of(T, p), region) << T << ' ' << p;

  // NAN belongs here because every comparison with it is false, so a check that only rejects
  // values too small or too large would let it through.
  const std::pair<double, double> outside[] = {{273.14, 1}, {300, 0},     {623.15, 100.01},
                                               {1500, 20},  {2273.16, 1}, {NAN, 1}};
  for (const auto& [T, p] : outside) EXPECT_THROW(region_of(T, p), std::domain_error) << T;
}

// Eqs. 5 and 6 are inverses only to their printed digits, which must leave no crack between them.
TEST(RegionOf, HasNoGapAlongTheBoundaryOfRegions2And3) {
  for (int T = 624; T < 863; ++T) {
    EXPECT_EQ(region_of(T, std::nextafter(b23_pressure(T), 200)), region_code::region3);
  }
}

// The release of 2005 promises 0.001 % away from the critical point and 2 % next to it.
TEST(Volume3, StartsNearTheDensityAllOverRegion3) {
  steam97 water;
  for (int i = 0; i < 300; ++i) {
    for (int j = 0; j < 300; ++j) {
      // The squares crowd the grid towards 623.2 K and 16.6 MPa: the first step in T is about
      // 0.003 K, the last about 1.6 K.
      const double T = 623.2 + 240 * std::pow(i / 300.0, 2), p = 16.6 + 83 * std::pow(j / 300.0, 2);
      if (!in_region3(T, p)) continue;
      water.at_tp(T, p);
      const bool near_critical = p > 21 && p <= 22.5 && T > t3qu(p) && T <= t3rx(p);
      ASSERT_THAT(v3_pt(T, p).value(), RelativelyNear(water.v(), near_critical ? 2e-2 : 1e-5))
          << T << " K, " << p << " MPa";
    }
  }
}

TEST(DensityBracket, EnclosesTheRootOfItsBranchOrEndsAtTheLimitOfStability) {
  constexpr double T = 640;
  const double pi = sat_pressure(T) / critical_pressure;
  region3_evaluator e;
  e.set(1, critical_temperature / T);
  for (const double start : {0.4, 0.95, 1.05, 2.0}) {
    SCOPED_TRACE(start);
    double lo = 0, hi = 0;
    kvt::helmholtz_function reachable(pi, e);
    ASSERT_TRUE(reachable.density_bracket(start, lo, hi));
    EXPECT_LE(reachable(lo) * reachable(hi), 0);
    // The bracket must stay on the side of 1 where the search began, or the liquid and vapour
    // roots would be confused.
    EXPECT_EQ(lo > 1, start > 1);

    // Below 1 the pressure is raised past saturation and above 1 it is lowered, far enough that
    // the branch has no root left.
    kvt::helmholtz_function beyond(start > 1 ? 0.8 * pi : 1.2 * pi, e);
    ASSERT_FALSE(beyond.density_bracket(start, lo, hi));
    EXPECT_NEAR(beyond.gradient(lo), 0, 1e-8);
  }
}

TEST(Steam97, HasNoPropertiesUntilItIsSet) { EXPECT_THROW(steam97().h(), kvt::invalid_state); }

}  // namespace
}  // namespace kalvetra::if97
