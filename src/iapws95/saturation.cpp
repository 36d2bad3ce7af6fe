#include "iapws95/saturation.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "iapws95/tolerances.hpp"
#include "kvt/bounded_cache.hpp"
#include "kvt/bracket.hpp"
#include "kvt/brent_solver.hpp"
#include "kvt/errors.hpp"
#include "transport/saturated_densities.hpp"
#include "transport/saturation_equation.hpp"

namespace kalvetra::iapws95 {
namespace {

using saturation_cache = kvt::bounded_cache<double, saturation, 500>;

/// The IF97 line ends 1e-11 above the critical pressure, hence the bound.
double sat_pressure_reduced(double Tr) {
  return std::min(transport::saturation_pressure(Tr * critical_temperature) / critical_pressure,
                  1.0);
}

double sat_temperature_reduced(double pr) {
  return transport::saturation_temperature(pr * critical_pressure) / critical_temperature;
}

/// The saturated state with the auxiliary densities, from which the searches start.
saturation estimate(double Tr, double pr) {
  return {Tr, pr, transport::rho_sat_liquid(Tr), transport::rho_sat_vapour(Tr)};
}

/// The fugacity over the pressure. Z comes from the given pressure, since the 1 + δ φr_δ of a cold
/// liquid is 5e-6 and has lost half its digits. An error in δ then has no effect to first order.
double fugacity_coefficient(thermo95 phase, double pr) {
  const double Z =
      kvt::kpa_per_mpa * pr * critical_pressure / (phase.rho() * gas_constant * phase.T());
  return std::exp(phase.parts().residual.phi() + Z - 1) / Z;
}

/// K(x) = ±ln(φ'/φ''), which rises with x and is 0 on the saturation line. Beyond its limit of
/// stability a phase keeps the density that it has there, and K keeps rising.
class helmholtz_kvalue final : public kvt::real_function {
 public:
  enum class unknown { pressure, temperature };

  helmholtz_kvalue(unknown sought, const saturation& guess)
      : seeks_temperature_(sought == unknown::temperature), guess_(guess) {}

  double operator()(const double& x) override {
    return seeks_temperature_ ? std::log(fugacity_ratio(x, guess_.pr))
                              : -std::log(fugacity_ratio(guess_.Tr, x));
  }

  saturation solve() {
    saturation found = guess_;
    double& x = seeks_temperature_ ? found.Tr : found.pr;
    const auto [a, b] = saturation_bracket(x);
    x = kvt::brent_solver(*this, precision_around(x)).solve_with_values(a.x, b.x, a.f, b.f);
    found.Tr = std::max(found.Tr, triple_Tr);  // which it may have passed by rounding
    found.delta_liquid = dfind(guess_.delta_liquid, found.Tr, found.pr).delta();
    found.delta_vapour = dfind(guess_.delta_vapour, found.Tr, found.pr).delta();
    return found;
  }

 private:
  struct interval {
    kvt::sample a, b;
  };

  double fugacity_ratio(double Tr, double pr) const {
    const double liquid = fugacity_coefficient(dfind(guess_.delta_liquid, Tr, pr), pr);
    return liquid / fugacity_coefficient(dfind(guess_.delta_vapour, Tr, pr), pr);
  }

  /// Walks from x0 until K changes sign. A step is a hundredth of the way to 0 or to the critical
  /// point, whichever is nearer, so that the guesses stay on their branches.
  interval saturation_bracket(double x0) {
    constexpr int max_steps = 100;
    const kvt::sample start{x0, (*this)(x0)};
    double step = -std::copysign(0.01 * std::min(x0, 1 - x0), start.f);
    kvt::sample last = start;
    for (int i = 0; i < max_steps; ++i) {
      try {
        const kvt::sample next{last.x + step, (*this)(last.x + step)};
        if (!kvt::same_sign(next.f, start.f)) return {last, next};
        last = next;
      } catch (const kvt::convergence_error&) {
        step /= 2;
      }
    }
    throw kvt::convergence_error("helmholtz_psat");
  }

  bool seeks_temperature_;
  saturation guess_;
};

constexpr saturation critical_point{1, 1, 1, 1};

}  // namespace

saturation helmholtz_psat(double Tr) {
  static saturation_cache cache;
  if (!(Tr >= triple_Tr && Tr <= 1)) throw std::domain_error("helmholtz_psat");
  if (Tr == 1) return critical_point;
  if (const saturation* stored = cache.find(Tr)) return *stored;

  const saturation guess = estimate(Tr, sat_pressure_reduced(Tr));
  if (1 - Tr < critical_neighbourhood) return guess;
  const saturation found = helmholtz_kvalue(helmholtz_kvalue::unknown::pressure, guess).solve();
  cache.insert(Tr, found);
  return found;
}

saturation estimated_tsat(double pr) { return estimate(sat_temperature_reduced(pr), pr); }

saturation helmholtz_tsat(double pr) {
  static saturation_cache cache;
  if (!(pr >= lowest_boiling_pr && pr <= 1)) throw std::domain_error("helmholtz_tsat");
  if (pr == 1) return critical_point;
  if (const saturation* stored = cache.find(pr)) return *stored;

  const saturation guess = estimated_tsat(pr);
  if (1 - pr < critical_neighbourhood) return guess;
  const saturation found = helmholtz_kvalue(helmholtz_kvalue::unknown::temperature, guess).solve();
  cache.insert(pr, found);
  return found;
}

branch stable_branch(double Tr, double pr) {
  // The IF97 line is within 0.02 % of the true one, so it decides for all but the nearest states.
  constexpr double certain = 0.05;
  if (Tr >= 1) return branch::vapour;
  double line = Tr < triple_Tr ? lowest_boiling_pr : sat_pressure_reduced(Tr);
  if (Tr >= triple_Tr && std::abs(1 - line / pr) < certain) line = helmholtz_psat(Tr).pr;
  return pr < line ? branch::vapour : branch::liquid;
}

}  // namespace kalvetra::iapws95
