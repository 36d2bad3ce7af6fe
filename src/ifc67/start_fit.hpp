// The form of the fits that start the searches for T from (p, h) and (p, s). Their coefficients are
// in start_tables.hpp, which tools/ifc67_start_fits.cpp makes from the definitions here.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "kvt/polynomial.hpp"

namespace kalvetra::ifc67 {

/// A polynomial of degree 3 in a pressure variable P and of degree 4 in x.
using fit = std::array<double, 20>;

struct fit_pair {
  fit temperature;  ///< °F
  fit slope;        ///< 1/cp, which is dT/dh, and d(ln T)/ds
};

/// Where a fit has its four terms without x, which run from P³ down to 1. The other sixteen are
/// x⁴, x³, x², x for P⁰, then the same for P¹, and so on.
enum class fit_layout { A /* first */, B /* last */ };

/// Which of its table's pairs serves a state, and that pair's variables there.
struct fit_point {
  fit_layout layout;
  std::size_t block;
  double P, x;

  double evaluate(const fit& c) const {
    const std::size_t without_x = layout == fit_layout::A ? 0 : 16;
    const std::size_t with_x = layout == fit_layout::A ? 4 : 0;
    double sum = 0;
    for (std::size_t m = 4; m-- > 0;) {
      const double* row = &c[with_x + 4 * m];
      sum =
          sum * P + (((row[0] * x + row[1]) * x + row[2]) * x + row[3]) * x + c[without_x + 3 - m];
    }
    return sum;
  }
};

// The blocks of the two vapour tables.
inline constexpr std::size_t low_pressure_block = 0, high_pressure_block = 1, critical_block = 2;

constexpr std::size_t vapour_block(double p, bool dense) {
  if (p <= 500) return low_pressure_block;
  return p > 2500 && dense ? critical_block : high_pressure_block;
}

inline fit_point tphd_point(double p, double h) {
  const std::size_t block = vapour_block(p, h < 1280);
  return {fit_layout::A, block, block == low_pressure_block ? p : std::log(p), h / 100};
}

inline fit_point tpsd_point(double p, double s) {
  constexpr std::array dense_below{1.55077535,     -9.99741636e-05, 2.03081212e-08, -2.43468381e-12,
                                   1.61833683e-16, -5.47437942e-21, 7.20894478e-26};
  return {fit_layout::A, vapour_block(p, s < kvt::polynomial(dense_below, p)), std::log(p), s};
}

/// Below 200 psia the pressure hardly moves the liquid's temperature.
inline double liquid_pressure_variable(double p) { return std::log(std::max(p, 200.0)); }

inline fit_point tphl_point(double p, double h) {
  return {fit_layout::B, 0, liquid_pressure_variable(p), (h + 500) / 100};
}

inline fit_point tpsl_point(double p, double s) {
  return {fit_layout::B, 0, liquid_pressure_variable(p), s + 1};
}

}  // namespace kalvetra::ifc67
