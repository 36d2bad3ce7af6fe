// The answer is the first root on the way up a branch, which is what a scan finds. Newton's method
// is many times quicker and finds nearly every state, so it goes first. But h and u turn along most
// isotherms, and s along the cold ones, and it may run off or end on a later root. Its result
// stands only where it is surely the one that the scan would give.
#include "iapws95/isotherm_search.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "kvt/brent_solver.hpp"
#include "kvt/scan.hpp"

namespace kalvetra::iapws95 {
namespace {

constexpr double max_pr = max_pressure / critical_pressure;

/// An isotherm, and the target on it. All that changes is a cache, which keeps the factors in τ.
class isotherm {
 public:
  const double Tr;
  const search_target target;
  const std::optional<saturation> line;  ///< if it crosses the saturation line

  isotherm(double temperature, const search_target& wanted,
           const std::optional<saturation>& boiling)
      : Tr(temperature), target(wanted), line(boiling) {}

  /// Good until the next use of the isotherm.
  thermo95& at(double delta) const {
    cache_.set(delta, 1 / Tr);
    return cache_;
  }

  double residual(double delta) const { return target.residual(at(delta)); }

  /// The target less the property, in the property's unit.
  double shortfall(double delta) const { return target.value - (at(delta).*target.property.of)(); }

 private:
  mutable thermo95 cache_;
};

/// The single phase at delta, if that is a stable one within the range.
std::optional<solution> state_at(const isotherm& on, double delta) {
  if (!(delta >= min_delta)) return std::nullopt;
  const double pr = on.at(delta).pressure() / critical_pressure;
  if (!(pr > 0 && pr <= max_pr * (1 + pressure_rounding))) return std::nullopt;

  solution state{phase_marker::single, on.Tr, std::min(pr, max_pr), delta};
  if (on.line) {
    if (delta > on.line->delta_vapour && delta < on.line->delta_liquid) return std::nullopt;
    state.x = delta < 1 ? phase_marker::vapour : phase_marker::liquid;
  } else if (on.Tr < triple_Tr && !is_on_cold_branch(on.at(delta))) {
    return std::nullopt;
  }
  return state;
}

// ---- Newton's method ----

double newton_start(const isotherm& on, double marker) {
  constexpr double thin = 0.01, dense = 0.3;
  constexpr double thin_energy = 1000;  // kJ/kg
  if (marker == phase_marker::vapour) return 0.9 * on.line->delta_vapour;
  if (marker == phase_marker::liquid) return 1.01 * on.line->delta_liquid;
  return on.target.is(entropy) || on.target.value > thin_energy ? thin : dense;
}

/// By the analytic slope for s, by a forward difference for h and u.
double newton_step(const isotherm& on, double delta) {
  constexpr double difference = 0.001;
  const double missing = on.shortfall(delta);
  if (on.target.is(entropy)) return missing * delta / (-gas_constant * on.at(delta).reduced_dpdt());
  return missing * difference * delta / (missing - on.shortfall(delta * (1 + difference)));
}

/// A δ near some root, unless the iteration runs off.
std::optional<double> newton(const isotherm& on, double delta) {
  constexpr int max_passes = 100;
  constexpr double lowest = 1e-6;
  const double tolerance = on.target.is(entropy) ? 1e-8 : 1e-6;  // kJ/(kg·K), kJ/kg
  const double damping = on.target.is(entropy) ? 0.9 : 1;
  for (int pass = 0; pass < max_passes; ++pass) {
    if (std::abs(on.shortfall(delta)) < tolerance) return delta;
    const double next = std::max(delta + damping * newton_step(on, delta), lowest);
    if (next == delta || !std::isfinite(next)) break;
    delta = next;
  }
  return std::nullopt;
}

/// That tolerance is far wider than `resolution`, and leaves the pressure of a liquid or a thin
/// vapour with few digits. So full steps follow, for as long as each halves the shortfall. Nothing
/// if they stop short, as next to a turn of the property, where the forward difference is no slope.
std::optional<double> polished(const isotherm& on, double delta) {
  constexpr int max_steps = 64;  // more halvings than a double has digits
  for (int step = 0; step < max_steps; ++step) {
    const double missing = on.shortfall(delta), next = delta + newton_step(on, delta);
    if (!(std::abs(on.shortfall(next)) < std::abs(missing) / 2)) break;
    delta = next;
  }
  return std::abs(on.residual(delta)) <= resolution ? std::optional(delta) : std::nullopt;
}

/// The property reaches its first root from the side of the target on which the branch begins, and
/// its second from the other. A third takes a second turn, which u has only at thousands of MPa.
bool is_surely_first_root(const isotherm& on, const solution& root) {
  constexpr double one_turn_pr = 1000 / critical_pressure;
  const double thinnest = root.x == phase_marker::liquid ? on.line->delta_liquid : min_delta;
  const double at_root = on.shortfall(root.delta);
  const double just_before = on.shortfall(std::lerp(thinnest, root.delta, 0.999));
  return root.pr < one_turn_pr && kvt::same_sign(on.shortfall(thinnest), just_before - at_root);
}

std::optional<solution> first_root_by_newton(const isotherm& on, double marker) {
  const std::optional<double> rough = newton(on, newton_start(on, marker));
  const std::optional<double> delta = rough ? polished(on, *rough) : std::nullopt;
  const std::optional<solution> root = delta ? state_at(on, *delta) : std::nullopt;
  return root && is_surely_first_root(on, *root) ? root : std::nullopt;
}

// ---- The scan ----

/// The densities on a branch that are states within the range.
density_span span_of(const isotherm& on, branch side) {
  constexpr double top_pr = max_pr * (1 + pressure_rounding / 2);
  const double Tr = on.Tr;
  if (Tr >= 1) return {min_delta, branch_density(side, Tr, top_pr).delta()};
  if (on.line) {
    if (side == branch::vapour) return {min_delta, on.line->delta_vapour};
    return {on.line->delta_liquid, branch_density(side, Tr, top_pr).delta()};
  }
  const density_span stable = cold_branch(side, Tr);
  if (side == branch::vapour) return stable;
  return {density_within(stable, Tr, 0).delta(), density_within(stable, Tr, top_pr).delta()};
}

/// Brent's method in ln δ, since a vapour's first piece spans a hundred decades.
double root_between(const isotherm& on, const kvt::sample& a, const kvt::sample& b) {
  kvt::function_of f([&](double log_delta) { return on.residual(std::exp(log_delta)); });
  const double root = kvt::brent_solver(f, full_precision)
                          .solve_with_values(std::log(a.x), std::log(b.x), a.f, b.f);
  return std::clamp(std::exp(root), a.x, b.x);
}

std::optional<solution> first_root_by_scan(const isotherm& on, branch side) {
  constexpr int pieces = 24;
  const density_span span = span_of(on, side);
  kvt::function_of f([&](double delta) { return on.residual(delta); });
  const auto node = [&](int i) { return std::lerp(span.lo, span.hi, i / double{pieces}); };
  const auto found = kvt::first_enclosure(f, node, pieces, resolution);
  if (!found) return std::nullopt;
  return state_at(on, found->is_point() ? found->to.x : root_between(on, found->from, found->to));
}

/// `marker` is the target's side of the saturation line, where there is one.
std::optional<solution> single_phase(const isotherm& on, double marker) {
  if (on.target.is(volume)) return state_at(on, 1 / (critical_density * on.target.value));

  // Below the triple point, Newton's method has no start on either branch.
  if (on.Tr >= triple_Tr) {
    if (const auto found = first_root_by_newton(on, marker)) return found;
  }
  if (marker != phase_marker::liquid) {
    if (const auto found = first_root_by_scan(on, branch::vapour)) return found;
  }
  return on.Tr < 1 ? first_root_by_scan(on, branch::liquid) : std::nullopt;
}

}  // namespace

solution search_isotherm(double Tr, const search_target& target) {
  std::optional<saturation> line;
  double marker = phase_marker::single;
  if (Tr >= triple_Tr && Tr < 1) {
    line = helmholtz_psat(Tr);
    const placement placed = place(target, *line);
    if (placed.is_settled()) return placed.nearest;
    marker = placed.nearest.x;
  }
  if (const auto found = single_phase({Tr, target, line}, marker)) return *found;
  throw std::domain_error("steam95::p");
}

}  // namespace kalvetra::iapws95
