// The IAPWS-95 Helmholtz function, with its constants and the range in which it is used.
//
//   delta = ρ/ρc     tau = Tc/T     Tr = T/Tc     pr = p/pc
//
// Units: K, MPa, kg/m³, kJ/kg.
#pragma once

#include "iapws95/ideal95.hpp"
#include "iapws95/residual95.hpp"
#include "kvt/helmholtz.hpp"
#include "transport/fixed_points.hpp"

namespace kvt {

struct constant95 {
  static constexpr double R = 0.46151805;
  static constexpr double Tc = kalvetra::iapws::critical_temperature;
  static constexpr double rhoc = kalvetra::iapws::critical_density;
  static constexpr double pc = kalvetra::iapws::critical_pressure;
};

}  // namespace kvt

namespace kalvetra::iapws95 {

using namespace iapws;

using thermo95 =
    kvt::thermo_helmholtz<kvt::constant95, kvt::helmholtz<kvt::ideal95, kvt::residual95>>;

/// The function at (δ, Tr). What it is asked, it computes and keeps, so it cannot be const.
inline thermo95 phase_at(double delta, double Tr) {
  thermo95 phase;
  phase.set(delta, 1 / Tr);
  return phase;
}

inline constexpr double gas_constant = kvt::constant95::R;
inline constexpr double molar_mass = 18.015268;  // g/mol

inline constexpr double min_temperature = 190;
inline constexpr double max_temperature = 5000;
inline constexpr double max_pressure = 10000;

/// The thinnest vapour: far below any use, and far above where 1/δ² overflows.
inline constexpr double min_delta = 1e-100;

inline constexpr double triple_Tr = triple_temperature / critical_temperature;

/// Where the formulation's own saturation line begins: at the triple-point temperature it has
/// 611.654771 Pa, which is 0.002 Pa less than the measured triple-point pressure.
inline constexpr double lowest_boiling_pressure = 6.11654771e-4;
inline constexpr double lowest_boiling_pr = lowest_boiling_pressure / critical_pressure;

}  // namespace kalvetra::iapws95
