#include "if97/line_search.hpp"

#include <stdexcept>

#include "kvt/bracket.hpp"
#include "kvt/brent_solver.hpp"

namespace kalvetra::if97 {
namespace {

using enum region_code;

constexpr double tolerance = search_tolerance;
constexpr double min_search_pressure = 1e-20;

/// Below it there is only vapour.
double min_saturation_pressure() {
  static const double p = sat_pressure(min_temperature);
  return p;
}

}  // namespace

class line_search::tfind_function final : public kvt::real_function {
 public:
  tfind_function(line_search& search, region_code region, double p)
      : search_(search), region_(region), p_(p) {}
  double operator()(const double& T) override { return search_.residual_at(region_, T, p_); }

 private:
  line_search& search_;
  region_code region_;
  double p_;
};

class line_search::pfind_function final : public kvt::real_function {
 public:
  pfind_function(line_search& search, region_code region, double T)
      : search_(search), region_(region), T_(T) {}
  double operator()(const double& p) override { return search_.residual_at(region_, T_, p); }

 private:
  line_search& search_;
  region_code region_;
  double T_;
};

/// Positive where the target lies above the state's value.
double line_search::residual() { return (target_ - (state_.*property_.getter)()) / scale_; }

double line_search::residual_at(region_code region, double T, double p) {
  state_.set_in_region(region, side_, T, p);
  return residual();
}

void line_search::along_isobar(double p) {
  if (!(p > 0 && p <= max_pressure)) throw std::domain_error("steam97");
  if (p < min_saturation_pressure()) {
    side_ = side::vapour;
  } else if (p < critical_pressure &&
             settle_on_saturation(&steam97::set_saturated_at_p, p, p >= triple_pressure)) {
    return;
  }

  const stretch line = isobar_stretch(p);
  if (!refine_by_newton(line, p)) {
    tfind_function f(*this, line.region, p);
    f(find_root(f, line, /*prefer_high=*/true));
  }
  if (line.region == region3) settle_density(/*at_fixed_pressure=*/true);
  state_.mark(side_);
}

void line_search::along_isotherm(double T) {
  if (!(T >= min_temperature && T <= region5_max_temperature)) throw std::domain_error("steam97");
  if (T < critical_temperature &&
      settle_on_saturation(&steam97::set_saturated_at_t, T, T >= triple_temperature)) {
    return;
  }

  const stretch line = isotherm_stretch(T);
  pfind_function f(*this, line.region, T);
  if (line.lo.x == min_search_pressure) {
    // Over twenty decades of a gas, only ln p lets the tolerance be relative.
    kvt::function_of in_ln_p([&](double ln_p) { return f(std::min(std::exp(ln_p), line.hi.x)); });
    const stretch logarithmic{
        line.region, {std::log(line.lo.x)}, {std::log(line.hi.x), line.hi.kind}};
    in_ln_p(find_root(in_ln_p, logarithmic, /*prefer_high=*/false));
  } else {
    f(find_root(f, line, /*prefer_high=*/false));
  }
  if (line.region == region3) settle_density(/*at_fixed_pressure=*/false);
  state_.mark(side_);
}

/// True if the target is that of a saturated phase or a mixture, which the state then is.
/// Otherwise it finds the target's side of the saturation line.
bool line_search::settle_on_saturation(void (steam97::*saturate)(double, double), double given,
                                       bool mixtures_exist) {
  const auto residual_of_phase = [&](double x) {
    (state_.*saturate)(given, x);
    return residual();
  };
  const auto settle_as = [&](double marker) {
    state_.x_ = mixtures_exist ? marker : phase_marker::single;
    return true;
  };
  const auto search_on = [&](side phase, double from_residual) {
    side_ = phase;
    saturation_residual_ = from_residual;
    return false;
  };

  const double liquid = residual_of_phase(0);
  if (std::abs(liquid) <= tolerance) {
    state_.regions_.vapour = state_.regions_.liquid;  // which is where a single phase is read
    return settle_as(phase_marker::liquid);
  }
  if (liquid < 0) return search_on(side::liquid, liquid);

  const double vapour = residual_of_phase(1);
  if (std::abs(vapour) <= tolerance) return settle_as(phase_marker::vapour);
  if (vapour > 0) return search_on(side::vapour, vapour);

  // In the 0.01 K below the triple point there is no mixture, but a compressed liquid may fit.
  between_phases_ = !mixtures_exist;
  if (between_phases_) return search_on(side::liquid, liquid);
  state_.set(state_.T_, state_.p_, liquid / (liquid - vapour));
  return true;
}

/// All four properties rise with T, but for the volume of cold water. Where two regions overlap,
/// the one that owns their boundary is chosen.
line_search::stretch line_search::isobar_stretch(double p) {
  constexpr end coldest{min_temperature}, region2_top{region2_max_temperature};
  const bool liquid = side_ == side::liquid, vapour = side_ == side::vapour;
  const bool boils = side_ != side::either && p >= min_saturation_pressure();
  const end boiling = boils ? end{state_.T_, end_kind::saturation} : coldest;

  if (side_ == side::either || in_region3(boiling.x, p)) {
    if (!vapour && residual_at(region1, region1_max_temperature, p) <= tolerance) {
      return {region1, coldest, {region1_max_temperature}};
    }
    const double T23 = b23_temperature(p);
    if (!liquid && residual_at(region2, T23, p) >= -tolerance) return {region2, {T23}, region2_top};
    return {region3, vapour ? boiling : end{region1_max_temperature, end_kind::step},
            liquid ? boiling : end{T23, end_kind::step}};
  }
  if (liquid) return {region1, coldest, boiling};
  if (p <= region5_max_pressure && residual_at(region2, region2_top.x, p) > tolerance) {
    return {region5, {region2_top.x, end_kind::step}, {region5_max_temperature}};
  }
  return {region2, boiling, region2_top};
}

/// All four properties of the vapour fall with p.
line_search::stretch line_search::isotherm_stretch(double T) {
  constexpr end vacuum{min_search_pressure};
  const end top{max_pressure_at(T)};
  if (T >= region3_max_temperature) {
    return {T > region2_max_temperature ? region5 : region2, vacuum, top};
  }
  const end boiling = side_ == side::either ? top : end{state_.p_, end_kind::saturation};
  const bool dense = in_region3(T, boiling.x);
  if (side_ == side::liquid) return {dense ? region3 : region1, boiling, top};
  if (!dense) return {region2, vacuum, boiling};

  const double p23 = b23_pressure(T);
  if (residual_at(region2, T, p23) >= -tolerance) return {region2, vacuum, {p23}};
  return {region3, {p23, end_kind::step}, boiling};
}

/// From the backward equation's 25 mK, two passes are enough wherever cp varies slowly. False if
/// the property has no such equation, or ten passes do not do it.
bool line_search::refine_by_newton(const stretch& line, double p) {
  constexpr int max_passes = 10;
  if (!property_.newton) return false;
  const auto& [t1, t2, t3, slope] = *property_.newton;

  double T = line.lo.x;
  if (line.region == region1) T = t1(p, target_);
  if (line.region == region2) T = t2(p, target_);
  if (line.region == region3) T = t3(p, target_);

  const auto inside = [&](double t) { return std::max(line.lo.x, std::min(t, line.hi.x)); };
  for (int pass = 0; pass < max_passes; ++pass) {
    T = inside(T);
    const double F = residual_at(line.region, T, p);
    if (state_.is_critical()) return false;  // which has no cp
    const double step = F * scale_ / slope(state_.cp(), T);
    if (std::abs(F) < tolerance || std::abs(step) < tolerance * T) {
      // Outside region 3 the last step is free, and leaves only rounding.
      if (line.region != region3) state_.set_in_region(line.region, side_, inside(T + step), p);
      return true;
    }
    if (inside(T + step) == T) return false;
    T += step;
  }
  return false;
}

/// Brent's method on the stretch. Of two roots it takes the high or the low one.
double line_search::find_root(kvt::real_function& f, const stretch& line, bool prefer_high) {
  const auto sample_at = [&](const end& at) {
    return kvt::sample{at.x, at.kind == end_kind::saturation ? saturation_residual_ : f(at.x)};
  };
  kvt::sample lo = sample_at(line.lo), hi = sample_at(line.hi);
  const bool lo_is_nearer = std::abs(lo.f) < std::abs(hi.f);

  if (kvt::same_sign(lo.f, hi.f) && std::min(std::abs(lo.f), std::abs(hi.f)) > tolerance) {
    // The target falls into the step between two regions: the boundary is as near as it gets.
    in_step_ = (lo_is_nearer ? line.lo : line.hi).kind == end_kind::step;
    if (in_step_) return lo_is_nearer ? lo.x : hi.x;

    // v has a minimum along a cold isobar; h, u and s can turn along an isotherm of the liquid.
    const auto crossing = kvt::find_crossing(f, lo.x, hi.x, lo.f, tolerance);
    if (!crossing && between_phases_) throw kvt::convergence_error("steam97");
    if (!crossing) throw std::domain_error("steam97");
    (prefer_high ? lo : hi) = *crossing;
  }
  return kvt::brent_solver(f, search_budget).solve_with_values(lo.x, hi.x, lo.f, hi.f);
}

/// Near the critical point the last digits of T and p span whole percents of the density, and a
/// search in them ends off its target. Along the same line the property is gentle in the density,
/// so the search is finished in that.
void line_search::settle_density(bool at_fixed_pressure) {
  constexpr int isochore_passes = 4;  // p is all but linear in T at a fixed density
  constexpr double first_width = 1e-4;
  if (in_step_ || std::abs(residual()) <= tolerance) return;

  region3_evaluator& fluid = state_.regions_.vapour;
  kvt::function_of f([&](double delta) {
    fluid.set(delta, fluid.tau());
    for (int pass = 0; at_fixed_pressure && pass < isochore_passes; ++pass) {
      state_.T_ = fluid.T() + (state_.p_ - fluid.pressure()) / fluid.dpdt();
      fluid.set(delta, critical_temperature / state_.T_);
    }
    if (!at_fixed_pressure) state_.p_ = fluid.pressure();
    return residual();
  });
  double lo = fluid.delta(), hi = lo * (1 + first_width);
  if (!kvt::bracket(f, lo, hi, 0.5)) throw kvt::convergence_error("steam97");
  f(kvt::brent_solver(f, search_budget).solve(lo, hi));
}

}  // namespace kalvetra::if97
