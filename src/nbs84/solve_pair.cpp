/*
 * Turns an input pair into a full state: a lookup in a cache shared by all callers comes first,
 * then a range check, the reduction of the inputs and the choice of a solver by pair. Pairs with a
 * temperature go to the isotherm solvers. Those with a pressure first find a saturation or
 * single-phase answer through a tsolve function, whose result solve_on_isobar turns into the
 * record and status.
 */
#include "nbs84/solve_pair.hpp"

#include <tuple>

#include "kvt/bounded_cache.hpp"
#include "nbs84/pressure_pairs.hpp"
#include "nbs84/temperature_pairs.hpp"

namespace kalvetra::nbs84 {
namespace {

bool is_temperature(double T) {
  return tau_range.widened(input_slack).contains(T / temperature_unit);
}

bool is_pressure(double p) { return p_range.widened(input_slack).contains(p / pressure_unit); }

// The order of the enumerators matters: pairs before PV have a temperature as their first input,
// PV and later ones a pressure.
bool is_in_range(double a, double b, input_pair pair) {
  using enum input_pair;
  // A volume must be positive because its reciprocal serves as the density.
  if ((pair == TV || pair == PV) && b <= 0) return false;
  if (pair == TP && !is_pressure(b)) return false;
  return pair < PV ? is_temperature(a) : is_pressure(a);
}

status_code solve(double a, double b, input_pair pair, state_record& r) {
  using enum property_code;
  // HS skips the check, so that it ends as failed and not as out_of_range.
  if (pair != input_pair::HS && !is_in_range(a, b, pair)) return status_code::out_of_range;

  // Both quotients are formed, but a given pair uses only the one that suits its first input.
  const double tau = a / temperature_unit, p = a / pressure_unit;
  switch (pair) {
    case input_pair::TP: return solve_tp(tau, b / pressure_unit, r);
    case input_pair::TV: return solve_on_isotherm(tau, {V, b}, r);
    case input_pair::TH: return solve_on_isotherm(tau, {H, b}, r);
    case input_pair::TS: return solve_on_isotherm(tau, {S, b}, r);
    case input_pair::TU: return solve_on_isotherm(tau, {U, b}, r);
    case input_pair::PV: return solve_on_isobar(tsolve_pv(p, b), r);
    case input_pair::PH: return solve_on_isobar(tsolve_ph(p, b), r);
    case input_pair::PS: return solve_on_isobar(tsolve_ps(p, b), r);
    case input_pair::PU: return solve_on_isobar(tsolve_pu(p, b), r);
    case input_pair::HS: break;
  }
  return status_code::failed;
}

}  // namespace

status_code solve_pair(double a, double b, input_pair pair, state_record& r) {
  static kvt::bounded_cache<std::tuple<input_pair, double, double>, state_record, 100> state_cache;
  if (const state_record* known = state_cache.find({pair, a, b})) {
    r = *known;
    return status_code::ok;
  }
  const status_code status = solve(a, b, pair, r);
  // A failed solve may already have written to r, so only an ok result may enter the cache.
  if (status == status_code::ok) state_cache.insert({pair, a, b}, r);
  return status;
}

}  // namespace kalvetra::nbs84
