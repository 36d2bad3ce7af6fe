// The root finder of the IAPWS-IF97 and IAPWS-95 libraries.
#pragma once

#include <cmath>
#include <cstdint>

#include "kvt/brent_iteration.hpp"
#include "kvt/errors.hpp"
#include "kvt/univariate_function.hpp"

namespace kvt {

class univariate_solver {
 public:
  /// A root between a and b, where the function has the values fa and fb.
  virtual double solve_with_values(double a, double b, double fa, double fb) = 0;
  /// A root between a and b.
  virtual double solve(double a, double b) = 0;

 protected:
  ~univariate_solver() = default;
};

/// Throws std::domain_error if the ends have the same sign, and convergence_error if the budget
/// runs out or the function gives NaN. The root need not be the point that was evaluated last.
class brent_solver final : public univariate_solver {
 public:
  brent_solver(real_function& f, const brent_budget& limits) : function(&f), budget(limits) {}

  double solve_with_values(double a, double b, double fa, double fb) override {
    if (std::abs(fa) <= budget.ftol) return end_point(a, fa);
    if (std::abs(fb) <= budget.ftol) return end_point(b, fb);
    if (same_sign(fa, fb)) throw std::domain_error("brent_solver");
    result = brent_iteration(*function, a, b, fa, fb, budget, count);
    if (!result.converged) throw convergence_error("brent_solver");
    return result.root;
  }

  double solve(double a, double b) override {
    count = 1;
    const double fa = (*function)(a);
    if (std::abs(fa) <= budget.ftol) return end_point(a, fa);
    count = 2;
    return solve_with_values(a, b, fa, (*function)(b));
  }

  real_function* function;
  brent_budget budget;
  std::uint64_t count = 0;  ///< evaluations so far
  brent_estimate result{};  ///< also after a convergence_error

 private:
  double end_point(double x, double fx) {
    result = {.root = x, .froot = fx, .width = 0, .tol = 0, .converged = true};
    return x;
  }
};

}  // namespace kvt
