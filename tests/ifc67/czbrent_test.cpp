/*
 * Runs CZBrent on simple functions and pins its status, root and exact number of evaluations, so
 * that a change in the steps it takes shows even when the root stays right.
 */
#include "ifc67/czbrent.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace kalvetra {
namespace {

struct plain_function final : CZBrent::function {
  explicit plain_function(double (*function)(double)) : f(function) {}
  double operator()(double x) override { return f(x); }
  double (*f)(double);
};

TEST(CZBrent, TakesTheKnownStepsAndReportsItsOutcome) {
  using enum CZBrent::outcome;
  // The count includes both ends: a missing sign change is found after 2 evaluations. A limit of 9
  // still allows the search that needs 9, while one that runs out stops one past its limit, at 4
  // for a limit of 3, and keeps its last estimate as the root.
  const struct {
    double (*f)(double);
    double a, b;
    unsigned limit;
    CZBrent::outcome status;
    double root;
    unsigned count;
  } cases[] = {
      {[](double x) { return x; }, -1, 1, 100, converged, 0, 3},
      {[](double x) { return x * x - 2; }, 0, 2, 100, converged, 1.4142135623731364, 9},
      {[](double x) { return x * x - 2; }, 0, 2, 9, converged, 1.4142135623731364, 9},
      {[](double x) { return std::cos(x) - x; }, 0, 1, 100, converged, 0.7390851350713884, 7},
      {[](double x) { return x * x - 2; }, 2, 3, 100, no_sign_change, 0, 2},
      {[](double x) { return x * x * x - x - 1; }, 1, 2, 3, not_converged, 1.3718556685361665, 4},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    plain_function f(row.f);
    CZBrent brent(f);
    brent.limit = row.limit;
    EXPECT_EQ(brent.solve(row.a, row.b), row.status == converged);
    EXPECT_EQ(brent.status, row.status);
    EXPECT_DOUBLE_EQ(brent.root, row.root);
    EXPECT_EQ(brent.count, row.count);
  }
}

}  // namespace
}  // namespace kalvetra
