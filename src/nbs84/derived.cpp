/*
 * Derives further properties from the densities, slopes and heat capacity in one phase's record.
 * The results build on each other: dvdt_p and cp_of start from expansion_coefficient,
 * speed_of_sound needs cp_of, and joule_thomson divides throttling_coefficient by cp_of. Surface
 * tension and the dielectric constant come from the transport correlations instead.
 */
#include "nbs84/derived.hpp"

#include <cmath>

#include "nbs84/hgk.hpp"
#include "transport/dielectric.hpp"
#include "transport/surface_tension.hpp"

namespace kalvetra::nbs84 {
namespace {

// The sign counts here: a negative slope, on a falling part of the isotherm, fails too, whereas
// expansion_coefficient accepts it.
bool has_derivatives(const state_record& r) { return r.dpdrho > least_dpdrho; }

}  // namespace

double expansion_coefficient(const state_record& r) {
  return std::abs(r.dpdrho) > least_dpdrho ? r.dpdt / (r.rho * r.dpdrho) : 0;
}

double dvdt_p(const state_record& r) { return expansion_coefficient(r) / r.rho; }

double dvdp_t(const state_record& r) {
  return has_derivatives(r) ? -1 / (r.rho * r.rho * r.dpdrho) : 0;
}

double cp_of(const state_record& r) {
  if (!has_derivatives(r)) return 0;
  // cp - cv = T (∂p/∂T)² / (rho² ∂p/∂rho), of which the expansion coefficient already holds one
  // ∂p/∂T and the division by dpdrho.
  return r.cv + kj_per_mj * r.t * (r.dpdt / r.rho) * expansion_coefficient(r);
}

double speed_of_sound(const state_record& r) {
  constexpr double pa_per_mpa = 1e6;
  return std::sqrt(std::abs(cp_of(r) * pa_per_mpa * r.dpdrho / r.cv));
}

double throttling_coefficient(const state_record& r) {
  if (!has_derivatives(r)) return 0;
  // Towards a vacuum the two terms cancel, and their difference tends to a limit. At this density
  // (kg/m³) it has both reached that limit and kept five digits.
  constexpr double thinnest = 1e-6;
  const state_record gas = r.rho < thinnest ? hgk_state(thinnest / density_unit, r.tau()) : r;
  return gas.v() - gas.t * dvdt_p(gas);
}

double joule_thomson(const state_record& r) {
  return has_derivatives(r) ? -kj_per_mj * throttling_coefficient(r) / cp_of(r) : 0;
}

double compressibility_factor(const state_record& r) {
  constexpr double gas_constant = 0.46151988756211393;
  return kj_per_mj * r.p / (r.t * r.rho * gas_constant);
}

double surface_tension(const state_record& r) {
  return transport::surface_tension(r.t / transport::surface_tension_tc_1976);
}

double dielectric_constant(double rho, double tau) {
  return transport::dielectric_uematsu_franck(temperature_unit * tau, density_unit * rho);
}

}  // namespace kalvetra::nbs84
