/*
 * Tests the root finder and the two helpers that look for an interval with a sign change. The
 * functions are chosen to be awkward: jumps, holes, tiny values and dips that barely cross zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kvt/bracket.hpp"
#include "kvt/brent_solver.hpp"

namespace kvt {
namespace {

constexpr brent_budget budget{.ftol = 1e-8, .xtol = 1e-8, .limit = 100};

TEST(BrentSolver, FindsASmoothRootInFewEvaluations) {
  function_of f([](double x) { return std::exp(x) - 2; });
  brent_solver solver(f, budget);
  EXPECT_NEAR(solver.solve(0, 4), std::log(2.0), 1e-8);
  EXPECT_LT(solver.count, 15U);
}

TEST(BrentSolver, TakesAnEndThatIsARootWithoutLookingFurther) {
  function_of f([](double x) { return x; });
  brent_solver solver(f, budget);
  EXPECT_EQ(solver.solve(0, 1), 0);
  // The first end is a root, so the second is never evaluated.
  EXPECT_EQ(solver.count, 1U);
  EXPECT_EQ(solver.solve(-1, 0), 0);
}

TEST(BrentSolver, ReportsAJumpInItsResidual) {
  function_of f([](double x) { return x < 0 ? -1.0 : 2.0; });
  brent_solver solver(f, budget);
  EXPECT_NEAR(solver.solve(-1, 3), 0, 1e-9);  // xtol times the floor of 0.1
  // A residual this large tells the caller that the sign changed at a jump and not at a root.
  EXPECT_EQ(solver.result.froot, -1);
}

TEST(BrentSolver, NeverReturnsWithoutARoot) {
  // Both ends are positive, but their product underflows to zero, so a sign test by multiplication
  // would be misled.
  function_of tiny([](double x) { return 1e-200 * (x * x + 1); });
  EXPECT_THROW(brent_solver(tiny, {0, 1e-8, 100}).solve(-1, 2), std::domain_error);

  function_of hole([](double x) { return std::abs(x) < 0.9 ? std::nan("") : x; });
  EXPECT_THROW(brent_solver(hole, budget).solve(-1, 2), convergence_error);

  function_of jump([](double x) { return x < 1 ? -1.0 : 1.0; });
  brent_solver solver(jump, budget);
  // Halving 1e60 down to the tolerance takes over 200 steps, so the limit of 100 is passed first.
  EXPECT_THROW(solver.solve(0, 1e60), convergence_error);
  EXPECT_EQ(solver.count, 101U);
}

TEST(Bracket, WidensTowardsTheRoot) {
  function_of f([](double x) { return x - 10; });
  double a = 0, b = 1;
  EXPECT_TRUE(bracket(f, a, b, 0.5));
  EXPECT_EQ(a, 0);
  // Each step widens the interval by half: 1.5^5 is 7.6, still short of 10, and 1.5^6 is 11.4.
  EXPECT_EQ(b, std::pow(1.5, 6));
  EXPECT_THROW(bracket(f, b, b, 0.5), std::domain_error);

  function_of rootless([](double x) { return x * x + 1; });
  EXPECT_FALSE(bracket(rootless, a, b, 0.5));
}

TEST(FindCrossing, FindsAShallowDipFromEitherSide) {
  for (const double sign : {1.0, -1.0}) {
    // The function crosses zero only between 2.9999 and 3.0001, which coarse sampling from 0 to
    // 100 would step over.
    function_of dip([&](double x) { return sign * ((x - 3) * (x - 3) - 1e-8); });
    const auto crossing = find_crossing(dip, 0, 100, sign, 0);
    ASSERT_TRUE(crossing);
    EXPECT_NEAR(crossing->x, 3, 1e-4);

    function_of miss([&](double x) { return sign * ((x - 3) * (x - 3) + 1e-8); });
    EXPECT_FALSE(find_crossing(miss, 0, 100, sign, 0));
  }
}

}  // namespace
}  // namespace kvt
