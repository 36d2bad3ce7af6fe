// The reduced variables that the equation and the searches of this library work in, and its range.
//
//   tau = T/T*     rho = ρ/ρ*     p = p/p*
//
// Only a state_record holds K, kg/m³ and MPa.
#pragma once

#include <algorithm>
#include <limits>

namespace kalvetra::nbs84 {

inline constexpr double temperature_unit = 647.27;  // T*, K
inline constexpr double density_unit = 317.763;     // ρ*, kg/m³
inline constexpr double pressure_unit = 22.115;     // p*, MPa
inline constexpr double energy_unit = 69.5958938;   // p*/ρ*, kJ/kg
inline constexpr double entropy_unit = 0.1075222;   // p*/(ρ* T*), kJ/(kg·K)

/// MPa·m³/kg in kJ/kg.
inline constexpr double kj_per_mj = 1000;

inline constexpr double critical_tau = 0.9997775;
inline constexpr double critical_rho = 1.0129876669089857;

struct interval {
  double low, high;

  constexpr bool contains(double x) const { return x >= low && x <= high; }
  constexpr double nearest(double x) const { return std::clamp(x, low, high); }

  /// For positive ends: with each moved outwards by `fraction` of itself.
  constexpr interval widened(double fraction) const {
    return {low * (1 - fraction), high * (1 + fraction)};
  }
};

/// The library's range, in K and MPa.
inline constexpr interval temperature_range{260, 2500};
inline constexpr double highest_pressure = 3000;

/// The same, reduced. A subnormal pressure has too few digits to fix a state.
inline constexpr interval tau_range{temperature_range.low / temperature_unit,
                                    temperature_range.high / temperature_unit};
inline constexpr interval p_range{std::numeric_limits<double>::min(),
                                  highest_pressure / pressure_unit};

/// How far, relatively, an input may pass a limit through the rounding of a unit conversion.
inline constexpr double input_slack = 8 * std::numeric_limits<double>::epsilon();

/// How far a state that a search has found may pass one.
inline constexpr double search_slack = 1e-9;

}  // namespace kalvetra::nbs84
