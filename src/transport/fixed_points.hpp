// The critical and triple points that the IAPWS formulations share. Units: K, MPa, kg/m³, kJ/kg.
#pragma once

namespace kalvetra::iapws {

inline constexpr double critical_temperature = 647.096;
inline constexpr double critical_pressure = 22.064;
inline constexpr double critical_density = 322;

// One step below 273.16, so that 0.01 °C converts to exactly this value and is accepted.
inline constexpr double triple_temperature = 273.15999999999997;
inline constexpr double triple_pressure = 6.11657e-4;
inline constexpr double triple_liquid_enthalpy = 6.11782e-4;

/// Whether the saturation line has a point at T.
constexpr bool is_saturation_temperature(double T) {
  return T >= triple_temperature && T <= critical_temperature;
}

/// Whether the saturation line has a point at p.
constexpr bool is_saturation_pressure(double p) {
  return p >= triple_pressure && p <= critical_pressure;
}

}  // namespace kalvetra::iapws
