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

constexpr double supercritical_start_tau = 1.1;

/// Below this temperature and above this pressure, cp changes sign twice along an isobar.
constexpr double folded_tau = 330 / temperature_unit;
constexpr double folded_p = 700 / pressure_unit;

/// The single-phase states of the isobar among which the answer lies.
struct isobar_span {
  interval tau = tau_range.widened(search_slack);
  std::optional<state_record> saturated;  ///< the phase at one end of them
};

/// Newton's iteration on the temperature. It gives its last state, converged or not.
state_record newton_on_isobar(isobar_residual& f, double tau, interval span) {
  constexpr int max_passes = 100;
  constexpr double tau_tolerance = 1e-8;
  const target& wanted = f.wanted;
  const double tolerance = wanted.property == V   ? 1e-6 * wanted.value
                           : wanted.property == S ? 1e-6
                                                  : 1e-5;
  for (int pass = 0; pass < max_passes; ++pass) {
    const double miss = f(tau);
    const double next =
        span.nearest(tau + miss / wanted.isobaric_slope(f.record) / temperature_unit);
    if (!(std::abs(miss) > tolerance && std::abs(next - tau) > tau_tolerance)) break;
    tau = next;
  }
  return f.record;
}

/// Above the critical pressure Brent's method goes first, because the peak of cp throws Newton's
/// off. Below it, Newton's starts a little way into the phase from its saturated state.
state_record estimate(isobar_residual& f, const isobar_span& span) {
  const bool volume = f.wanted.property == V, liquid = f.side == phase::liquid;
  double tau = span.tau.low;
  if (f.side == phase::supercritical) {
    CZBrent search(f);
    if (!volume && search.solve(tau_range.low, tau_range.high)) return f.record;
    tau = supercritical_start_tau;
  } else if (span.saturated) {
    tau = span.saturated->tau() * (!volume ? 1 : liquid ? 0.9 : 1.02);
    f.rho = span.saturated->reduced_rho() * (liquid ? 1.02 : 0.9);
  } else {
    f.rho = gas_density_aux(tau, f.p);
  }
  if (volume) f.rho = 1 / f.wanted.value / density_unit;
  return newton_on_isobar(f, span.tau.nearest(tau), span.tau);
}

/// The state near r that has both inputs to rounding, by Newton's iteration on ln ρ and T at once.
/// Unlike a search on T alone it stays well conditioned at the critical point, where a hundred
/// kJ/kg lie within a few millikelvin.
std::optional<state_record> settled(const isobar_residual& f, state_record r) {
  constexpr int max_steps = 12;
  constexpr double tolerance = 1e-9;
  for (int step = 0; step < max_steps; ++step) {
    const auto [by_ln_rho, by_T] = f.wanted.slopes_at(r);
    const double miss = f.wanted.miss(r), p_miss = pressure_unit * f.p - r.p;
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
bool is_answer(const isobar_residual& f, const state_record& r) {
  return f.wanted.is_met_by(r) && has_pressure(r, f.p) && r.dpdrho > 0 &&
         tau_range.widened(2 * search_slack).contains(r.tau()) &&
         phase_densities(r.tau(), f.side).contains(r.reduced_rho());
}

/// Whether no warmer state of the isobar can have the same value.
bool is_warmest(const isobar_residual& f, const state_record& r) {
  return f.wanted.isobaric_slope(r) > 0 && (f.p < folded_p || r.tau() > folded_tau);
}

std::optional<state_record> settled_answer(const isobar_residual& f, const state_record& start) {
  const std::optional<state_record> r = settled(f, start);
  return r && is_answer(f, *r) ? r : std::nullopt;
}

std::optional<double> warmest_root(isobar_residual& f, interval tau) {
  // Even steps in 1/tau crowd the nodes into the cold liquid, where the properties turn.
  const auto node = [tau](double x) { return tau.nearest(1 / x); };
  return first_root(f, 1 / tau.high, 1 / tau.low, node, f.wanted.resolution());
}

/// Goes through the span from its warm end.
status_code scan_isobar(isobar_residual& f, const isobar_span& span, state_record& r) {
  const std::optional<double> tau = warmest_root(f, span.tau);
  std::optional<state_record> found;
  if (tau) {
    f(*tau);
    found = is_answer(f, f.record) ? f.record : settled_answer(f, f.record);
  } else if (span.saturated &&
             kvt::opposite_sign(f(span.tau.high), f.wanted.miss(*span.saturated))) {
    // The power law parts the saturated phase from the equation's state at the same temperature
    // and pressure, and the value lies between them.
    found = settled_answer(f, *span.saturated);
  } else {
    return status_code::out_of_range;
  }
  if (!found) return status_code::failed;
  r = *found;
  return status_code::ok;
}

status_code solve_single_phase(isobar_residual& f, const isobar_span& span, state_record& r) {
  const std::optional<state_record> quick = settled_answer(f, estimate(f, span));
  if (!quick || !is_warmest(f, *quick)) return scan_isobar(f, span, r);
  r = *quick;
  return status_code::ok;
}

}  // namespace

status_code solve_on_isobar(isobar_residual&& f, state_record& r) {
  const bool subcritical = f.p <= highest_two_phase_p;
  f.side = subcritical ? phase::vapour : phase::supercritical;
  isobar_span span;

  if (const std::optional<saturation> line = sat_at_p(f.p)) {
    const state_record liquid = line->liquid(), vapour = line->vapour();
    const std::optional<state_record> saturated = f.wanted.between(liquid, vapour);
    if (saturated && (subcritical || saturated->is_single_phase())) {
      r = *saturated;
      return status_code::ok;
    }
    if (subcritical && f.wanted.miss(liquid) < 0) {
      f.side = phase::liquid;
      span = {{span.tau.low, std::max(line->tau, span.tau.low)}, liquid};
    } else if (subcritical) {
      span = {{line->tau, span.tau.high}, vapour};
    }
  } else if (is_saturation_p(f.p)) {
    return status_code::failed;
  }

  const status_code status = solve_single_phase(f, span, r);
  r.p = pressure_unit * f.p;
  return status;
}

}  // namespace kalvetra::nbs84
