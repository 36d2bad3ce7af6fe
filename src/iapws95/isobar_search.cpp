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
/// line can fall on the wrong side of it.
class helmholtz_pfunction final : public kvt::real_function {
 public:
  helmholtz_pfunction(double pr, const search_target& target, branch side)
      : pr_(pr), target_(target), side_(side) {}

  double operator()(const double& Tr) override { return target_.residual(phase(Tr)); }

  /// Good until the next evaluation. The last one is kept, since it is often at the root.
  thermo95& phase(double Tr) {
    if (Tr != last_Tr_) last_ = branch_density(side_, Tr, pr_);
    last_Tr_ = Tr;
    return last_;
  }

  kvt::sample at(double Tr) { return {Tr, (*this)(Tr)}; }

 private:
  double pr_;
  search_target target_;
  branch side_;
  double last_Tr_ = 0;
  thermo95 last_;
};

/// A phase just off the saturation line that lies between the line and the target, if there is one.
/// The target is then on that side for certain, as h, s and u rise with the temperature, and the
/// phase equilibrium, which costs more than all the rest of the search, need not be solved.
std::optional<placement> place_off_the_line(const search_target& target, double pr) {
  constexpr double clearance = 0.001;  // in Tr, relatively: far more than the estimate's error
  if (target.is(volume)) return std::nullopt;  // which falls in a cold liquid

  const saturation estimate = estimated_tsat(pr);
  const double marker = place(target, estimate).nearest.x;
  if (marker >= 0) return std::nullopt;

  const bool vapour = marker == phase_marker::vapour;
  const double outwards = vapour ? 1 : -1, Tr = estimate.Tr * (1 + outwards * clearance);
  thermo95 phase = branch_density(vapour ? branch::vapour : branch::liquid, Tr, pr);
  const double residual = target.residual(phase);
  if (outwards * residual >= -resolution) return std::nullopt;
  return placement{{marker, Tr, pr, phase.delta()}, residual};
}

/// Where a search begins that does not begin at the saturation line. A supercooled liquid is dear,
/// as the ends of its branch must be found first, so for a warmer target the triple point serves.
kvt::sample cold_end(helmholtz_pfunction& f, branch side, double Tr_lo) {
  if (side == branch::liquid && Tr_lo < triple_Tr) {
    const kvt::sample triple = f.at(triple_Tr);
    if (triple.f < -resolution) return triple;
  }
  return f.at(Tr_lo);
}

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

/// The phase near the given one that has this pressure and target.
///
/// Next to the critical point the last digit of the temperature moves the density by far more than
/// its own last digit, so a search in T alone cannot meet the target. In δ and τ together nothing
/// is singular there, and Newton's method converges at once.
thermo95 settled(const search_target& target, double pr, thermo95 phase) {
  constexpr int max_steps = 20;
  constexpr double nudge = 1e-7;
  for (int i = 0; i < max_steps; ++i) {
    const double f = target.residual(phase);
    if (std::abs(f) <= resolution && has_pressure(phase, pr)) return phase;

    // The slopes are by ln δ and ln τ.
    const double delta = phase.delta(), tau = phase.tau();
    const double p = phase.pressure() - pr * critical_pressure;
    const double p_d = phase.rho() * phase.dp_drho(), p_t = -phase.T() * phase.dpdt();
    phase.set(delta * (1 + nudge), tau);
    const double f_d = (target.residual(phase) - f) / nudge;
    phase.set(delta, tau * (1 + nudge));
    const double f_t = (target.residual(phase) - f) / nudge;

    const double determinant = p_d * f_t - p_t * f_d;
    phase.set(delta * (1 - (p * f_t - p_t * f) / determinant),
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
                                        const search_target& target) {
  double marker = phase_marker::single;
  kvt::sample boiling{};  // the end of the search that is at the saturation line, or next to it
  if (pr >= lowest_boiling_pr && pr < 1) {
    const std::optional<placement> certain = place_off_the_line(target, pr);
    const placement placed = certain ? *certain : place(target, helmholtz_tsat(pr));
    if (placed.is_settled()) return placed.nearest;
    marker = placed.nearest.x;
    boiling = {placed.nearest.Tr, placed.residual};
  }

  const branch side =
      marker == phase_marker::vapour || pr < lowest_boiling_pr ? branch::vapour : branch::liquid;
  helmholtz_pfunction f(pr, target, side);
  const kvt::sample cold = marker == phase_marker::vapour ? boiling : cold_end(f, side, Tr_lo);
  const kvt::sample hot = marker == phase_marker::liquid ? boiling : f.at(Tr_hi);

  // Each property rises with the temperature, except the volume of a cold liquid.
  const auto Tr = find_root(f, cold, hot, side == branch::liquid && target.is(volume));
  if (!Tr) return std::nullopt;
  const thermo95 phase = settled(target, pr, f.phase(*Tr));
  return solution{marker, 1 / phase.tau(), pr, phase.delta()};
}

}  // namespace kalvetra::iapws95
