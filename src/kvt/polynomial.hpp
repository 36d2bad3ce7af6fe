// Polynomials with a table of coefficients.
#pragma once

#include <array>
#include <cstddef>

namespace kvt {

/// c[0] + c[1] x + c[2] x² + ..., by Horner's rule.
template <std::size_t N>
constexpr double polynomial(const std::array<double, N>& c, double x) {
  double sum = c[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) sum = sum * x + c[i];
  return sum;
}

/// Σ c[j][i] x^i y^j: a row for each power of y.
template <std::size_t Columns, std::size_t Rows>
constexpr double polynomial(const std::array<std::array<double, Columns>, Rows>& c, double x,
                            double y) {
  double sum = 0;
  for (std::size_t j = Rows; j-- > 0;) sum = sum * y + polynomial(c[j], x);
  return sum;
}

}  // namespace kvt
