// The saturation line of IAPWS-IF97, which also gives IAPWS-95 its start values.
// Both directions solve one quadratic (Eq. 29), so each is the other's inverse to rounding.
#pragma once

#include <cmath>

#include "transport/coefficients.hpp"

namespace kalvetra::transport {

/// Saturation pressure (MPa) at T (K), from 273.15 K to the critical point. IAPWS-IF97, Eq. 30.
inline double saturation_pressure(double T) {
  const auto& [n1, n2, n3, n4, n5, n6, n7, n8, n9, n10] = saturation_n;
  const double theta = T + n9 / (T - n10);
  const double theta2 = theta * theta;
  const double A = theta2 + n1 * theta + n2;
  const double B = n3 * theta2 + n4 * theta + n5;
  const double C = n6 * theta2 + n7 * theta + n8;
  const double beta = 2 * C / (-B + std::sqrt(B * B - 4 * A * C));
  return (beta * beta) * (beta * beta);
}

/// Saturation temperature (K) at p (MPa). IAPWS-IF97, Eq. 31.
inline double saturation_temperature(double p) {
  const auto& [n1, n2, n3, n4, n5, n6, n7, n8, n9, n10] = saturation_n;
  const double beta2 = std::sqrt(p);
  const double beta = std::sqrt(beta2);
  const double E = beta2 + n3 * beta + n6;
  const double F = n1 * beta2 + n4 * beta + n7;
  const double G = n2 * beta2 + n5 * beta + n8;
  const double D = 2 * G / (-F - std::sqrt(F * F - 4 * E * G));
  // The published radicand (n10 + D)² - 4 (n9 + n10 D), without its cancellation.
  return (n10 + D - std::sqrt((n10 - D) * (n10 - D) - 4 * n9)) / 2;
}

}  // namespace kalvetra::transport
