#include "iapws95/isentrope_search.hpp"

#include <algorithm>
#include <cmath>

#include "iapws95/isobar_search.hpp"
#include "kvt/bracket.hpp"
#include "kvt/brent_solver.hpp"

namespace kalvetra::iapws95 {
namespace {

/// The phase at pr that has the entropy s, or the saturated vapour of such a mixture. If there is
/// none, the nearer end of the isobar.
thermo95 nearest_phase(double pr, double s) {
  const double Tr_lo = coldest_Tr(pr, max_supercooling);
  if (const auto state = helmholtz_tfind(Tr_lo, hottest_Tr, pr, {entropy, s})) {
    return phase_at(state->delta, state->Tr);
  }
  thermo95 hottest = tp_density(hottest_Tr, pr);
  return s < hottest.s() ? tp_density(Tr_lo, pr) : hottest;
}

/// The target h less the enthalpy at (p, s). It falls with p, as dh = v dp, and so has one root.
///
/// The enthalpy is carried on from nearest_phase by dh = T ds. That is exact for a mixture. At a
/// pressure where no state has the entropy it keeps the function continuous and falling, so such
/// pressures are ruled out like any others.
class hs_function final : public kvt::real_function {
 public:
  hs_function(double h, double s) : h_(h), s_(s) {}

  double operator()(const double& p) override {
    thermo95 phase = nearest_phase(p / critical_pressure, s_);
    return h_ - (phase.h() + phase.T() * (s_ - phase.s()));
  }

  kvt::sample at(double p) { return {p, (*this)(p)}; }

 private:
  double h_, s_;
};

}  // namespace

double search_isentrope(double h, double s) {
  // The seven decades are first halved to less than one, in which h is nearly straight. An end of
  // the whole interval is evaluated only if it is still an end then.
  constexpr int halvings = 3;
  hs_function f(h, s);
  kvt::sample lo{hs_min_pressure, 0}, hi{max_pressure, 0};
  for (int i = 0; i < halvings; ++i) {
    const kvt::sample middle = f.at(std::sqrt(lo.x * hi.x));
    (middle.f > 0 ? lo : hi) = middle;
  }

  // A state at an end of the interval may lie beyond it by rounding.
  const double scale = std::max(std::abs(h), enthalpy.floor);
  for (kvt::sample* end : {&lo, &hi}) {
    if (end->x != hs_min_pressure && end->x != max_pressure) continue;
    *end = f.at(end->x);
    if (std::abs(end->f) <= resolution * scale) return end->x;
  }

  kvt::brent_budget budget = full_precision;
  budget.ftol = enthalpy_noise * scale;
  return kvt::brent_solver(f, budget).solve_with_values(lo.x, hi.x, lo.f, hi.f);
}

}  // namespace kalvetra::iapws95
