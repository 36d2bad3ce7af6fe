// The states that are given by a pressure and a v, h, s or u.
#pragma once

#include "common/codes.hpp"
#include "ifc67/czbrent.hpp"
#include "nbs84/density.hpp"
#include "nbs84/target.hpp"

namespace kalvetra::nbs84 {

/// By how much the state at a reduced temperature on an isobar misses the wanted value.
struct isobar_residual : CZBrent::function {
  isobar_residual(double pressure, target goal) : p(pressure), wanted(goal) {}

  double operator()(double tau) final {
    const isotherm at(tau);
    rho = phase_density(rho, at, p, side);
    record = hgk_state(rho, at);
    return wanted.miss(record);
  }

  double p;  ///< reduced, and within the range
  target wanted;
  phase side = phase::supercritical;
  double rho = 1;       ///< the running density: each evaluation starts from the one before
  state_record record;  ///< of the last evaluation

 protected:
  ~isobar_residual() = default;
};

template <property_code Given>
struct tsolve final : isobar_residual {
  tsolve(double pressure, double value) : isobar_residual(pressure, {Given, value}) {}
};

using tsolve_pv = tsolve<property_code::V>;
using tsolve_ph = tsolve<property_code::H>;
using tsolve_ps = tsolve<property_code::S>;
using tsolve_pu = tsolve<property_code::U>;

/// Of several states with the wanted value: the saturated phase or the mixture, and failing that
/// the warmest. From 22.054 MPa up there are no mixtures.
status_code solve_on_isobar(isobar_residual&& f, state_record& r);

}  // namespace kalvetra::nbs84
