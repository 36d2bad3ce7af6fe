// Σ n x^I y^J over a table, and its derivatives: the form of nearly every equation of IAPWS-IF97.
#pragma once

#include <algorithm>
#include <array>

#include "kvt/memory.hpp"
#include "kvt/power_cache.hpp"
#include "kvt/unroll.hpp"

namespace kalvetra::if97 {

/// k (k - 1) ... with `order` factors: what differentiating x^k so often puts in front of it.
constexpr int falling_factorial(int k, int order) {
  return order == 0 ? 1 : k * falling_factorial(k - 1, order - 1);
}

/// The sum, differentiated Dx times by x and Dy times by y. The table is a compile-time parameter,
/// so that each term is two multiplications by powers that the terms share.
template <const auto& Terms, int Dx = 0, int Dy = 0>
KVT_FLATTEN double table_sum(double x, double y) {
  struct exponents {
    int min_I = 0, max_I = 0, min_J = 0, max_J = 0;
  };
  constexpr exponents span = [] {
    exponents all;
    for (const auto& term : Terms) {
      all = {std::min(all.min_I, term.I), std::max(all.max_I, term.I),  //
             std::min(all.min_J, term.J), std::max(all.max_J, term.J)};
    }
    return all;
  }();
  const kvt::power_cache<span.min_I - Dx, span.max_I> x_to(x);
  const kvt::power_cache<span.min_J - Dy, span.max_J> y_to(y);

  return kvt::unrolled_sum<0, Terms.size()>([&](auto index) {
    constexpr auto term = Terms[index];
    constexpr int factor = falling_factorial(term.I, Dx) * falling_factorial(term.J, Dy);
    if constexpr (factor == 0) {
      return -0.0;  // unlike +0, adding it changes nothing, so the compiler drops it
    } else {
      return factor * term.n * x_to.get(term.I - Dx) * y_to.get(term.J - Dy);
    }
  });
}

/// x' = c1 x + c0, y' = e1 y + e0
struct shift {
  double c1 = 1, c0 = 0, e1 = 1, e0 = 0;
};
inline constexpr shift unshifted;

/// Σ n x'^I y'^J at one point, with its derivatives by x and y. Each is computed on first request.
template <const auto& Terms, const shift& Shift = unshifted>
class term_sum {
 public:
  void set(double x, double y) {
    x_ = Shift.c1 * x + Shift.c0;
    y_ = Shift.e1 * y + Shift.e0;
    sums_ = {};
  }

  double sum() { return derivative<0, 0>(sums_[0]); }
  double sum_x() { return Shift.c1 * derivative<1, 0>(sums_[1]); }
  double sum_xx() { return Shift.c1 * Shift.c1 * derivative<2, 0>(sums_[2]); }
  double sum_y() { return Shift.e1 * derivative<0, 1>(sums_[3]); }
  double sum_yy() { return Shift.e1 * Shift.e1 * derivative<0, 2>(sums_[4]); }
  double sum_xy() { return Shift.c1 * Shift.e1 * derivative<1, 1>(sums_[5]); }

 private:
  template <int Dx, int Dy>
  double derivative(double& slot) {
    return kvt::cached(slot, [this] { return table_sum<Terms, Dx, Dy>(x_, y_); });
  }

  double x_ = 0, y_ = 0;
  std::array<double, 6> sums_{};
};

}  // namespace kalvetra::if97
