// The root finder of the IFC-67 and NBS/NRC-84 libraries: Brent's method, with its outcome in a
// status field.
#pragma once

#include <cstdint>
#include <limits>

#include "kvt/brent_iteration.hpp"

namespace kalvetra {

/// The square root of the machine epsilon: the relative argument tolerance of every search.
inline constexpr double sqrt_epsilon = 0x1p-26;
static_assert(sqrt_epsilon * sqrt_epsilon == std::numeric_limits<double>::epsilon());

class CZBrent {
 public:
  class function {
   public:
    /// The residual at x.
    virtual double operator()(double x) = 0;

   protected:
    ~function() = default;
  };

  enum class outcome { converged = 0, not_run = 1, not_converged = 2, no_sign_change = 3 };

  explicit CZBrent(function& f) : residual(&f) {}

  /// Looks for a change of sign between a and b, in either order; true if it converged. The
  /// residual's exceptions pass through. The root need not be the point that was evaluated last.
  [[nodiscard]] bool solve(double a, double b) {
    const double fa = (*residual)(a), fb = (*residual)(b);
    count = 2;
    if (kvt::same_sign(fa, fb)) {
      status = outcome::no_sign_change;
      return false;
    }
    const auto estimate = kvt::brent_iteration(*residual, a, b, fa, fb, {ftol, xtol, limit}, count);
    root = estimate.root;
    froot = estimate.froot;
    width = estimate.width;
    status = estimate.converged ? outcome::converged : outcome::not_converged;
    return estimate.converged;
  }

  function* residual;
  double ftol = std::numeric_limits<double>::epsilon();
  double xtol = sqrt_epsilon;
  std::uint64_t limit = 100;

  double root = 0, froot = 0, width = 0;
  std::uint64_t count = 0;
  outcome status = outcome::not_run;
};

}  // namespace kalvetra
