// Newton's method finds nearly every state. But h and u turn along most isotherms, and s along the
// cold ones, so it may run off, or end on the wrong root or on a density that is no state. Then the
// branches are scanned from their thin ends.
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

/// A state at the highest pressure of its phase may come back above it by this much, relatively.
constexpr double pressure_rounding = 1e-9;

class isotherm {
 public:
  isotherm(double Tr, const search_target& target, thermo95& thermo)
      : Tr_(Tr), target_(target), thermo_(thermo) {}

  std::optional<solution> search();

 private:
  bool seeks(const search_property& property) const { return target_.property.of == property.of; }

  void move_to(double delta) { thermo_.set(delta, 1 / Tr_); }

  /// The target less the property at delta.
  double shortfall(double delta) {
    move_to(delta);
    return target_.value - (thermo_.*target_.property.of)();
  }

  std::optional<solution> state_at(double delta);
  double newton_start(double marker) const;
  double newton_step(double delta, double missing);
  std::optional<solution> newton(double delta);
  bool is_surely_first_root(const solution& found);
  density_span span_of(branch side);
  std::optional<solution> scan(branch side);
  double root_between(const kvt::sample& a, const kvt::sample& b);

  double Tr_;
  search_target target_;
  thermo95& thermo_;
  std::optional<saturation> line_;  ///< if the isotherm crosses the saturation line
};

std::optional<solution> isotherm::search() {
  double marker = phase_marker::single;
  if (Tr_ >= triple_Tr && Tr_ < 1) {
    line_ = helmholtz_psat(Tr_, thermo_);
    const placement placed = place(target_, *line_, thermo_);
    if (placed.is_settled()) return placed.nearest;
    marker = placed.nearest.x;
  }
  if (seeks(volume)) return state_at(1 / (critical_density * target_.value));

  // Below the triple point, Newton's method has no start on either branch.
  if (Tr_ >= triple_Tr) {
    const auto found = newton(newton_start(marker));
    if (found && is_surely_first_root(*found)) return found;
  }
  if (marker != phase_marker::liquid) {
    if (const auto found = scan(branch::vapour)) return found;
  }
  return Tr_ < 1 ? scan(branch::liquid) : std::nullopt;
}

/// The single phase at delta, if that is a stable one within the range.
std::optional<solution> isotherm::state_at(double delta) {
  if (!(delta >= min_delta)) return std::nullopt;
  move_to(delta);
  const double pr = thermo_.pressure() / critical_pressure;
  if (!(pr > 0 && pr <= max_pr * (1 + pressure_rounding))) return std::nullopt;

  solution state{phase_marker::single, Tr_, std::min(pr, max_pr), delta};
  if (line_) {
    if (delta > line_->delta_vapour && delta < line_->delta_liquid) return std::nullopt;
    state.x = delta < 1 ? phase_marker::vapour : phase_marker::liquid;
  } else if (Tr_ < triple_Tr && !is_on_cold_branch(thermo_)) {
    return std::nullopt;
  }
  return state;
}

double isotherm::newton_start(double marker) const {
  constexpr double thin = 0.01, dense = 0.3;
  constexpr double thin_energy = 1000;  // kJ/kg
  if (marker == phase_marker::vapour) return 0.9 * line_->delta_vapour;
  if (marker == phase_marker::liquid) return 1.01 * line_->delta_liquid;
  return seeks(entropy) || target_.value > thin_energy ? thin : dense;
}

/// With the thermo at delta: by the analytic slope for s, by a forward difference for h and u.
double isotherm::newton_step(double delta, double missing) {
  if (seeks(entropy)) return missing * delta / (-gas_constant * thermo_.reduced_dpdt());
  constexpr double difference = 0.001;
  return missing * difference * delta / (missing - shortfall(delta * (1 + difference)));
}

std::optional<solution> isotherm::newton(double delta) {
  constexpr int max_passes = 100;
  constexpr double lowest = 1e-6;
  const double tolerance = seeks(entropy) ? 1e-8 : 1e-6;  // kJ/(kg·K), kJ/kg
  const double damping = seeks(entropy) ? 0.9 : 1;

  double missing = shortfall(delta);
  for (int pass = 1; !(std::abs(missing) < tolerance); ++pass) {
    const double next = std::max(delta + damping * newton_step(delta, missing), lowest);
    if (pass == max_passes || next == delta || !std::isfinite(next)) return std::nullopt;
    delta = next;
    missing = shortfall(delta);
  }

  // The tolerance leaves the pressure of a liquid or a thin vapour with few digits. So full steps
  // follow for as long as they gain.
  while (true) {
    const double next = delta + newton_step(delta, missing);
    const double still_missing = shortfall(next);
    if (!(std::abs(still_missing) < std::abs(missing) / 2)) break;
    delta = next;
    missing = still_missing;
  }

  // Next to a turn of the property the forward difference is no slope, and they stop short.
  move_to(delta);
  return std::abs(target_.residual(thermo_)) <= resolution ? state_at(delta) : std::nullopt;
}

/// From a start where the property is nearly level, Newton's method can leap over a root. It
/// reaches the second root from the other side of the target than where the branch begins. A third
/// root takes a second turn, which u has only at thousands of MPa.
bool isotherm::is_surely_first_root(const solution& found) {
  constexpr double one_turn_pr = 1000 / critical_pressure;
  const double thinnest = found.x == phase_marker::liquid ? line_->delta_liquid : min_delta;
  const double just_before = std::lerp(thinnest, found.delta, 0.999);
  const double last_change = shortfall(just_before) - shortfall(found.delta);
  return found.pr < one_turn_pr && kvt::same_sign(shortfall(thinnest), last_change);
}

/// The densities on a branch that are states within the range.
density_span isotherm::span_of(branch side) {
  constexpr double top_pr = max_pr * (1 + pressure_rounding / 2);
  if (Tr_ >= 1) return {min_delta, branch_density(side, Tr_, top_pr, thermo_)};
  if (line_) {
    if (side == branch::vapour) return {min_delta, line_->delta_vapour};
    return {line_->delta_liquid, branch_density(side, Tr_, top_pr, thermo_)};
  }
  const density_span stable = cold_branch(side, Tr_, thermo_);
  if (side == branch::vapour) return stable;
  return {density_within(stable, Tr_, 0, thermo_), density_within(stable, Tr_, top_pr, thermo_)};
}

/// The thinnest state on a branch that has the target.
std::optional<solution> isotherm::scan(branch side) {
  constexpr int pieces = 24;
  const density_span span = span_of(side);
  kvt::function_of f([this](double delta) {
    move_to(delta);
    return target_.residual(thermo_);
  });
  const auto node = [&](int i) { return std::lerp(span.lo, span.hi, i / double{pieces}); };
  const auto found = kvt::first_enclosure(f, node, pieces, resolution);
  if (!found) return std::nullopt;
  return state_at(found->is_point() ? found->to.x : root_between(found->from, found->to));
}

/// Brent's method in ln δ, since a vapour's first piece spans a hundred decades.
double isotherm::root_between(const kvt::sample& a, const kvt::sample& b) {
  kvt::function_of f([this](double log_delta) {
    move_to(std::exp(log_delta));
    return target_.residual(thermo_);
  });
  const double root = kvt::brent_solver(f, full_precision)
                          .solve_with_values(std::log(a.x), std::log(b.x), a.f, b.f);
  return std::clamp(std::exp(root), a.x, b.x);
}

}  // namespace

solution search_isotherm(double Tr, const search_target& target, thermo95& thermo) {
  if (const auto found = isotherm(Tr, target, thermo).search()) return *found;
  throw std::domain_error("steam95::p");
}

}  // namespace kalvetra::iapws95
