#include "iapws95/density.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "iapws95/tolerances.hpp"
#include "kvt/brent_solver.hpp"
#include "kvt/errors.hpp"
#include "kvt/helmholtz_function.hpp"
#include "transport/saturated_densities.hpp"
#include "transport/saturation_equation.hpp"

namespace kalvetra::iapws95 {
namespace {

constexpr double max_start = 5.5;

// Landmarks in δ that hold on every isotherm from 190 K to the triple point.
constexpr double cold_stable_vapour = 1e-7;
constexpr double cold_unstable_vapour = 1e-3;
constexpr double cold_unstable_liquid = 2.5;
constexpr double cold_stable_liquid = 3.2;
constexpr double cold_densest_liquid = 7;  // past the end of the branch, or past 10000 MPa

/// Well above the critical temperature the isotherm rises steadily and needs no bracket.
double newton_density(kvt::helmholtz_function<thermo95>& isotherm, double delta) {
  constexpr double tolerance = 1e-8;
  constexpr int max_evaluations = 99;
  if (!isotherm.newton(delta, tolerance, max_evaluations)) throw kvt::convergence_error("dfind");
  // The step that is at hand squares the error, and so takes it below full_precision.
  return delta - isotherm(delta) / isotherm.gradient(delta);
}

/// Near the critical point the walk along a branch takes such short steps that it may stop short of
/// both the pressure and the end of the branch. It then goes on from where it stopped.
double bracketed_density(kvt::helmholtz_function<thermo95>& isotherm) {
  constexpr int max_walks = 5;
  constexpr double pinned_limit = 1e-5;  // in δ: so narrow a miss has found the end of the branch
  for (int walk = 0; walk < max_walks; ++walk) {
    double lo = 0, hi = 0;
    if (isotherm.density_bracket(isotherm.last_delta(), lo, hi)) {
      if (isotherm.last_delta() == hi) std::swap(lo, hi);  // first the end that costs nothing
      return kvt::brent_solver(isotherm, precision_around(lo)).solve(lo, hi);
    }
    if (std::abs(lo - hi) < pinned_limit) return lo;
  }
  throw kvt::convergence_error("dfind");
}

double ideal_gas_density(double Tr, double pr) {
  return pr / Tr * (kvt::kpa_per_mpa * critical_pressure) /
         (critical_density * gas_constant * critical_temperature);
}

double start_density(branch side, double Tr, double pr) {
  constexpr double nearly_ideal_pr = 0.1;
  if (Tr < 1 && side == branch::liquid) return transport::rho_sat_liquid(Tr);
  const double ideal = ideal_gas_density(Tr, pr);
  if (Tr >= 1 || pr <= nearly_ideal_pr) return ideal;
  const double saturation_ratio =
      pr * critical_pressure / transport::saturation_pressure(Tr * critical_temperature);
  return ideal + (transport::rho_sat_vapour(Tr) - ideal) * saturation_ratio;
}

/// Just below the critical temperature the side is only known from the IF97 line, whose error is
/// larger than the overlap of the branches. Where the branch ends first, the other has the root.
thermo95 near_critical_density(branch side, double Tr, double pr) {
  try {
    thermo95 phase = dfind(start_density(side, Tr, pr), Tr, pr);
    constexpr double level = 1e-8;  // X is less where density_bracket has met a limit of stability
    if (has_pressure(phase, pr) && phase.reduced_dpdrho() > level) return phase;
  } catch (const kvt::convergence_error&) {
    // The unstable part is too narrow for the walk to find its edge.
  }
  // The isotherm falls through δ = 1, so the side to which pr points has just one, stable root.
  const bool denser = pr * critical_pressure > phase_at(1, Tr).pressure();
  return density_within(denser ? density_span{1, 1.5} : density_span{0.5, 1}, Tr, pr);
}

/// The search that suits this part of the branch. It need not end on a root.
thermo95 search_branch(branch side, double Tr, double pr) {
  if (Tr == 1 && pr == 1) return phase_at(1, 1);  // a search would be lost in so flat an isotherm
  if (Tr < triple_Tr && side == branch::liquid) {
    // A bracket that widens blindly could leap over the upper end of this branch.
    return density_within(cold_branch(side, Tr), Tr, pr);
  }
  if (Tr < 1 && 1 - Tr < critical_neighbourhood) return near_critical_density(side, Tr, pr);
  return dfind(start_density(side, Tr, pr), Tr, pr);
}

/// The δ between a stable and an unstable one at which the isotherm is level.
double stability_limit(double stable, double unstable, double Tr) {
  kvt::function_of slope([Tr, phase = thermo95()](double delta) mutable {
    phase.set(delta, 1 / Tr);
    return phase.reduced_dpdrho();
  });
  return kvt::brent_solver(slope, full_precision).solve(stable, unstable);
}

double root_within(kvt::helmholtz_function<thermo95>& isotherm, density_span span) {
  const double at_lo = isotherm(span.lo);
  if (at_lo >= 0) return span.lo;
  const double at_hi = isotherm(span.hi);
  if (at_hi <= 0) return span.hi;
  return kvt::brent_solver(isotherm, precision_around(span.hi))
      .solve_with_values(span.lo, span.hi, at_lo, at_hi);
}

}  // namespace

thermo95 dfind(double start, double Tr, double pr) {
  constexpr double newton_min_Tr = 1.1;
  start = std::clamp(start, min_delta, max_start);
  thermo95 phase = phase_at(start, Tr);
  kvt::helmholtz_function isotherm(pr, phase);
  const double delta =
      Tr > newton_min_Tr ? newton_density(isotherm, start) : bracketed_density(isotherm);
  phase.set(delta, 1 / Tr);
  return phase;
}

thermo95 branch_density(branch side, double Tr, double pr) {
  if (ideal_gas_density(Tr, pr) < min_delta) throw std::domain_error("steam95::p");
  thermo95 phase = search_branch(side, Tr, pr);
  if (!has_pressure(phase, pr)) throw kvt::convergence_error("dfind");
  return phase;
}

bool has_pressure(thermo95& phase, double pr) {
  const double p = pr * critical_pressure;
  return std::abs(phase.pressure() - p) <=
         pressure_resolution * (p + phase.rho() * phase.dp_drho());
}

bool is_on_cold_branch(thermo95& phase) {
  const double delta = phase.delta();
  return phase.reduced_dpdrho() > 0 &&
         (delta < cold_unstable_vapour ||
          (delta > cold_unstable_liquid && delta < cold_densest_liquid));
}

density_span cold_branch(branch side, double Tr) {
  if (side == branch::vapour) {
    return {min_delta, stability_limit(cold_stable_vapour, cold_unstable_vapour, Tr)};
  }
  const double lo = stability_limit(cold_stable_liquid, cold_unstable_liquid, Tr);
  if (phase_at(cold_densest_liquid, Tr).reduced_dpdrho() > 0) return {lo, cold_densest_liquid};
  return {lo, stability_limit(cold_stable_liquid, cold_densest_liquid, Tr)};
}

thermo95 density_within(density_span span, double Tr, double pr) {
  thermo95 phase = phase_at(span.lo, Tr);
  kvt::helmholtz_function isotherm(pr, phase);
  const double delta = root_within(isotherm, span);
  phase.set(delta, 1 / Tr);
  return phase;
}

}  // namespace kalvetra::iapws95
