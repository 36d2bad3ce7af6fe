#include "iapws95/isobar_search.hpp"

#include <algorithm>
#include <cmath>

#include "iapws95/ice.hpp"
#include "kvt/bracket.hpp"
#include "kvt/brent_solver.hpp"
#include "kvt/errors.hpp"

namespace kalvetra::iapws95 {
namespace {

/// The target's residual at Tr. It keeps to one branch, so that no iterate next to the saturation
/// line can fall on the wrong side of it. An evaluation leaves the thermo at that state.
class helmholtz_pfunction final : public kvt::real_function {
 public:
  helmholtz_pfunction(double pr, const search_target& target, branch side, thermo95& thermo)
      : pr_(pr), target_(target), side_(side), thermo_(thermo) {}

  double operator()(const double& Tr) override {
    branch_density(side_, Tr, pr_, thermo_);
    return target_.residual(thermo_);
  }

  kvt::sample at(double Tr) { return {Tr, (*this)(Tr)}; }

 private:
  double pr_;
  search_target target_;
  branch side_;
  thermo95& thermo_;
};

/// The Tr between two ends at which f vanishes, if it does.
std::optional<double> find_root(helmholtz_pfunction& f, kvt::sample cold, const kvt::sample& hot,
                                bool falls_at_first) {
  if (hot.f <= resolution) {
    return hot.f >= -resolution ? std::optional(hot.x) : std::nullopt;
  }
  if (falls_at_first && cold.f >= -resolution) {
    cold = kvt::find_crossing(f, cold.x, hot.x, hot.f, resolution).value_or(cold);
  }
  if (cold.f >= 0) return cold.f <= resolution ? std::optional(cold.x) : std::nullopt;
  return kvt::brent_solver(f, full_precision).solve_with_values(cold.x, hot.x, cold.f, hot.f);
}

/// Moves the thermo from a nearby state to the one with this pressure and target.
///
/// Next to the critical point the last digit of the temperature moves the density by far more than
/// its own last digit, so a search in T alone cannot meet the target. In δ and τ together nothing
/// is singular there, and Newton's method converges at once.
void settle(const search_target& target, double pr, thermo95& thermo) {
  constexpr int max_steps = 20;
  constexpr double nudge = 1e-7;
  for (int i = 0; i < max_steps; ++i) {
    const double f = target.residual(thermo);
    if (std::abs(f) <= resolution && has_pressure(thermo, pr)) return;

    // The slopes are by ln δ and ln τ.
    const double delta = thermo.delta(), tau = thermo.tau();
    const double p = thermo.pressure() - pr * critical_pressure;
    const double p_d = thermo.rho() * thermo.dp_drho(), p_t = -thermo.T() * thermo.dpdt();
    thermo.set(delta * (1 + nudge), tau);
    const double f_d = (target.residual(thermo) - f) / nudge;
    thermo.set(delta, tau * (1 + nudge));
    const double f_t = (target.residual(thermo) - f) / nudge;

    const double determinant = p_d * f_t - p_t * f_d;
    thermo.set(delta * (1 - (p * f_t - p_t * f) / determinant),
               tau * (1 - (p_d * f - p * f_d) / determinant));
  }
  throw kvt::convergence_error("helmholtz_tfind");
}

}  // namespace

double coldest_Tr(double pr, double supercooling) {
  const double p = pr * critical_pressure;
  const double ice_line =
      p > triple_pressure ? ice::melt_temperature(p).value : ice::subl_temperature(p);
  return std::max(ice_line - supercooling, min_temperature) / critical_temperature;
}

std::optional<solution> helmholtz_tfind(double Tr_lo, double Tr_hi, double pr,
                                        const search_target& target, thermo95& thermo) {
  double marker = phase_marker::single;
  kvt::sample saturated{};
  if (pr >= triple_pr && pr < 1) {
    const placement placed = place(target, helmholtz_tsat(pr, thermo), thermo);
    if (placed.is_settled()) return placed.nearest;
    marker = placed.nearest.x;
    saturated = {placed.nearest.Tr, placed.residual};
  }

  const bool vapour = marker == phase_marker::vapour || pr < triple_pr;
  helmholtz_pfunction f(pr, target, vapour ? branch::vapour : branch::liquid, thermo);
  const kvt::sample cold = marker == phase_marker::vapour ? saturated : f.at(Tr_lo);
  const kvt::sample hot = marker == phase_marker::liquid ? saturated : f.at(Tr_hi);

  // Each property rises with the temperature, except the volume of a cold liquid.
  const auto Tr = find_root(f, cold, hot, !vapour && target.property.of == volume.of);
  if (!Tr) return std::nullopt;
  f(*Tr);
  settle(target, pr, thermo);
  return solution{marker, 1 / thermo.tau(), pr, thermo.delta()};
}

}  // namespace kalvetra::iapws95
