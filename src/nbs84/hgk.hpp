// The Helmholtz function of Haar, Gallagher and Kell (NBS/NRC Steam Tables, 1984).
#pragma once

#include <array>

#include "nbs84/hgk_constants.hpp"
#include "nbs84/state_record.hpp"

namespace kalvetra::nbs84 {

/// A reduced temperature, with the factors of the pressure that depend on it alone, so that a
/// search along the isotherm computes them once. A plain tau converts to it.
struct isotherm {
  isotherm(double reduced_temperature);

  double tau, log_tau;
  double b;  ///< the covolume
  double B;  ///< the second virial term
  /// The residual function is Σ residual[k-1] z^k.
  std::array<double, hgk_constants::highest_k> residual;
};

struct reduced_pressure {
  double p;
  double dp;  ///< (∂p/∂rho) at constant tau
};

reduced_pressure hgk_pressure(double rho, const isotherm& at);

/// The single phase at a reduced density, whether or not it is stable there.
state_record hgk_state(double rho, const isotherm& at);

}  // namespace kalvetra::nbs84
