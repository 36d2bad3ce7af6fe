// A state of the NBS/NRC-84 library.
#pragma once

#include "common/codes.hpp"
#include "nbs84/reduced.hpp"

namespace kalvetra::nbs84 {

struct state_record {
  double rho = 0;     ///< kg/m³
  double t = 0;       ///< K
  double p = 0;       ///< MPa
  double a = 0;       ///< Helmholtz energy, kJ/kg
  double s = 0;       ///< kJ/(kg·K)
  double cv = 0;      ///< kJ/(kg·K)
  double dpdrho = 0;  ///< (∂p/∂ρ)T, MPa per kg/m³
  double dpdt = 0;    ///< (∂p/∂T)ρ, MPa/K
  /// The quality of a saturated state, the weight of a phase in a mixture, or the marker.
  double x = phase_marker::single;
  double mu = 0;      ///< Pa·s, written on demand
  double lambda = 0;  ///< W/(m·K), written on demand

  bool is_single_phase() const { return x < 0; }

  double v() const { return 1 / rho; }
  double u() const { return a + t * s; }
  double h() const { return u() + kj_per_mj * p / rho; }
  double g() const { return a + kj_per_mj * p / rho; }

  double reduced_rho() const { return rho / density_unit; }
  double tau() const { return t / temperature_unit; }
  double reduced_p() const { return p / pressure_unit; }
};

}  // namespace kalvetra::nbs84
