// The IAPWS equation for the surface tension of water against its vapour.
#pragma once

#include <cmath>

namespace kalvetra::transport {

/// The critical temperature (K) of the equation's first release. All libraries but kvsf95 use it.
inline constexpr double surface_tension_tc_1976 = 647.15;

/// N/m at Tr = T/Tc; 0 above the critical temperature.
inline double surface_tension(double Tr) {
  const double t = 1 - Tr;
  return t < 0 ? 0 : 0.2358 * std::pow(t, 1.256) * (1 - 0.625 * t);
}

}  // namespace kalvetra::transport
