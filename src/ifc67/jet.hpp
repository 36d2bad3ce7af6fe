// Numbers that carry their first and second derivatives. With them a potential is written once, as
// it is printed, and the rules of differentiation supply everything that derives from it.
//
// A potential has two variables: θ, and x, which is β or χ. Most of its terms are a function of one
// times a function of the other, so those have a cheaper type of their own.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "kvt/power_cache.hpp"

namespace kalvetra::ifc67 {

/// A function of one variable at a point: its value and its first two derivatives.
template <class Variable>
struct jet {
  double f, d1, d2;

  static constexpr jet variable(double value) { return {value, 1, 0}; }

  /// g(this), given g, g′ and g″ at f.
  constexpr jet chain(double g, double g1, double g2) const {
    return {g, g1 * d1, g2 * d1 * d1 + g1 * d2};
  }

  friend constexpr jet operator+(jet a, jet b) { return {a.f + b.f, a.d1 + b.d1, a.d2 + b.d2}; }
  friend constexpr jet operator-(jet a, jet b) { return {a.f - b.f, a.d1 - b.d1, a.d2 - b.d2}; }
  friend constexpr jet operator+(double c, jet a) { return {c + a.f, a.d1, a.d2}; }
  friend constexpr jet operator-(double c, jet a) { return {c - a.f, -a.d1, -a.d2}; }
  friend constexpr jet operator-(jet a, double c) { return {a.f - c, a.d1, a.d2}; }
  friend constexpr jet operator*(double c, jet a) { return {c * a.f, c * a.d1, c * a.d2}; }
  friend constexpr jet operator*(jet a, jet b) {
    return {a.f * b.f, a.d1 * b.f + a.f * b.d1, a.d2 * b.f + 2 * a.d1 * b.d1 + a.f * b.d2};
  }
};

using theta_jet = jet<struct theta_variable>;
using x_jet = jet<struct x_variable>;

/// A function of both variables at a point: its value and its partial derivatives, t for ∂/∂θ.
struct surface {
  double f = 0, t = 0, tt = 0, x = 0, xx = 0, tx = 0;

  /// g(this), given g, g′ and g″ at f.
  constexpr surface chain(double g, double g1, double g2) const {
    return {g, g1 * t, g2 * t * t + g1 * tt, g1 * x, g2 * x * x + g1 * xx, g2 * t * x + g1 * tx};
  }
};

constexpr surface operator*(theta_jet a, x_jet b) {
  return {a.f * b.f, a.d1 * b.f, a.d2 * b.f, a.f * b.d1, a.f * b.d2, a.d1 * b.d1};
}
constexpr surface operator+(theta_jet a, x_jet b) { return {a.f + b.f, a.d1, a.d2, b.d1, b.d2, 0}; }
constexpr surface operator+(theta_jet a, const surface& b) {
  return {a.f + b.f, a.d1 + b.t, a.d2 + b.tt, b.x, b.xx, b.tx};
}
constexpr surface operator+(double c, const surface& a) {
  return {c + a.f, a.t, a.tt, a.x, a.xx, a.tx};
}
constexpr surface operator*(double c, const surface& a) {
  return {c * a.f, c * a.t, c * a.tt, c * a.x, c * a.xx, c * a.tx};
}
constexpr surface operator+(const surface& a, const surface& b) {
  return {a.f + b.f, a.t + b.t, a.tt + b.tt, a.x + b.x, a.xx + b.xx, a.tx + b.tx};
}
constexpr surface operator-(const surface& a, const surface& b) { return a + -1 * b; }
constexpr surface operator*(const surface& a, const surface& b) {
  return {a.f * b.f,
          a.t * b.f + a.f * b.t,
          a.tt * b.f + 2 * a.t * b.t + a.f * b.tt,
          a.x * b.f + a.f * b.x,
          a.xx * b.f + 2 * a.x * b.x + a.f * b.xx,
          a.tx * b.f + a.t * b.x + a.x * b.t + a.f * b.tx};
}

template <class Number>
concept differentiable = requires(Number u) {
  u.chain(0, 0, 0);
};

/// u^N.
template <int N, differentiable Number>
KVT_INLINE Number power(const Number& u) {
  const kvt::power_cache<std::min(N - 2, 0), std::max(N, 0)> powers(u.f);
  return u.chain(powers.get(N), N * powers.get(N - 1), N * (N - 1) * powers.get(N - 2));
}

template <differentiable Number>
KVT_INLINE Number power(const Number& u, double exponent) {
  const double g = std::pow(u.f, exponent), g1 = exponent * g / u.f;
  return u.chain(g, g1, (exponent - 1) * g1 / u.f);
}

template <differentiable Number>
KVT_INLINE Number root(const Number& u) {
  const double g = std::sqrt(u.f), g1 = 0.5 / g;
  return u.chain(g, g1, -2 * g1 * g1 * g1);
}

template <differentiable Number>
KVT_INLINE Number ln(const Number& u) {
  const double g1 = 1 / u.f;
  return u.chain(std::log(u.f), g1, -g1 * g1);
}

/// c[0] + c[1] u + c[2] u² + ..., by Horner's rule.
template <std::size_t N, differentiable Number>
KVT_INLINE Number polynomial(const std::array<double, N>& c, const Number& u) {
  double g = c[N - 1], g1 = 0, half_g2 = 0;
  for (std::size_t i = N - 1; i-- > 0;) {
    half_g2 = half_g2 * u.f + g1;
    g1 = g1 * u.f + g;
    g = g * u.f + c[i];
  }
  return u.chain(g, g1, 2 * half_g2);
}

}  // namespace kalvetra::ifc67
