#include "iapws95/density.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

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
  // The step that is at hand squares the error, which an outer search would otherwise see as noise.
  return delta - isotherm(delta) / isotherm.gradient(delta);
}

/// Near the critical point the walk along a branch takes such short steps that it may stop short of
/// both the pressure and the end of the branch. It then goes on from where the thermo stands.
double bracketed_density(kvt::helmholtz_function<thermo95>& isotherm, const thermo95& thermo) {
  constexpr int max_walks = 5;
  constexpr double pinned_limit = 1e-5;
  for (int walk = 0; walk < max_walks; ++walk) {
    double lo = 0, hi = 0;
    if (isotherm.density_bracket(thermo.delta(), lo, hi)) {
      if (thermo.delta() == hi) std::swap(lo, hi);  // first the end whose sums are at hand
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
double near_critical_density(branch side, double Tr, double pr, thermo95& thermo) {
  try {
    const double delta = dfind(start_density(side, Tr, pr), Tr, pr, thermo);
    constexpr double level = 1e-8;  // X at a limit of stability is less
    if (has_pressure(thermo, pr) && thermo.reduced_dpdrho() > level) return delta;
  } catch (const kvt::convergence_error&) {
    // The unstable part is too narrow for the walk to find its edge.
  }
  // The isotherm falls through δ = 1, so the side to which pr points has just one, stable root.
  thermo.set(1, 1 / Tr);
  const bool denser = pr * critical_pressure > thermo.pressure();
  return density_within(denser ? density_span{1, 1.5} : density_span{0.5, 1}, Tr, pr, thermo);
}

/// The δ between a stable and an unstable one at which the isotherm is level.
double stability_limit(double stable, double unstable, double Tr, thermo95& thermo) {
  kvt::function_of slope([&](double delta) {
    thermo.set(delta, 1 / Tr);
    return thermo.reduced_dpdrho();
  });
  return kvt::brent_solver(slope, full_precision).solve(stable, unstable);
}

}  // namespace

double dfind(double start, double Tr, double pr, thermo95& thermo) {
  constexpr double newton_min_Tr = 1.1;
  start = std::clamp(start, min_delta, max_start);
  thermo.set(start, 1 / Tr);
  kvt::helmholtz_function isotherm(pr, thermo);
  const double delta =
      Tr > newton_min_Tr ? newton_density(isotherm, start) : bracketed_density(isotherm, thermo);
  thermo.set(delta, 1 / Tr);
  return delta;
}

double branch_density(branch side, double Tr, double pr, thermo95& thermo) {
  if (ideal_gas_density(Tr, pr) < min_delta) throw std::domain_error("steam95::p");

  double delta = 1;
  if (Tr == 1 && pr == 1) {
    thermo.set(delta, 1);  // a search would be lost in the flatness of this isotherm
  } else if (Tr < triple_Tr && side == branch::liquid) {
    // A bracket that widens blindly could leap over the upper end of this branch.
    delta = density_within(cold_branch(side, Tr, thermo), Tr, pr, thermo);
  } else if (Tr < 1 && 1 - Tr < critical_neighbourhood) {
    delta = near_critical_density(side, Tr, pr, thermo);
  } else {
    delta = dfind(start_density(side, Tr, pr), Tr, pr, thermo);
  }
  if (!has_pressure(thermo, pr)) throw kvt::convergence_error("dfind");
  return delta;
}

bool has_pressure(thermo95& thermo, double pr) {
  constexpr double tolerance = 1e-10;  // of the pressure, or else of the density
  const double p = pr * critical_pressure;
  return std::abs(thermo.pressure() - p) <= tolerance * (p + thermo.rho() * thermo.dp_drho());
}

bool is_on_cold_branch(thermo95& thermo) {
  const double delta = thermo.delta();
  return thermo.reduced_dpdrho() > 0 &&
         (delta < cold_unstable_vapour ||
          (delta > cold_unstable_liquid && delta < cold_densest_liquid));
}

density_span cold_branch(branch side, double Tr, thermo95& thermo) {
  if (side == branch::vapour) {
    return {min_delta, stability_limit(cold_stable_vapour, cold_unstable_vapour, Tr, thermo)};
  }
  const double lo = stability_limit(cold_stable_liquid, cold_unstable_liquid, Tr, thermo);
  thermo.set(cold_densest_liquid, 1 / Tr);
  if (thermo.reduced_dpdrho() > 0) return {lo, cold_densest_liquid};
  return {lo, stability_limit(cold_stable_liquid, cold_densest_liquid, Tr, thermo)};
}

double density_within(density_span span, double Tr, double pr, thermo95& thermo) {
  thermo.set(span.lo, 1 / Tr);
  kvt::helmholtz_function isotherm(pr, thermo);
  const double at_lo = isotherm(span.lo);
  if (at_lo >= 0) return span.lo;
  const double at_hi = isotherm(span.hi);
  if (at_hi <= 0) return span.hi;
  const double delta = kvt::brent_solver(isotherm, precision_around(span.hi))
                           .solve_with_values(span.lo, span.hi, at_lo, at_hi);
  thermo.set(delta, 1 / Tr);
  return delta;
}

}  // namespace kalvetra::iapws95
