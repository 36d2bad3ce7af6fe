// The tolerances that the searches of IAPWS-95 hand on to each other. All are relative.
//
// The searches nest: a density within a temperature or a phase equilibrium, and those within a
// pressure. What an inner one leaves is noise to the outer one, so from the top of this file down,
// each tolerance is wider than the one that it has to absorb.
#pragma once

#include <algorithm>
#include <limits>

#include "kvt/brent_iteration.hpp"

namespace kalvetra::iapws95 {

/// Brent's method takes every δ, Tr and pr to its last two digits.
inline constexpr kvt::brent_budget full_precision{
    .ftol = 0, .xtol = 100 * std::numeric_limits<double>::epsilon(), .limit = 100};

/// The same for a root of about this size. Brent's tolerance has a floor, which would cost a thin
/// vapour's density and pressure their digits.
constexpr kvt::brent_budget precision_around(double root) {
  kvt::brent_budget budget = full_precision;
  budget.xtol *= std::min(1.0, root / kvt::brent_argument_floor);
  return budget;
}

/// What full_precision leaves in the enthalpy at (p, s). The search in p stops there.
inline constexpr double enthalpy_noise = 1e-13;

/// What it leaves in the pressure of a saturated phase. Its density is blurred by this over
/// X = (∂p/∂ρ)T/(RT), which exceeds `resolution` only near the critical point.
inline constexpr double saturation_noise = 2e-13;

/// A residual in v, h, s or u this small may be rounding: of a unit conversion, or of an earlier
/// search. A state within it has the target.
inline constexpr double resolution = 1e-11;

/// A state within this has a given pressure: in p, or where the isotherm is steep, in δ. So it
/// accepts a density that a target has fixed only to `resolution`.
inline constexpr double pressure_resolution = 1e-10;

/// A state at the highest pressure may come back above it by this much.
inline constexpr double pressure_rounding = 1e-9;

/// The blur of a saturated phase counts up to this, since X vanishes at the critical point.
inline constexpr double largest_blur = 1e-7;

static_assert(full_precision.xtol < std::min(enthalpy_noise, saturation_noise) &&
              std::max(enthalpy_noise, saturation_noise) < resolution &&
              resolution < pressure_resolution && pressure_resolution < pressure_rounding &&
              resolution < largest_blur);

}  // namespace kalvetra::iapws95
