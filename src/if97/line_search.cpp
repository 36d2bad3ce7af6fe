// Along an isobar or an isotherm a property jumps at the saturation line and steps a little from
// one region to the next. So a search places the target among the saturated phases, then among the
// boundaries, and only then looks for a root: on one stretch of one region, where the property is
// smooth and no iterate can stray.
#include "if97/line_search.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kvt/bracket.hpp"
#include "kvt/brent_solver.hpp"
#include "kvt/unroll.hpp"

namespace kalvetra::if97 {
namespace {

using enum region_code;

constexpr double tolerance = search_tolerance;
constexpr double min_search_pressure = 1e-20;

/// Measures states against the target. A residual is relative, and positive where the target lies
/// above the state's value.
struct gauge {
  const search_property& property;
  double target;
  steam97& scratch;
  double scale = std::max(std::abs(target), property.floor);

  double residual(steam97& state) const { return (target - (state.*property.getter)()) / scale; }

  double residual(const location& at) const {
    scratch.set(at);
    return residual(scratch);
  }

  /// Good until the next use of the gauge.
  steam97& phase_at(region_code region, side phase, double T, double p) const {
    scratch.set_in_region(region, phase, T, p);
    return scratch;
  }
};

// ---- The side of the saturation line ----

/// An end of a stretch.
struct end {
  double x;                                       ///< K on an isobar, MPa on an isotherm
  bool at_step = false;                           ///< the region beyond it has been ruled out
  std::optional<double> residual = std::nullopt;  ///< if it is known already
};

constexpr end step_at(double x) { return {.x = x, .at_step = true}; }

struct placement {
  side phase = side::either;                  ///< on which to search
  std::optional<end> boiling = std::nullopt;  ///< that side's saturated phase, if the line has one
  bool cold_mixture = false;  ///< the target is that of a mixture below the triple point
  std::optional<location> settled = std::nullopt;  ///< the answer, if it needs no search
};

/// Compares the target with the saturated phases that `saturate` gives. `along` is the variable
/// that the search would move.
placement place(const gauge& g, void (steam97::*saturate)(double, double), double given,
                double location::*along, bool mixtures_exist) {
  struct saturated_phase {
    location at;
    double residual;
  };
  const auto phase_of = [&](double x) {
    (g.scratch.*saturate)(given, x);
    return saturated_phase{g.scratch.where(), g.residual(g.scratch)};
  };
  const auto settled_as = [&](location at, double marker) {
    at.x = mixtures_exist ? marker : phase_marker::single;
    return placement{.settled = at};
  };
  const auto boiling = [&](const saturated_phase& phase) {
    return end{.x = phase.at.*along, .residual = phase.residual};
  };

  const saturated_phase liquid = phase_of(0);
  if (std::abs(liquid.residual) <= tolerance) return settled_as(liquid.at, phase_marker::liquid);
  if (liquid.residual < 0) return {side::liquid, boiling(liquid)};

  const saturated_phase vapour = phase_of(1);
  if (std::abs(vapour.residual) <= tolerance) return settled_as(vapour.at, phase_marker::vapour);
  if (vapour.residual > 0) return {side::vapour, boiling(vapour)};

  // In the 0.01 K below the triple point there is no mixture, but a compressed liquid may fit.
  if (!mixtures_exist) return {side::liquid, boiling(liquid), /*cold_mixture=*/true};

  location wet = vapour.at;
  if (wet.region != region3) wet.region = mixture;
  wet.x = liquid.residual / (liquid.residual - vapour.residual);
  wet.delta_liquid = liquid.at.delta;
  return {.settled = wet};
}

placement place_on_isobar(const gauge& g, double p) {
  static const double min_saturation_pressure = sat_pressure(min_temperature);
  if (p < min_saturation_pressure) return {side::vapour};
  if (p >= critical_pressure) return {};
  return place(g, &steam97::set_saturated_at_p, p, &location::T, p >= triple_pressure);
}

placement place_on_isotherm(const gauge& g, double T) {
  if (T >= critical_temperature) return {};
  return place(g, &steam97::set_saturated_at_t, T, &location::p, T >= triple_temperature);
}

/// A mixture below the triple point is within the range, but cannot be computed.
[[noreturn]] void refuse(const placement& placed) {
  if (placed.cold_mixture) throw kvt::convergence_error("steam97");
  throw std::domain_error("steam97");
}

// ---- The region ----

struct stretch {
  region_code region;
  end lo, hi;
};

/// All four properties rise with T, but for the volume of cold water. Where two regions overlap,
/// the one that owns their boundary is chosen.
stretch isobar_stretch(const gauge& g, double p, const placement& placed) {
  constexpr end coldest{min_temperature}, region2_top{region2_max_temperature};
  const bool liquid = placed.phase == side::liquid, vapour = placed.phase == side::vapour;
  const end boiling = placed.boiling.value_or(coldest);
  const auto residual = [&](region_code region, double T) {
    return g.residual(g.phase_at(region, placed.phase, T, p));
  };

  if (placed.phase == side::either || in_region3(boiling.x, p)) {
    if (!vapour && residual(region1, region1_max_temperature) <= tolerance) {
      return {region1, coldest, {region1_max_temperature}};
    }
    const double T23 = b23_temperature(p);
    if (!liquid && residual(region2, T23) >= -tolerance) return {region2, {T23}, region2_top};
    return {region3, vapour ? boiling : step_at(region1_max_temperature),
            liquid ? boiling : step_at(T23)};
  }
  if (liquid) return {region1, coldest, boiling};
  if (p <= region5_max_pressure && residual(region2, region2_top.x) > tolerance) {
    return {region5, step_at(region2_top.x), {region5_max_temperature}};
  }
  return {region2, boiling, region2_top};
}

/// All four properties of the vapour fall with p.
stretch isotherm_stretch(const gauge& g, double T, const placement& placed) {
  constexpr end vacuum{min_search_pressure};
  const end top{max_pressure_at(T)};
  if (T >= region3_max_temperature) {
    return {T > region2_max_temperature ? region5 : region2, vacuum, top};
  }
  const end boiling = placed.boiling.value_or(top);
  const bool dense = in_region3(T, boiling.x);
  if (placed.phase == side::liquid) return {dense ? region3 : region1, boiling, top};
  if (!dense) return {region2, vacuum, boiling};

  const double p23 = b23_pressure(T);
  if (g.residual(g.phase_at(region2, placed.phase, T, p23)) >= -tolerance) {
    return {region2, vacuum, {p23}};
  }
  return {region3, step_at(p23), boiling};
}

// ---- The root ----

/// The residual in T at a fixed p. An evaluation sets the gauge's scratch state.
struct tfind_function final : kvt::real_function {
  tfind_function(const gauge& measure, region_code in, side on, double pressure)
      : g(measure), region(in), phase(on), p(pressure) {}

  steam97& state_at(double T) const { return g.phase_at(region, phase, T, p); }
  double operator()(const double& T) override { return g.residual(state_at(T)); }

  const gauge& g;
  region_code region;
  side phase;
  double p;
};

/// The same in p at a fixed T.
struct pfind_function final : kvt::real_function {
  pfind_function(const gauge& measure, region_code in, side on, double temperature)
      : g(measure), region(in), phase(on), T(temperature) {}

  steam97& state_at(double p) const { return g.phase_at(region, phase, T, p); }
  double operator()(const double& p) override { return g.residual(state_at(p)); }

  const gauge& g;
  region_code region;
  side phase;
  double T;
};

/// From the backward equation's 25 mK, two passes are enough wherever cp varies slowly. Nothing if
/// the property has no such equation, or ten passes do not do it.
std::optional<location> newton_on_isobar(const tfind_function& f, const stretch& line) {
  constexpr int max_passes = 10;
  const gauge& g = f.g;
  if (!g.property.newton) return std::nullopt;
  const auto& [t1, t2, t3, slope] = *g.property.newton;

  double T = line.lo.x;
  if (line.region == region1) T = t1(f.p, g.target);
  if (line.region == region2) T = t2(f.p, g.target);
  if (line.region == region3) T = t3(f.p, g.target);

  const auto inside = [&](double t) { return std::max(line.lo.x, std::min(t, line.hi.x)); };
  for (int pass = 0; pass < max_passes; ++pass) {
    T = inside(T);
    steam97& state = f.state_at(T);
    if (state.is_critical()) break;  // which has no cp
    const double F = g.residual(state), step = F * g.scale / slope(state.cp(), T);
    if (std::abs(F) < tolerance || std::abs(step) < tolerance * T) {
      // Outside region 3 the last step is free, and leaves only rounding.
      return line.region == region3 ? state.where() : location{line.region, inside(T + step), f.p};
    }
    if (inside(T + step) == T) break;
    T += step;
  }
  return std::nullopt;
}

struct root {
  double x;
  bool in_step = false;  ///< x is a boundary, and the target lies in the step between its regions
};

enum class of_two { lower, higher };

/// Brent's method between the ends, if the target is there.
std::optional<root> find_root(kvt::real_function& f, const end& from, const end& to,
                              of_two wanted) {
  const auto sample_at = [&](const end& at) {
    return kvt::sample{at.x, at.residual ? *at.residual : f(at.x)};
  };
  kvt::sample lo = sample_at(from), hi = sample_at(to);

  if (kvt::same_sign(lo.f, hi.f) && std::min(std::abs(lo.f), std::abs(hi.f)) > tolerance) {
    const end& nearer = std::abs(lo.f) < std::abs(hi.f) ? from : to;
    if (nearer.at_step) return root{.x = nearer.x, .in_step = true};

    // v has a minimum along a cold isobar; h, u and s can turn along an isotherm of the liquid.
    const auto crossing = kvt::find_crossing(f, lo.x, hi.x, lo.f, tolerance);
    if (!crossing) return std::nullopt;
    (wanted == of_two::higher ? lo : hi) = *crossing;
  }
  return root{kvt::brent_solver(f, search_budget).solve_with_values(lo.x, hi.x, lo.f, hi.f)};
}

/// Over twenty decades of a gas, only ln p lets the tolerance be relative.
std::optional<root> find_root_in_ln_p(pfind_function& f, end from, end to) {
  const auto pressure = [top = to.x](double ln_p) { return std::min(std::exp(ln_p), top); };
  kvt::function_of in_ln_p([&](double ln_p) { return f(pressure(ln_p)); });
  from.x = std::log(from.x);
  to.x = std::log(to.x);
  std::optional<root> found = find_root(in_ln_p, from, to, of_two::lower);
  if (found) found->x = pressure(found->x);
  return found;
}

// ---- The last digits in region 3 ----

/// The point of the same isobar that has the density delta.
location along_isobar(location at, double delta) {
  constexpr int passes = 4;  // of Newton's method: p is all but linear in T at a fixed density
  region3_evaluator fluid;
  at.delta = delta;
  for (int pass = 0; pass < passes; ++pass) {
    fluid.set(delta, at.tau);
    at.T = fluid.T() + (at.p - fluid.pressure()) / fluid.dpdt();
    at.tau = critical_temperature / at.T;
  }
  return at;
}

/// The point of the same isotherm that has the density delta.
location along_isotherm(location at, double delta) {
  region3_evaluator fluid;
  fluid.set(delta, at.tau);
  at.delta = delta;
  at.p = fluid.pressure();
  return at;
}

/// Near the critical point the last digits of T and p span whole percents of the density, and a
/// search in them ends off its target. Along the same line the property is gentle in the density,
/// so the search is finished in that.
location settled_in_density(const gauge& g, location at, location (*moved)(location, double)) {
  constexpr double first_width = 1e-4;
  if (at.region != region3 || std::abs(g.residual(at)) <= tolerance) return at;

  kvt::function_of f([&](double delta) {
    at = moved(at, delta);  // each candidate starts from the one before
    return g.residual(at);
  });
  double lo = at.delta, hi = lo * (1 + first_width);
  if (!kvt::bracket(f, lo, hi, 0.5)) throw kvt::convergence_error("steam97");
  const double delta = kvt::brent_solver(f, search_budget).solve(lo, hi);
  return moved(at, delta);
}

location marked(location at, side phase) {
  at.x = marker_of(phase, at.T, at.p);
  return at;
}

}  // namespace

// Flattened, since handing the steps' results on through memory slows a (p, h) call by 7 %.
KVT_FLATTEN location search_isobar(double p, const search_property& property, double target,
                                   steam97& scratch) {
  if (!(p > 0 && p <= max_pressure)) throw std::domain_error("steam97");
  const gauge g{property, target, scratch};
  const placement placed = place_on_isobar(g, p);
  if (placed.settled) return *placed.settled;

  const stretch line = isobar_stretch(g, p, placed);
  tfind_function f(g, line.region, placed.phase, p);
  if (const std::optional<location> close = newton_on_isobar(f, line)) {
    return marked(settled_in_density(g, *close, along_isobar), placed.phase);
  }
  const std::optional<root> T = find_root(f, line.lo, line.hi, of_two::higher);
  if (!T) refuse(placed);
  const location close = f.state_at(T->x).where();
  return marked(T->in_step ? close : settled_in_density(g, close, along_isobar), placed.phase);
}

location search_isotherm(double T, const search_property& property, double target,
                         steam97& scratch) {
  if (!(T >= min_temperature && T <= region5_max_temperature)) throw std::domain_error("steam97");
  const gauge g{property, target, scratch};
  const placement placed = place_on_isotherm(g, T);
  if (placed.settled) return *placed.settled;

  const stretch line = isotherm_stretch(g, T, placed);
  pfind_function f(g, line.region, placed.phase, T);
  const std::optional<root> p = line.lo.x == min_search_pressure
                                    ? find_root_in_ln_p(f, line.lo, line.hi)
                                    : find_root(f, line.lo, line.hi, of_two::lower);
  if (!p) refuse(placed);
  const location close = f.state_at(p->x).where();
  return marked(p->in_step ? close : settled_in_density(g, close, along_isotherm), placed.phase);
}

}  // namespace kalvetra::if97
