// Two ways to find a change of sign before a root search: outside an interval, and inside it.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "kvt/brent_iteration.hpp"
#include "kvt/univariate_function.hpp"

namespace kvt {

/// Widens [a, b] by `factor` times its length, at the end where |f| is smaller, until f changes
/// sign. False if 100 widenings do not do it; std::domain_error if a == b.
inline bool bracket(real_function& f, double& a, double& b, double factor) {
  constexpr int max_widenings = 100;
  if (a == b) throw std::domain_error("bracket");
  double fa = f(a), fb = f(b);
  for (int i = 0; i < max_widenings; ++i) {
    if (opposite_sign(fa, fb)) return true;
    if (std::abs(fb) > std::abs(fa)) {
      a += factor * (a - b);
      fa = f(a);
    } else {
      b += factor * (b - a);
      fb = f(b);
    }
  }
  return false;
}

struct sample {
  double x, f;
};

/// For an f that has the sign of `f_ends` at both a and b and turns once between them: a point
/// where it has the other sign or comes within ftol of zero, if there is one.
///
/// A golden-section search for the turning point, which stops as soon as it has crossed zero.
inline std::optional<sample> find_crossing(real_function& f, double a, double b, double f_ends,
                                           double ftol) {
  constexpr int max_sections = 40;  // leaves 4e-9 of the interval
  constexpr double golden = std::numbers::phi - 1;
  const auto at = [&](double x) { return sample{x, f(x)}; };
  const auto height = [&](const sample& s) { return f_ends > 0 ? s.f : -s.f; };

  sample near_a = at(b - golden * (b - a)), near_b = at(a + golden * (b - a));
  for (int i = 0; i < max_sections; ++i) {
    if (height(near_a) <= ftol) return near_a;
    if (height(near_b) <= ftol) return near_b;
    if (height(near_a) < height(near_b)) {
      b = near_b.x;
      near_b = near_a;
      near_a = at(b - golden * (b - a));
    } else {
      a = near_a.x;
      near_a = near_b;
      near_b = at(a + golden * (b - a));
    }
  }
  return std::nullopt;
}

}  // namespace kvt
