#include "nbs84/temperature_pairs.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "nbs84/density.hpp"
#include "nbs84/saturation.hpp"
#include "nbs84/scan.hpp"
#include "nbs84/vapour_pressure.hpp"

namespace kalvetra::nbs84 {
namespace {

using enum property_code;

/// Below this temperature the search for a liquid starts from a fixed density.
constexpr double fixed_start_tau = 0.8;
constexpr double cold_liquid_start = 3.5;

/// The saturation pressure, or the auxiliary equation's where that tells the phase of p as well.
std::optional<double> dividing_pressure(double tau, double p) {
  constexpr double aux_error = 0.05;  // a generous bound
  const double estimate = psat_aux(std::min(tau, critical_tau));
  if (std::abs(p - estimate) > aux_error * estimate) return estimate;
  const std::optional<saturation> line = sat_at_t(tau);
  return line ? std::optional(line->p) : std::nullopt;
}

double density_at(const isotherm& at, double p, phase side) {
  double start = gas_density_aux(at.tau, p);
  if (side == phase::liquid) {
    start = at.tau < fixed_start_tau ? cold_liquid_start : liquid_density_aux(at.tau);
  }
  return phase_density(start, at, p, side);
}

/// Whether r is in the range, mechanically stable, and not a metastable state inside the dome.
bool is_answerable(const state_record& r, const std::optional<saturation>& line) {
  const double rho = r.reduced_rho();
  return rho <= highest_rho && p_range.widened(search_slack).contains(r.reduced_p()) &&
         r.dpdrho > 0 && !(line && rho > line->rho_v && rho < line->rho_l);
}

/// For h and u a forward difference. The stored units of energy and entropy disagree by 1e-8, and
/// in a thin gas that moves h and u more than the gas's imperfection does.
double slope_by_ln_rho(const isotherm& at, const target& wanted, const state_record& r) {
  constexpr double step = 0.001;
  if (wanted.property == S) return wanted.slopes_at(r).by_ln_rho;
  return (wanted.of(hgk_state((1 + step) * r.reduced_rho(), at)) - wanted.of(r)) / step;
}

/// Newton's iteration on the density. Where it ends need be no state: see is_answerable.
std::optional<state_record> newton_on_isotherm(const isotherm& at, const target& wanted,
                                               double rho) {
  constexpr int max_passes = 100;
  constexpr double tolerance = 1e-6, floor = 1e-6;
  const bool entropy = wanted.property == S;
  const double damping = entropy ? 0.9 : 1;
  const double ceiling = entropy ? 4 : std::numeric_limits<double>::infinity();

  for (int pass = 0; pass < max_passes && std::isfinite(rho); ++pass) {
    const state_record r = hgk_state(rho, at);
    const double miss = wanted.miss(r), growth = miss / slope_by_ln_rho(at, wanted, r);
    if (std::abs(miss) <= tolerance) {
      // The last step is taken in full. Where the property is flat in rho it may go astray.
      const state_record last = hgk_state(rho + rho * growth, at);
      return wanted.is_met_by(last) ? std::optional(last) : std::nullopt;
    }
    rho = std::clamp(rho + rho * damping * growth, floor, ceiling);
  }
  return std::nullopt;
}

/// Whether r is a single phase, and no thinner one can have its value. On the way up from the
/// vacuum or the saturated liquid, the first root is one where the property falls.
bool is_first_root(const state_record& r, const target& wanted,
                   const std::optional<saturation>& line) {
  return is_answerable(r, line) && wanted.slopes_at(r).by_ln_rho < 0;
}

/// The state of the lowest density between two reduced densities that has the wanted value.
std::optional<state_record> scan_densities(const isotherm& at, const target& wanted, interval rho) {
  struct isotherm_miss final : CZBrent::function {
    isotherm_miss(const isotherm& isotherm, const target& target) : at(isotherm), wanted(target) {}
    double operator()(double ln_rho) override { return wanted.miss(state(ln_rho)); }
    state_record state(double ln_rho) const { return hgk_state(std::exp(ln_rho), at); }
    const isotherm& at;
    const target& wanted;
  } miss(at, wanted);

  const auto node = [](double x) { return std::log(x); };
  const std::optional<double> root = first_root(miss, rho.low, rho.high, node, wanted.resolution());
  return root ? std::optional(miss.state(*root)) : std::nullopt;
}

/// Goes through every single-phase state of the isotherm, from the lowest pressure up.
std::optional<state_record> scan_isotherm(const isotherm& at, const target& wanted,
                                          const std::optional<saturation>& line) {
  constexpr double thinnest = p_range.low;  // a gas's reduced pressure exceeds its density
  const double densest = density_at(at, p_range.high, line ? phase::liquid : phase::supercritical);
  if (!line) return scan_densities(at, wanted, {thinnest, densest});

  if (const auto vapour = scan_densities(at, wanted, {thinnest, line->rho_v})) return vapour;
  return scan_densities(at, wanted, {line->rho_l, densest});
}

double supercritical_start(const target& wanted) {
  constexpr double thin = 0.01;
  if (wanted.property == S) return wanted.value > 9 ? thin : 1;
  return wanted.value > 1000 ? thin : 0.3;
}

}  // namespace

status_code solve_tp(double tau, double p, state_record& r) {
  phase side = phase::supercritical;
  if (is_saturation_tau(tau)) {
    const std::optional<double> ps = dividing_pressure(tau, p);
    if (!ps) return status_code::failed;
    side = p > *ps || (p == *ps && tau < fixed_start_tau) ? phase::liquid : phase::vapour;
  }
  const isotherm at(tau);
  r = hgk_state(density_at(at, p, side), at);
  if (!has_pressure(r, p)) return status_code::failed;
  r.p = pressure_unit * p;
  return status_code::ok;
}

status_code solve_on_isotherm(double tau, const target& wanted, state_record& r) {
  const auto answer = [&r](const state_record& state) {
    r = state;
    return status_code::ok;
  };
  const std::optional<saturation> line = sat_at_t(tau);
  if (!line && is_saturation_tau(tau)) return status_code::failed;

  double start = supercritical_start(wanted);
  std::optional<state_record> saturated;
  if (line) {
    const state_record liquid = line->liquid();
    saturated = wanted.between(liquid, line->vapour());
    start = wanted.miss(liquid) < 0 ? 1.01 * line->rho_l : 0.9 * line->rho_v;
  }
  // A mixture below 0 °C cannot be had by its temperature, but a compressed liquid may fit too.
  if (saturated && (saturated->is_single_phase() || is_saturation_input(tau))) {
    return answer(*saturated);
  }

  const isotherm at(tau);
  if (wanted.property == V) {
    const state_record state = hgk_state(1 / wanted.value / density_unit, at);
    return is_answerable(state, line) ? answer(state) : status_code::out_of_range;
  }

  // What has the value so far, be it a state or not.
  const std::optional<state_record> candidate =
      saturated ? saturated : newton_on_isotherm(at, wanted, start);
  if (candidate && is_first_root(*candidate, wanted, line)) return answer(*candidate);

  const std::optional<state_record> found = scan_isotherm(at, wanted, line);
  // No state has the value. If the equation has it all the same (in a cold mixture, under tension,
  // above the highest pressure), it is out of range; otherwise the search has simply failed.
  if (!found) return candidate ? status_code::out_of_range : status_code::failed;
  if (!wanted.is_met_by(*found)) return status_code::failed;
  return is_answerable(*found, line) ? answer(*found) : status_code::out_of_range;
}

}  // namespace kalvetra::nbs84
