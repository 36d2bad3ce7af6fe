/*
 * Inverts the pressure equation of region 3 for density, at a given state or along the saturation
 * line. The two saturation functions take the missing temperature or pressure from the saturation
 * equation, then have the auxiliary densities of the phases they need refined by dfind, except
 * close to the critical point. Results come back partly as the return value and partly as the
 * state of the evaluators.
 */
#include "if97/density.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "if97/regions.hpp"
#include "kvt/brent_solver.hpp"
#include "kvt/helmholtz_function.hpp"
#include "transport/saturated_densities.hpp"

namespace kalvetra::if97 {
namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();

/// So near the critical point the isotherms are too flat to fix a density, and the auxiliary
/// equations stand as they are.
constexpr double near_critical = 1e-5;

/// The saturation line is that of Eq. 30, not the phase equilibrium of region 3.
void set_phases(double x, double theta, double pi, bool refine, region3_evaluator& vapour,
                region3_evaluator& liquid) {
  const auto set = [&](region3_evaluator& phase, double auxiliary_delta) {
    phase.set(refine ? dfind(auxiliary_delta, theta, pi, phase) : auxiliary_delta, 1 / theta);
  };
  if (x < 1) set(liquid, transport::rho_sat_liquid(theta));
  if (x > 0) set(vapour, transport::rho_sat_vapour(theta));
}

}  // namespace

double dfind(double delta0, double theta, double pi, region3_evaluator& e) {
  constexpr double min_start = 1e-8, max_start = 5.5;
  constexpr int newton_evaluations = 49;
  const double tolerance = theta <= 1.05 ? 1e-10 : 1e-8;

  // Keeps the start off zero density and within reach of the dense liquid, whatever the caller's
  // estimate.
  double delta = std::clamp(delta0, min_start, max_start);
  e.set(delta, 1 / theta);
  kvt::helmholtz_function isotherm(pi, e);
  if (isotherm.newton(delta, tolerance, newton_evaluations)) return delta;

  // Reached only if Newton's method fails: a bracket is sought from delta and closed by Brent's
  // method.
  double lo = 0, hi = 0;
  if (!isotherm.density_bracket(delta, lo, hi)) throw kvt::convergence_error("dfind");
  delta = kvt::brent_solver(isotherm, search_budget).solve(lo, hi);
  // Brent's last evaluation need not be at the root it returns, so the evaluator is set once more.
  e.set(delta, 1 / theta);
  return delta;
}

double helmholtz_tsat(double x, double pi, region3_evaluator& vapour, region3_evaluator& liquid) {
  if (pi < triple_pressure / critical_pressure || pi > 1) throw std::domain_error("helmholtz_tsat");
  const double theta =
      1 - pi <= epsilon ? 1 : sat_temperature(critical_pressure * pi) / critical_temperature;
  // The test is on pi here but on theta in helmholtz_psat, so the two stop refining at different
  // distances from the critical point.
  set_phases(x, theta, pi, 1 - pi >= near_critical, vapour, liquid);
  return theta;
}

double helmholtz_psat(double x, double theta, region3_evaluator& vapour,
                      region3_evaluator& liquid) {
  if (theta < triple_temperature / critical_temperature || theta > 1) {
    throw std::domain_error("helmholtz_psat");
  }
  // This has to precede the pressure, so that pi and both phases are computed at the same theta.
  if (1 - theta <= epsilon) theta = 1;
  // Eq. 30 overshoots the critical pressure by 3e-10 MPa.
  const double pi = std::min(sat_pressure(critical_temperature * theta) / critical_pressure, 1.0);
  set_phases(x, theta, pi, 1 - theta >= near_critical, vapour, liquid);
  return pi;
}

}  // namespace kalvetra::if97
