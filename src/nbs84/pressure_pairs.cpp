// A search on the temperature gives an estimate, `settled` takes it to rounding, and if that is not
// plainly the answer, a scan of the whole isobar decides.
#include "nbs84/pressure_pairs.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "nbs84/saturation.hpp"
#include "nbs84/scan.hpp"

namespace kalvetra::nbs84 {
namespace {

using enum property_code;

/// Above this pressure the equation's isobars have no loop, and count as supercritical, although
/// the power law goes on for another 0.9 kPa.
constexpr double highest_two_phase_p = 0.99724;

/// Below this temperature and above this pressure, cp changes sign twice along an isobar.
constexpr double folded_tau = 330 / temperature_unit;
constexpr double folded_p = 700 / pressure_unit;

/// The single-phase states among which the answer lies.
struct stretch : isobar {
  interval tau = tau_range.widened(search_slack);
  std::optional<state_record> saturated = std::nullopt;  ///< the phase at one end of them
};

/// Newton's iteration on the temperature. It gives its last point, converged or not.
isobar_point newton_on_isobar(const stretch& line, double tau, double start_rho) {
  constexpr int max_passes = 100;
  constexpr double tau_tolerance = 1e-8;
  const target& wanted = line.wanted;
  const double tolerance = wanted.property == V   ? 1e-6 * wanted.value
                           : wanted.property == S ? 1e-6
                                                  : 1e-5;
  tau = line.tau.nearest(tau);
  isobar_point here = line.at(tau, start_rho);
  for (int pass = 1; pass < max_passes; ++pass) {
    const double miss = wanted.miss(here.record);
    const double next =
        line.tau.nearest(tau + miss / wanted.isobaric_slope(here.record) / temperature_unit);
    if (!(std::abs(miss) > tolerance && std::abs(next - tau) > tau_tolerance)) break;
    tau = next;
    here = line.at(tau, here.rho);
  }
  return here;
}

constexpr double supercritical_start_tau = 1.1;

/// The density is given, and the temperature starts a little way into the phase.
isobar_point estimate_by_volume(const stretch& line) {
  constexpr double subcooled = 0.9, superheated = 1.02;  // of the saturation temperature
  double tau = line.side == phase::supercritical ? supercritical_start_tau : line.tau.low;
  if (line.saturated) {
    tau = line.saturated->tau() * (line.side == phase::liquid ? subcooled : superheated);
  }
  return newton_on_isobar(line, tau, 1 / line.wanted.value / density_unit);
}

/// For h, s and u. The temperature starts at the saturation line, and the density a little way into
/// the phase. Above the critical pressure Brent's method goes first, because the peak of cp throws
/// Newton's off.
isobar_point estimate_by_heat(const stretch& line, isobar_residual whole_isobar) {
  constexpr double compressed = 1.02, expanded = 0.9;  // of the saturated density
  if (line.saturated) {
    const double factor = line.side == phase::liquid ? compressed : expanded;
    return newton_on_isobar(line, line.saturated->tau(), factor * line.saturated->reduced_rho());
  }
  if (line.side == phase::vapour) {  // too thin to condense within the range
    return newton_on_isobar(line, line.tau.low, gas_density_aux(line.tau.low, line.p));
  }
  if (CZBrent(whole_isobar).solve(tau_range.low, tau_range.high)) return whole_isobar.last();
  return newton_on_isobar(line, supercritical_start_tau, whole_isobar.last().rho);
}

/// The state near r that has both inputs to rounding, by Newton's iteration on ln ρ and T at once.
/// Unlike a search on T alone it stays well conditioned at the critical point, where a hundred
/// kJ/kg lie within a few millikelvin.
std::optional<state_record> settled(const isobar& line, state_record r) {
  constexpr int max_steps = 12;
  constexpr double tolerance = 1e-9;
  for (int step = 0; step < max_steps; ++step) {
    const auto [by_ln_rho, by_T] = line.wanted.slopes_at(r);
    const double miss = line.wanted.miss(r), p_miss = pressure_unit * line.p - r.p;
    const double p_by_ln_rho = r.rho * r.dpdrho;
    const double determinant = p_by_ln_rho * by_T - r.dpdt * by_ln_rho;
    const double growth = (p_miss * by_T - r.dpdt * miss) / determinant;
    const double dT = (p_by_ln_rho * miss - by_ln_rho * p_miss) / determinant;

    r = hgk_state(r.reduced_rho() * (1 + growth), (r.t + dT) / temperature_unit);
    if (std::abs(growth) + std::abs(dT / r.t) <= tolerance) return r;
  }
  return std::nullopt;
}

/// Whether r has both inputs, is in the range, and is the phase that was sought and stable.
bool is_answer(const isobar& line, const state_record& r) {
  return line.wanted.is_met_by(r) && has_pressure(r, line.p) && r.dpdrho > 0 &&
         tau_range.widened(2 * search_slack).contains(r.tau()) &&
         phase_densities(r.tau(), line.side).contains(r.reduced_rho());
}

/// Whether no warmer state of the isobar can have the same value.
bool is_warmest(const isobar& line, const state_record& r) {
  return line.wanted.isobaric_slope(r) > 0 && (line.p < folded_p || r.tau() > folded_tau);
}

std::optional<state_record> settled_answer(const isobar& line, const state_record& start) {
  const std::optional<state_record> r = settled(line, start);
  return r && is_answer(line, *r) ? r : std::nullopt;
}

/// A state, or the status that stands in its place.
struct finding {
  std::optional<state_record> state;
  status_code failure = status_code::failed;
};

/// Goes through the stretch from its warm end.
finding scan_isobar(const stretch& line, double start_rho) {
  isobar_residual f(line, start_rho);
  // Even steps in 1/tau crowd the nodes into the cold liquid, where the properties turn.
  const auto node = [&](double x) { return line.tau.nearest(1 / x); };
  const std::optional<double> tau =
      first_root(f, 1 / line.tau.high, 1 / line.tau.low, node, line.wanted.resolution());
  if (tau) {
    const state_record r = line.at(*tau, f.last().rho).record;
    return {is_answer(line, r) ? r : settled_answer(line, r)};
  }
  // The power law parts the saturated phase from the equation's state at the same temperature and
  // pressure, and the value may lie between them.
  if (line.saturated && kvt::opposite_sign(f(line.tau.high), line.wanted.miss(*line.saturated))) {
    return {settled_answer(line, *line.saturated)};
  }
  return {std::nullopt, status_code::out_of_range};
}

finding find_single_phase(const stretch& line, const isobar_residual& whole_isobar) {
  const isobar_point estimate =
      line.wanted.property == V ? estimate_by_volume(line) : estimate_by_heat(line, whole_isobar);
  const std::optional<state_record> quick = settled_answer(line, estimate.record);
  return quick && is_warmest(line, *quick) ? finding{quick} : scan_isobar(line, estimate.rho);
}

}  // namespace

status_code solve_on_isobar(const isobar_residual& f, state_record& r) {
  stretch line{f.line()};
  const bool subcritical = line.p <= highest_two_phase_p;
  if (subcritical) line.side = phase::vapour;

  if (const std::optional<saturation> boiling = sat_at_p(line.p)) {
    const state_record liquid = boiling->liquid(), vapour = boiling->vapour();
    const std::optional<state_record> saturated = line.wanted.between(liquid, vapour);
    if (saturated && (subcritical || saturated->is_single_phase())) {
      r = *saturated;
      return status_code::ok;
    }
    if (subcritical && line.wanted.miss(liquid) < 0) {
      line.side = phase::liquid;
      line.tau.high = std::max(boiling->tau, line.tau.low);
      line.saturated = liquid;
    } else if (subcritical) {
      line.tau.low = boiling->tau;
      line.saturated = vapour;
    }
  } else if (is_saturation_p(line.p)) {
    return status_code::failed;
  }

  const auto [state, failure] = find_single_phase(line, f);
  if (!state) return failure;
  r = *state;
  r.p = pressure_unit * line.p;
  return status_code::ok;
}

}  // namespace kalvetra::nbs84
