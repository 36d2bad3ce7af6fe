// The setters of steam97 for the nine input pairs other than (T, p).
#include <algorithm>
#include <cmath>

#include "if97/backward.hpp"
#include "if97/line_search.hpp"
#include "if97/steam97.hpp"
#include "kvt/bracket.hpp"
#include "kvt/brent_solver.hpp"

namespace kalvetra::if97 {
namespace {

constexpr double energy_floor = 1, entropy_floor = 0.01;

constexpr search_property volume{&steam97::v, 1e-4, std::nullopt};
constexpr search_property energy{&steam97::u, energy_floor, std::nullopt};
constexpr search_property enthalpy{
    &steam97::h, energy_floor,
    newton_aid{t1_ph, t2_ph, t3_ph, [](double cp, double /*T*/) { return cp; }}};
constexpr search_property entropy{
    &steam97::s, entropy_floor,
    newton_aid{t1_ps, t2_ps, t3_ps, [](double cp, double T) { return cp / T; }}};

/// The target enthalpy less that on the isentrope at p. It falls steadily, as (∂h/∂p)s = v.
///
/// Where the isentrope has left the range through its hot or its cold edge, that edge's g + T s
/// stands in for h. This joins on smoothly and rises with p too, so the search is confined to the
/// pressures at which the entropy exists without their having to be found first.
class hs_function final : public kvt::real_function {
 public:
  hs_function(double h, double s, steam97& state) : h_(h), s_(s), state_(state) {}

  double operator()(const double& p) override {
    // Between these an entropy exists at every pressure.
    constexpr double max_cold_edge_entropy = 0.001, min_hot_edge_entropy = 6;
    if (s_ < max_cold_edge_entropy) {
      state_.at_tp(min_temperature, p);
      if (s_ < state_.s()) return beyond_edge();
    } else if (s_ > min_hot_edge_entropy) {
      state_.at_tp(max_temperature_at(p), p);
      if (s_ > state_.s()) return beyond_edge();
    }
    state_.at_ps(p, s_);
    return h_ - state_.h();
  }

 private:
  double beyond_edge() { return h_ - (state_.g() + state_.t() * s_); }

  double h_, s_;
  steam97& state_;
};

}  // namespace

void steam97::at_tv(double T, double v) { line_search(*this, volume, v).along_isotherm(T); }
void steam97::at_th(double T, double h) { line_search(*this, enthalpy, h).along_isotherm(T); }
void steam97::at_ts(double T, double s) { line_search(*this, entropy, s).along_isotherm(T); }
void steam97::at_tu(double T, double u) { line_search(*this, energy, u).along_isotherm(T); }
void steam97::at_pv(double p, double v) { line_search(*this, volume, v).along_isobar(p); }
void steam97::at_ph(double p, double h) { line_search(*this, enthalpy, h).along_isobar(p); }
void steam97::at_ps(double p, double s) { line_search(*this, entropy, s).along_isobar(p); }
void steam97::at_pu(double p, double u) { line_search(*this, energy, u).along_isobar(p); }

void steam97::at_hs(double h, double s) {
  constexpr double min_pressure = 0.001;
  constexpr double largest_step =
      0.1;  // kJ/kg at equal p and s, between two of the formulation's equations

  // A state at an end of the interval may seem to lie beyond it: by the tolerance of the inner
  // search, or by a step where two regions meet. A mixture's h comes back too low, not too high, at
  // the lowest pressure, so it needs no more than a single phase.
  hs_function f(h, s, *this);
  const auto end_at = [&](double p, double outwards) {
    const double excess = f(p);
    const double slack = near_step(T_, p) ? largest_step : search_tolerance * std::abs(h);
    return kvt::sample{p, outwards * excess > 0 && outwards * excess <= slack ? 0 : excess};
  };

  // The hot edge of the range jumps where region 5 ends, so the search keeps to one side of that.
  const kvt::sample middle = end_at(region5_max_pressure, 1);
  const kvt::sample lo = middle.f > 0 ? middle : end_at(min_pressure, -1);
  const kvt::sample hi = middle.f > 0 ? end_at(max_pressure, 1) : middle;

  // The enthalpy of steam is far nearer a straight line in ln p than in p.
  const auto pressure = [&](double ln_p) { return std::clamp(std::exp(ln_p), lo.x, hi.x); };
  kvt::function_of in_ln_p([&](double ln_p) { return f(pressure(ln_p)); });
  kvt::brent_solver solver(in_ln_p, search_budget);
  // In cold water 1e-8 kJ/kg is 1e-5 of the pressure, enough to take the liquid for a mixture.
  solver.budget.ftol = std::min(search_tolerance, 1e-12 * std::max(std::abs(h), 10.0));
  at_ps(pressure(solver.solve_with_values(std::log(lo.x), std::log(hi.x), lo.f, hi.f)), s);
  if (std::abs(this->h() - h) > largest_step) throw kvt::convergence_error("steam97");
}

}  // namespace kalvetra::if97
