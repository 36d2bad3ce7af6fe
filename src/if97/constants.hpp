// The constants of IAPWS-IF97 and the limits of its regions. Units: K, MPa, kg/m³, kJ/kg.
#pragma once

#include "kvt/brent_iteration.hpp"
#include "transport/fixed_points.hpp"

namespace kvt {

struct constant97 {
  static constexpr double R = 0.461526;
  static constexpr double Tc = kalvetra::iapws::critical_temperature;
  static constexpr double rhoc = kalvetra::iapws::critical_density;
  static constexpr double pc = kalvetra::iapws::critical_pressure;
};

}  // namespace kvt

namespace kalvetra::if97 {

using namespace iapws;

inline constexpr double gas_constant = kvt::constant97::R;
inline constexpr double molar_mass = 18.01525807863479;  // g/mol: 8.31451 / R

inline constexpr double min_temperature = 273.15;
inline constexpr double region1_max_temperature = 623.15;
inline constexpr double region3_max_temperature = 863.15;
inline constexpr double region2_max_temperature = 1073.15;
inline constexpr double region5_max_temperature = 2273.15;

inline constexpr double max_pressure = 100;
inline constexpr double region5_max_pressure = 10;
inline constexpr double metastable_max_pressure = 10;

/// Of every root search, on its residual and on its argument.
inline constexpr double search_tolerance = 1e-8;
inline constexpr kvt::brent_budget search_budget{search_tolerance, search_tolerance, 100};

}  // namespace kalvetra::if97
