// The density at a temperature and a pressure. Everything here is reduced.
//
// Below the critical temperature an isotherm of the equation has up to three rising parts: the
// vapour, the liquid, and between them one that is no state of water but spans thousands of MPa.
#pragma once

#include "nbs84/hgk.hpp"

namespace kalvetra::nbs84 {

/// Every isotherm is above 8000 MPa here. Far beyond, past the covolume's pole, it comes back.
inline constexpr double highest_rho = 5.5;

/// Above this temperature a power law, not the equation, gives the saturated densities.
inline constexpr double power_law_tau = 0.9985;

/// The power law: the saturated densities are critical_rho ± this, for tau <= critical_tau.
double power_law_half_width(double tau);

/// Its inverse.
double power_law_temperature(double half_width);

/// Estimates of the saturated densities, for tau <= 1. That of a cold vapour is far too high.
double liquid_density_aux(double tau);
double vapour_density_aux(double tau);

/// A start for a gas: the ideal one with R = 0.5 kJ/(kg·K).
constexpr double gas_density_aux(double tau, double p) {
  return p * (2 * kj_per_mj * pressure_unit) / (tau * temperature_unit * density_unit);
}

/// A damped Newton iteration from `start`, to 1e-6 or 1e-7 of p. Only an estimate: it gives its
/// last iterate when its passes run out, and may end on any rising part of the isotherm.
double hgk_density(double start, const isotherm& at, double p);

/// Where a pressure lies: above the saturation pressure, below it, or above every one.
enum class phase { liquid, vapour, supercritical };

/// The densities among which the isotherm rises through each pressure of that phase.
interval phase_densities(double tau, phase side);

/// The density of that phase, to rounding: hgk_density, finished inside phase_densities. For a
/// pressure that the phase does not reach, it is the nearest end of them.
double phase_density(double start, const isotherm& at, double p, phase side);

/// Whether r has the pressure p, but for a part in 1e9 of the pressure or of the density.
bool has_pressure(const state_record& r, double p);

}  // namespace kalvetra::nbs84
