// The fixed points and limits of the IFC-67 library, which computes in English units throughout:
//
//   T  °F        p  psia        v  ft³/lbm        h, u  Btu/lbm        s, cp  Btu/(lbm·°R)
//
// The formulation itself is written in reduced quantities:
//
//   θ = T/Tc1 (both absolute)     β = p/pc1     χ = v/vc1     ε = h/(pc1 vc1)
//   σ = s Tc1/(pc1 vc1)           ζ, ψ: the Gibbs and the Helmholtz function, reduced like h
//
// A routine fails by throwing a status_code: out_of_range for an input outside its range, failed
// for a search that does not converge.
#pragma once

#include "common/codes.hpp"

namespace kalvetra::ifc67 {

inline constexpr double rankine_offset = 459.67;

// The reducing constants, 647.3 K, 221.2 bar and 0.00317 m³/kg, are also the critical point.
inline constexpr double critical_rankine = 1165.14;
inline constexpr double critical_temperature = critical_rankine - rankine_offset;
inline constexpr double critical_pressure = 3208.234758592228;
inline constexpr double critical_volume = 0.05077852889545364;
static_assert(critical_temperature == 705.47);

/// Within this of the critical temperature, which covers the rounding of any conversion of units,
/// liquid and vapour are one phase.
inline constexpr double critical_temperature_margin = 1e-9;

constexpr bool has_two_phases(double T) {
  return T < critical_temperature - critical_temperature_margin;
}

inline constexpr double triple_temperature = 32.018;

/// 350 °C: sub-region 1 ends here and sub-region 3 begins.
inline constexpr double subregion3_temperature = 662;

inline constexpr double gas_constant = 0.5956035245518542;  // psia·ft³/(lbm·°R)
inline constexpr double J = 0.1850497147377472;             // Btu per psia·ft³

constexpr double rankine(double T) { return T + rankine_offset; }
constexpr double reduced_temperature(double T) { return rankine(T) / critical_rankine; }

/// A closed interval.
struct interval {
  double low, high;

  constexpr bool contains(double x) const { return x >= low && x <= high; }
  constexpr double clamp(double x) const { return x < low ? low : x > high ? high : x; }

  /// Throws out_of_range unless the interval contains x.
  constexpr void require(double x) const {
    if (!contains(x)) throw status_code::out_of_range;
  }
};

inline constexpr interval temperature_range{25, 1600};
inline constexpr interval pressure_range{0, 16000};
inline constexpr interval enthalpy_range{-1, 1860};
inline constexpr interval entropy_range{-0.1, 3};

/// The temperatures at which the library gives saturated states.
inline constexpr interval saturation_line{triple_temperature, critical_temperature};

/// Which routines describe a single phase. From the critical pressure up, the liquid side ends at
/// the critical temperature.
enum class side { liquid, vapour };

}  // namespace kalvetra::ifc67
