/*
 * Tests first_root on parabolas whose roots are known, centre plus or minus sqrt(depth), scanning
 * in both directions.
 */
#include "nbs84/scan.hpp"

#include <gtest/gtest.h>

namespace kalvetra::nbs84 {
namespace {

/// (x - centre)² - depth
struct parabola final : CZBrent::function {
  parabola(double x, double y) : centre(x), depth(y) {}
  double operator()(double x) override { return (x - centre) * (x - centre) - depth; }
  double centre, depth;
};

std::optional<double> root_of(parabola f, double first, double last) {
  return first_root(
      f, first, last, [](double x) { return x; }, 1e-12);
}

TEST(Scan, FindsTheFirstOfTwoRootsEvenBetweenTwoNodes) {
  for (const double centre : {0.3, 20.4, 63.8}) {
    // The roots are only 0.002 apart, and the direction decides which is met first.
    EXPECT_NEAR(root_of({centre, 1e-6}, 0, 64).value(), centre - 1e-3, 1e-9);
    EXPECT_NEAR(root_of({centre, 1e-6}, 64, 0).value(), centre + 1e-3, 1e-9);
  }
  // Here sqrt(110.25) is 10.5, and 30 - 10.5 is 19.5.
  EXPECT_NEAR(root_of({30, 110.25}, 0, 64).value(), 19.5, 1e-9);
}

TEST(Scan, FindsARootThatOnlyTouchesButNoNearMiss) {
  // The curve is flat at a double root, so x is found less sharply.
  EXPECT_NEAR(root_of({20.4, 0}, 0, 64).value(), 20.4, 1e-6);
  EXPECT_FALSE(root_of({20.4, -1e-9}, 0, 64));
}

}  // namespace
}  // namespace kalvetra::nbs84
