#include "nbs84/saturation.hpp"

#include <algorithm>
#include <cmath>

#include "ifc67/czbrent.hpp"
#include "kvt/bounded_cache.hpp"
#include "nbs84/density.hpp"
#include "nbs84/vapour_pressure.hpp"

namespace kalvetra::nbs84 {
namespace {

using saturation_cache = kvt::bounded_cache<double, saturation, 500>;

constexpr int max_passes = 100;

saturation power_law_point(double tau, double half_width) {
  const double rho_v = critical_rho - half_width;
  return {tau, hgk_pressure(rho_v, tau).p, critical_rho + half_width, rho_v};
}

/// One pass of sat_phases, and by how much the saturation pressure exceeds line.p: dg = v dp.
double pressure_deficit(saturation& line) {
  return sat_phases(line) / (1 / line.rho_v - 1 / line.rho_l);
}

enum class unknown { pressure, temperature };

/// Takes an estimate to rounding, so that sat_at_t and sat_at_p give one and the same line, or
/// finds that it was none. Newton's iteration on both densities and the unknown at once.
std::optional<saturation> settled(saturation line, unknown free) {
  constexpr int max_steps = 8;
  constexpr double tolerance = 1e-8;  // of a step, which leaves an error of about its square
  for (int step = 0; step < max_steps; ++step) {
    const isotherm at(line.tau);
    const state_record L = hgk_state(line.rho_l, at), V = hgk_state(line.rho_v, at);
    const double p = pressure_unit * line.p;
    const auto gibbs = [p](const state_record& r) { return r.a + kj_per_mj * p / r.rho; };

    // dg = v dp - s dT in each phase. In kJ/kg, MPa and K.
    const double excess = gibbs(L) - gibbs(V);
    const double dp = free == unknown::pressure ? excess / (kj_per_mj * (V.v() - L.v())) : 0;
    const double dT = free == unknown::temperature ? excess / (L.s - V.s) : 0;
    const auto growth = [&](const state_record& r) {
      return (p + dp - r.p - r.dpdt * dT) / (r.dpdrho * r.rho);
    };
    const double liquid_growth = growth(L), vapour_growth = growth(V);

    line.tau += dT / temperature_unit;
    line.p += dp / pressure_unit;
    line.rho_l += line.rho_l * liquid_growth;
    line.rho_v += line.rho_v * vapour_growth;
    if (std::abs(liquid_growth) + std::abs(vapour_growth) + std::abs(dT) / L.t <= tolerance) {
      return line;
    }
  }
  return std::nullopt;
}

/// Newton's iteration on the pressure, from the auxiliary equation.
std::optional<saturation> solve_at_t(double tau) {
  constexpr double damped_tau = 0.997, longest_step = 0.01;
  if (tau >= critical_tau * (1 - input_slack)) tau = critical_tau;  // missed by rounding

  saturation line{tau, psat_aux(tau), 0, 0};
  if (tau > power_law_tau) {
    sat_phases(line);
    return line;
  }
  const double tolerance = tau > 0.5 ? 1e-6 : 5e-7;
  for (int pass = 0; pass < max_passes; ++pass) {
    const double deficit = pressure_deficit(line);
    const double step =
        std::clamp(tau > damped_tau ? deficit / 2 : deficit, -longest_step, longest_step);
    line.p += step;
    if (std::abs(step) < tolerance * line.p) break;
  }
  return settled(line, unknown::pressure);
}

struct line_pressures {
  double lowest, last_of_equal_gibbs, critical;
};

const line_pressures& pressures() {
  static const line_pressures ends{solve_at_t(tau_range.low).value().p,
                                   solve_at_t(power_law_tau).value().p,
                                   solve_at_t(critical_tau).value().p};
  return ends;
}

/// The pressure has an infinite slope in tau at the critical point, but is smooth in the
/// half-width. So this search runs on that, and cannot pass the critical temperature.
std::optional<saturation> solve_power_law(double p) {
  if (p >= pressures().critical * (1 - input_slack)) return solve_at_t(critical_tau);

  struct pressure_miss final : CZBrent::function {
    explicit pressure_miss(double target) : p(target) {}
    double operator()(double d) override {
      return power_law_point(power_law_temperature(d), d).p - p;
    }
    double p;
  } miss(p);
  CZBrent search(miss);
  search.xtol = 1e-13;
  if (!search.solve(0, power_law_half_width(power_law_tau))) return std::nullopt;

  saturation line = power_law_point(power_law_temperature(search.root), search.root);
  line.p = p;
  return line;
}

/// Newton's iteration on the temperature, with the slope of the auxiliary equation.
std::optional<saturation> solve_at_p(double p) {
  constexpr double tolerance = 5e-7;
  // The power law begins 19 Pa lower than this, so every pressure has a point.
  if (p > pressures().last_of_equal_gibbs) return solve_power_law(p);

  saturation line{tsat_aux(p), p, 0, 0};
  for (int pass = 0; pass < max_passes; ++pass) {
    line.tau = std::min(line.tau, power_law_tau);
    const double deficit = pressure_deficit(line);
    line.tau *= 1 - deficit / psat_aux_slope(line.tau);
    if (std::abs(deficit) <= tolerance * p) break;
  }
  return settled(line, unknown::temperature);
}

std::optional<saturation> remembered(saturation_cache& cache, double key,
                                     std::optional<saturation> (*solve)(double)) {
  if (const saturation* known = cache.find(key)) return *known;
  const std::optional<saturation> line = solve(key);
  if (line) cache.insert(key, *line);
  return line;
}

}  // namespace

state_record saturation::liquid() const {
  state_record r = hgk_state(rho_l, tau);
  // The equation's own value is p but for rounding, which in cold water is 1e-5 of it.
  if (tau <= power_law_tau) r.p = pressure_unit * p;
  return r;
}

state_record saturation::vapour() const {
  state_record r = hgk_state(rho_v, tau);
  r.p = pressure_unit * p;
  return r;
}

double sat_phases(saturation& line) {
  if (line.tau > critical_tau) return 0;
  if (line.tau > power_law_tau) {
    line = power_law_point(line.tau, power_law_half_width(line.tau));
    return 0;
  }
  const isotherm at(line.tau);
  line.rho_l = hgk_density(liquid_density_aux(line.tau), at, line.p);
  line.rho_v = hgk_density(vapour_density_aux(line.tau), at, line.p);
  return (hgk_state(line.rho_l, at).g() - hgk_state(line.rho_v, at).g()) / energy_unit;
}

bool is_saturation_tau(double tau) {
  return interval{tau_range.low, critical_tau}.widened(input_slack).contains(tau);
}

bool is_saturation_p(double p) {
  return p >= pressures().lowest * (1 - search_slack) &&
         p <= pressures().critical * (1 + input_slack);
}

bool is_saturation_input(double tau) {
  constexpr double lowest_tau = 273.15 / temperature_unit;
  constexpr double rounding = 1e-11;  // of the tau that sat_at_p gives for the pressure there
  return tau >= lowest_tau * (1 - rounding) && is_saturation_tau(tau);
}

std::optional<saturation> sat_at_t(double tau) {
  static saturation_cache cache;
  return is_saturation_tau(tau) ? remembered(cache, tau, solve_at_t) : std::nullopt;
}

std::optional<saturation> sat_at_p(double p) {
  static saturation_cache cache;
  return is_saturation_p(p) ? remembered(cache, p, solve_at_p) : std::nullopt;
}

}  // namespace kalvetra::nbs84
