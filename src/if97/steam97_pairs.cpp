// The setters of steam97 for the nine input pairs other than (T, p).
#include <algorithm>
#include <cmath>

#include "if97/backward.hpp"
#include "if97/line_search.hpp"
#include "if97/steam97.hpp"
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
/// An evaluation sets the scratch state.
///
/// Where the isentrope has left the range through its hot or its cold edge, that edge's g + T s
/// stands in for h. This joins on smoothly and rises with p too, so the search is confined to the
/// pressures at which the entropy exists without their having to be found first.
class hs_function final : public kvt::real_function {
 public:
  struct point {
    double T, excess;
  };

  hs_function(double h, double s, steam97& scratch) : h_(h), s_(s), scratch_(scratch) {}

  double operator()(const double& p) override { return at(p).excess; }

  point at(double p) {
    // Between these an entropy exists at every pressure.
    constexpr double max_cold_edge_entropy = 0.001, min_hot_edge_entropy = 6;
    if (s_ < max_cold_edge_entropy) {
      scratch_.at_tp(min_temperature, p);
      if (s_ < scratch_.s()) return beyond(scratch_);
    } else if (s_ > min_hot_edge_entropy) {
      scratch_.at_tp(max_temperature_at(p), p);
      if (s_ > scratch_.s()) return beyond(scratch_);
    }
    scratch_.at_ps(p, s_);
    return {scratch_.t(), h_ - scratch_.h()};
  }

 private:
  point beyond(steam97& edge) const { return {edge.t(), h_ - (edge.g() + edge.t() * s_)}; }

  double h_, s_;
  steam97& scratch_;
};

/// kJ/kg. The most by which the enthalpies of two regions differ at equal p and s.
constexpr double largest_step = 0.1;

/// An end of the pressures among which an isentrope is searched.
struct isentrope_end {
  double p, excess;
  bool is_answer;  ///< although the target lies beyond it, by no more than h is uncertain there
};

/// The pressure at which the entropy s goes with the enthalpy h.
double search_isentrope(double h, double s, steam97& scratch) {
  constexpr double min_pressure = 0.001;
  hs_function f(h, s, scratch);

  // h is uncertain by the tolerance of the inner search, or by the step where two regions meet.
  // That of a mixture also comes back too low, but at min_pressure that points inwards.
  const auto end_at = [&](double p, double outwards) {
    const auto [T, excess] = f.at(p);
    const double uncertainty = near_step(T, p) ? largest_step : search_tolerance * std::abs(h);
    return isentrope_end{p, excess, outwards * excess > 0 && outwards * excess <= uncertainty};
  };

  // The hot edge of the range jumps where region 5 ends, so the search keeps to one side of that.
  const isentrope_end middle = end_at(region5_max_pressure, 1);
  const bool above = middle.excess > 0 && !middle.is_answer;
  const isentrope_end lo = above ? middle : end_at(min_pressure, -1);
  const isentrope_end hi = above ? end_at(max_pressure, 1) : middle;

  // The enthalpy of steam is far nearer a straight line in ln p than in p.
  const auto pressure = [&](double ln_p) { return std::clamp(std::exp(ln_p), lo.p, hi.p); };
  const double ln_lo = std::log(lo.p), ln_hi = std::log(hi.p);
  if (lo.is_answer || hi.is_answer) return pressure(lo.is_answer ? ln_lo : ln_hi);

  kvt::function_of in_ln_p([&](double ln_p) { return f(pressure(ln_p)); });
  kvt::brent_solver solver(in_ln_p, search_budget);
  // In cold water 1e-8 kJ/kg is 1e-5 of the pressure, enough to take the liquid for a mixture.
  solver.budget.ftol = std::min(search_tolerance, 1e-12 * std::max(std::abs(h), 10.0));
  return pressure(solver.solve_with_values(ln_lo, ln_hi, lo.excess, hi.excess));
}

}  // namespace

// The state is its own scratch, so that the sums of the last candidate need not be computed again.
void steam97::at_tv(double T, double v) { set(search_isotherm(T, volume, v, *this)); }
void steam97::at_th(double T, double h) { set(search_isotherm(T, enthalpy, h, *this)); }
void steam97::at_ts(double T, double s) { set(search_isotherm(T, entropy, s, *this)); }
void steam97::at_tu(double T, double u) { set(search_isotherm(T, energy, u, *this)); }
void steam97::at_pv(double p, double v) { set(search_isobar(p, volume, v, *this)); }
void steam97::at_ph(double p, double h) { set(search_isobar(p, enthalpy, h, *this)); }
void steam97::at_ps(double p, double s) { set(search_isobar(p, entropy, s, *this)); }
void steam97::at_pu(double p, double u) { set(search_isobar(p, energy, u, *this)); }

void steam97::at_hs(double h, double s) {
  at_ps(search_isentrope(h, s, *this), s);
  // Brent's method ends on any change of sign, and no jump but a step between regions is a state.
  if (std::abs(this->h() - h) > largest_step) throw kvt::convergence_error("steam97");
}

}  // namespace kalvetra::if97
