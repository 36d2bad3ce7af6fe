// Brent's iteration, which both root finders run: kvt::brent_solver and CZBrent.
// R. P. Brent, Algorithms for Minimization without Derivatives (1973), chapter 4.
//
//   b  the best estimate            c  the opposite end of the bracket    a  the previous b
//   d  the last step                e  the step before it                 m  half the bracket
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kvt {

/// True if both are positive or both negative. Unlike a product, it cannot underflow.
constexpr bool same_sign(double a, double b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

/// True if one is positive and the other negative.
constexpr bool opposite_sign(double a, double b) { return same_sign(a, -b); }

/// Nearer to zero than this, the argument tolerance is absolute.
inline constexpr double brent_argument_floor = 0.1;

struct brent_budget {
  double ftol;          ///< a point with |f| <= ftol is a root
  double xtol;          ///< so is one in a bracket no wider than xtol * max(|x|, 0.1)
  std::uint64_t limit;  ///< of evaluations
};

struct brent_estimate {
  double root, froot;
  double width;  ///< of the last bracket
  double tol;    ///< the last absolute argument tolerance
  bool converged;
};

/// Narrows [a, b], over which f must change sign, and adds its evaluations to `count`.
///
/// It converges because an interpolated step is taken only if it stays inside the bracket and is
/// under half the step before the last; otherwise the bracket is halved. What it converges to is a
/// change of sign, which may be a jump: where f can jump, the caller must look at froot.
template <class Function>
brent_estimate brent_iteration(Function& f, double a, double b, double fa, double fb,
                               const brent_budget& budget, std::uint64_t& count) {
  double c = a, fc = fa;
  double d = b - a, e = d;
  double tol = 0;
  while (count <= budget.limit && !std::isnan(fb) && !std::isnan(fc)) {
    if (std::abs(fb) > std::abs(fc)) {
      a = b, b = c, c = a;
      fa = fb, fb = fc, fc = fa;
    }
    tol = budget.xtol * std::max(std::abs(b), brent_argument_floor);
    if (std::abs(fb) <= budget.ftol || std::abs(c - b) <= tol) {
      return {b, fb, std::abs(c - b), tol, true};
    }

    const double m = (c - b) / 2;
    if (std::abs(e) < tol || std::abs(fb) >= std::abs(fa)) {
      d = e = m;
    } else {
      const double s = fb / fa;
      double p = (c - b) * s, q = 1 - s;  // the secant
      if (a != c) {                       // inverse quadratic interpolation
        const double t = fa / fc, r = fb / fc;
        p = s * ((c - b) * t * (t - r) - (b - a) * (r - 1));
        q = (t - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) q = -q;
      p = std::abs(p);
      if (2 * p < 3 * m * q && 2 * p < std::abs(e * q)) {
        e = d;
        d = p / q;
      } else {
        d = e = m;
      }
    }

    a = b, fa = fb;
    b += std::abs(d) > tol / 2 ? d : std::copysign(tol / 2, m);
    fb = f(b);
    ++count;
    if (same_sign(fb, fc)) {
      c = a, fc = fa;
      d = e = b - a;
    }
  }
  return {b, fb, std::abs(c - b), tol, false};
}

}  // namespace kvt
