// How the tests compare numbers.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace kalvetra::test {

/// Matches a value within one unit of the last digit of a printed number, such as "1.00215168e-3".
inline auto ToLastDigit(const std::string& printed) {
  const std::size_t e = std::min(printed.find_first_of("eE"), printed.size());
  const std::size_t point = printed.find('.');
  const int decimals = point < e ? static_cast<int>(e - point - 1) : 0;
  const int exponent = e < printed.size() ? std::stoi(printed.substr(e + 1)) : 0;
  return testing::DoubleNear(std::stod(printed), std::pow(10.0, exponent - decimals));
}

/// Matches a value within `tolerance` times the expected one.
inline auto RelativelyNear(double expected, double tolerance) {
  return testing::DoubleNear(expected, tolerance * std::abs(expected));
}

/// df/dx by the five-point central difference, whose error falls with step⁴.
template <class Function>
double derivative(const Function& f, double x, double step) {
  return (8 * (f(x + step) - f(x - step)) - (f(x + 2 * step) - f(x - 2 * step))) / (12 * step);
}

}  // namespace kalvetra::test
