#include "nbs84/density.hpp"

#include <algorithm>
#include <cmath>

namespace kalvetra::nbs84 {
namespace {

constexpr double power_law_amplitude = 2.0679814830549814;
constexpr double power_law_exponent = 0.325;

/// The variable of the two auxiliary densities. Its exponent is not quite a third.
double aux_variable(double tau) { return std::pow(1 - tau, 0.333333); }

/// Newton's iteration on p(rho) = p, with bisection wherever a step would leave the bracket or
/// fails to halve. The pressure stays too low at the lower end and too high at the upper one, so
/// the root is on a rising part.
double bracketed_density(double rho, const isotherm& at, double p, interval bracket) {
  constexpr int max_passes = 120;  // twice the bisections that exhaust a double
  constexpr double tolerance = 1e-10;
  double last_step = highest_rho;
  for (int pass = 0; pass < max_passes; ++pass) {
    const auto [p_here, dp] = hgk_pressure(rho, at);
    (p_here < p ? bracket.low : bracket.high) = rho;
    double step = (p - p_here) / dp;
    if (!(dp > 0 && bracket.contains(rho + step) && std::abs(step) <= last_step / 2)) {
      step = (bracket.low + bracket.high) / 2 - rho;
    }
    rho += step;
    last_step = std::abs(step);
    if (last_step <= tolerance * rho) break;
  }
  return rho;
}

}  // namespace

double power_law_half_width(double tau) {
  // The law is so steep that one rounding of tau would part the critical densities.
  if (tau >= critical_tau * (1 - input_slack)) return 0;
  return power_law_amplitude * std::pow(1 - tau / critical_tau, power_law_exponent);
}

double power_law_temperature(double half_width) {
  return critical_tau * (1 - std::pow(half_width / power_law_amplitude, 1 / power_law_exponent));
}

double liquid_density_aux(double tau) {
  const double a = aux_variable(tau), a2 = a * a;
  return 1 + 1.99206 * a + 1.10123 * a2 - 0.512506 * a2 * a2 * a;
}

double vapour_density_aux(double tau) {
  const double a = aux_variable(tau), a2 = a * a;
  return std::exp(-(2.02957 * a + 2.68781 * a2 + 5.38107 * a2 * a2));
}

double hgk_density(double start, const isotherm& at, double p) {
  constexpr int max_passes = 30, escape_passes = 10;
  constexpr double analytic_critical_rho = 0.9337;  // where the last loop of the isotherms closes
  constexpr double least_slope = 0.01, damping = 1.1, longest_step = 0.3;
  const double tolerance = at.tau < 0.7 ? 1e-6 : 1e-7;
  const double lowest_rho = std::min(1e-8, gas_density_aux(at.tau, p));

  double rho = start;
  for (int pass = 1; pass <= max_passes; ++pass) {
    rho = std::min(std::max(rho, lowest_rho), highest_rho);
    const auto [p_here, dp] = hgk_pressure(rho, at);
    if (dp <= 0) {  // on a falling part: leave it towards the side of the start
      rho *= start >= analytic_critical_rho ? 1.02 : 0.98;
      if (pass <= escape_passes) continue;
    }
    if (std::abs(p - p_here) < tolerance * p || pass == max_passes) break;
    const double slope = dp < least_slope ? least_slope : damping * dp;
    rho += std::clamp((p - p_here) / slope, -longest_step, longest_step);
  }
  return rho;
}

interval phase_densities(double tau, phase side) {
  // These multiples of the auxiliary densities lie between the saturated phase and the middle
  // rising part at every temperature.
  constexpr double liquid_margin = 0.9, vapour_margin = 1.05;
  if (tau <= power_law_tau) {
    if (side == phase::vapour) return {0, vapour_margin * vapour_density_aux(tau)};
    return {liquid_margin * liquid_density_aux(tau), highest_rho};
  }
  if (tau > critical_tau || side == phase::supercritical) return {0, highest_rho};

  // Under the power law the saturation pressure is that of the vapour, which so parts the phases.
  const double rho_v = critical_rho - power_law_half_width(tau);
  return side == phase::vapour ? interval{0, rho_v} : interval{rho_v, highest_rho};
}

double phase_density(double start, const isotherm& at, double p, phase side) {
  const interval densities = phase_densities(at.tau, side);
  const double estimate = hgk_density(densities.nearest(start), at, p);
  return bracketed_density(densities.nearest(estimate), at, p, densities);
}

bool has_pressure(const state_record& r, double p) {
  constexpr double tolerance = 1e-9;
  return std::abs(r.p - pressure_unit * p) <= tolerance * (pressure_unit * p + r.rho * r.dpdrho);
}

}  // namespace kalvetra::nbs84
