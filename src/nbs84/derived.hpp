// The properties that follow from the record of one phase.
#pragma once

#include "nbs84/state_record.hpp"

namespace kalvetra::nbs84 {

/// The derivative properties divide by dpdrho, and are 0 unless it exceeds this (MPa per kg/m³).
/// That is so only within a tenth of a kelvin of the critical point.
inline constexpr double least_dpdrho = 1e-5;

/// (∂v/∂T)p, m³/(kg·K). Its guard is on the magnitude of dpdrho.
double dvdt_p(const state_record& r);

/// (∂v/∂T)p / v, 1/K, with the same guard.
double expansion_coefficient(const state_record& r);

/// (∂v/∂p)T, m³/(kg·MPa).
double dvdp_t(const state_record& r);

/// kJ/(kg·K).
double cp_of(const state_record& r);

/// m/s.
double speed_of_sound(const state_record& r);

/// (∂h/∂p)T = v - T (∂v/∂T)p, m³/kg.
double throttling_coefficient(const state_record& r);

/// (∂T/∂p)h, K/MPa.
double joule_thomson(const state_record& r);

/// With the gas constant 8.31441/18.01528 kJ/(kg·K), which is not quite the equation's.
double compressibility_factor(const state_record& r);

/// N/m at the record's temperature, whatever its phase; 0 from 647.15 K up.
double surface_tension(const state_record& r);

/// Uematsu and Franck (1980), at a reduced density and temperature.
double dielectric_constant(double rho, double tau);

}  // namespace kalvetra::nbs84
