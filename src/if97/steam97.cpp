// The states that need no search along a line: saturated ones, and those given by T and p.
#include "if97/steam97.hpp"

#include <algorithm>
#include <stdexcept>

#include "if97/density.hpp"
#include "if97/volume3.hpp"
#include "transport/saturated_densities.hpp"

namespace kalvetra::if97 {
namespace {

/// Of a point of region 3, as the sub-regions of v(p, T) divide it.
side side_in_region3(double T, double p) {
  if (T > critical_temperature || p > critical_pressure) return side::either;
  return T <= sat_temperature(p) ? side::liquid : side::vapour;
}

/// Where the density search of region 3 starts, as ρ/ρc.
double start_delta(side phase, double T, double p) {
  // A search that ends on the saturation line may be on its other side by rounding.
  if (const side natural = side_in_region3(T, p);
      phase != side::either && natural != side::either && natural != phase) {
    const double theta = T / critical_temperature;
    return phase == side::liquid ? transport::rho_sat_liquid(theta)
                                 : transport::rho_sat_vapour(theta);
  }
  if (const auto v = v3_pt(T, p)) return 1 / (*v * critical_density);

  region1_evaluator liquid;
  region2_evaluator vapour;
  liquid.set(p, T);
  vapour.set(p, T);
  return std::max(liquid.rho(), vapour.rho()) / critical_density;
}

}  // namespace

// The marker names the phase that was computed, so the two agree even on the saturation line.
double marker_of(side phase, double T, double p) {
  if (!is_saturation_temperature(T) || !is_saturation_pressure(p)) return phase_marker::single;
  if (phase == side::either) phase = side_in_region3(T, p);
  return phase == side::liquid ? phase_marker::liquid : phase_marker::vapour;
}

// These two refuse what their twins in steam95 refuse, and deliberately with the same messages.
void steam97::at_tsat(double T, double x) {
  if (!(is_saturation_temperature(T) && x >= 0 && x <= 1)) {
    throw std::domain_error("steam95::at_tsat");
  }
  set_saturated_at_t(T, x);
}

void steam97::at_psat(double p, double x) {
  if (!(is_saturation_pressure(p) && x >= 0 && x <= 1)) throw std::domain_error("steam95::at_psat");
  set_saturated_at_p(p, x);
}

void steam97::at_tp(double T, double p) {
  const region_code region = region_of(T, p);
  side phase = region == region_code::region1 ? side::liquid : side::vapour;
  if (region == region_code::region3) phase = side_in_region3(T, p);
  set_in_region(region, phase, T, p);
  x_ = marker_of(phase, T, p);
}

/// A point of the saturation line. In region 3 its densities are the caller's to set.
void steam97::set(double T, double p, double x) {
  T_ = T;
  p_ = p;
  x_ = x;
  if (in_region3(T, p)) {
    region_ = region_code::region3;
  } else if (is_mixture()) {
    region_ = region_code::mixture;
  } else {
    region_ = x == 0 ? region_code::region1 : region_code::region2;
  }
  update();
}

void steam97::set_saturated_at_t(double T, double x) {
  set(T, sat_pressure(T), x);
  if (region_ != region_code::region3) return;
  p_ = critical_pressure *
       helmholtz_psat(x, T / critical_temperature, regions_.vapour, regions_.liquid);
}

void steam97::set_saturated_at_p(double p, double x) {
  // At the triple-point pressure Eq. 31 gives 2e-10 K less than the triple-point temperature.
  set(std::max(sat_temperature(p), p < triple_pressure ? min_temperature : triple_temperature), p,
      x);
  if (region_ != region_code::region3) return;
  T_ = critical_temperature *
       helmholtz_tsat(x, p / critical_pressure, regions_.vapour, regions_.liquid);
}

void steam97::set_in_region(region_code region, side phase, double T, double p) {
  region_ = region;
  T_ = T;
  p_ = p;
  x_ = phase_marker::single;
  if (region == region_code::region3) {
    dfind(start_delta(phase, T, p), T / critical_temperature, p / critical_pressure,
          regions_.vapour);
  }
  update();
}

void steam97::set(const location& at) {
  region_ = at.region;
  T_ = at.T;
  p_ = at.p;
  x_ = at.x;
  if (region_ == region_code::region3) {
    (x_ == 0 ? regions_.liquid : regions_.vapour).set(at.delta, at.tau);
    if (is_mixture()) regions_.liquid.set(at.delta_liquid, at.tau);
  }
  update();
}

location steam97::where() const {
  const region3_evaluator& phase = x_ == 0 ? regions_.liquid : regions_.vapour;
  return {region_, T_, p_, x_, phase.tau(), phase.delta(), regions_.liquid.delta()};
}

/// Moves the Gibbs evaluators to the state. Those of region 3 need a density.
void steam97::update() {
  const bool mixture = region_ == region_code::mixture;
  if (mixture || region_ == region_code::region1) regions_.region1.set(p_, T_);
  if (mixture || region_ == region_code::region2) regions_.region2.set(p_, T_);
  if (region_ == region_code::region5) regions_.region5.set(p_, T_);
}

}  // namespace kalvetra::if97
