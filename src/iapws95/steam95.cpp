// The setters of steam95: their ranges, which search each uses, and the cache of computed states.
#include "iapws95/steam95.hpp"

#include <algorithm>
#include <cmath>
#include <compare>
#include <stdexcept>

#include "iapws95/isentrope_search.hpp"
#include "iapws95/isobar_search.hpp"
#include "iapws95/isotherm_search.hpp"
#include "iapws95/saturation.hpp"
#include "kvt/bounded_cache.hpp"

namespace kalvetra::iapws95 {
namespace {

/// A setter and its two arguments.
struct state_key {
  // Part of the key because two setters can be given the same pair of numbers and mean different
  // states.
  input_kind kind;
  double a, b;

  // Compares kind, then a, then b, exactly: inputs that differ in the last bit are separate
  // entries. NaN would have no order, so set() refuses it before a key is built.
  auto operator<=>(const state_key&) const = default;
};

kvt::bounded_cache<state_key, steam95, 500> state_cache;

// A hit overwrites the whole object, valid_ included.
bool state_cache_find(steam95& state, const state_key& key) {
  const steam95* stored = state_cache.find(key);
  if (stored) state = *stored;
  return stored != nullptr;
}

void state_cache_insert(const steam95& state, const state_key& key) {
  state_cache.insert(key, state);
}

// A comparison with NaN is false, so a NaN argument fails the range checks made through this.
void require(bool in_range, const char* routine) {
  if (!in_range) throw std::domain_error(routine);
}

double checked_Tr(double T) {
  constexpr double rounding = 1e-12;  // K: -83.15 °C converts to just under 190 K
  require(T >= min_temperature - rounding && T <= max_temperature + rounding, "steam95::t");
  return T / critical_temperature;
}

double checked_pr(double p) {
  require(p > 0 && p <= max_pressure, "steam95::p");
  return p / critical_pressure;
}

}  // namespace

/// The frame of every setter. Only a state that `compute` has completed enters the cache.
template <class Compute>
void steam95::set(input_kind kind, double a, double b, const Compute& compute) {
  // Cleared first, so that an exception from the checks or from compute() leaves the state marked
  // as not set.
  valid_ = false;
  require(std::isfinite(a) && std::isfinite(b), "steam95");
  const state_key key{kind, a, b};
  if (state_cache_find(*this, key)) return;
  compute();
  // Must precede the insertion, since the stored copy hands its valid_ to every later hit.
  valid_ = true;
  state_cache_insert(*this, key);
}

/// Rounding must not carry T or p out of its range. The setter then writes the one it was given.
void steam95::adopt(const solution& found) {
  x_ = found.x;
  const double coldest = x_ >= 0 ? triple_temperature : min_temperature;
  T_ = std::clamp(found.Tr * critical_temperature, coldest, max_temperature);
  p_ = std::min(found.pr * critical_pressure, max_pressure);
  delta_liquid_ = found.delta_liquid;
  // Takes the unclamped Tr, so the phase stays exactly the one that the search found.
  thermo_.set(found.delta, 1 / found.Tr);
}

void steam95::at_tsat(double T, double x) {
  set(input_kind::tsat, T, x, [&] {
    require(is_saturation_temperature(T) && x >= 0 && x <= 1, "steam95::at_tsat");
    adopt(on_saturation_line(helmholtz_psat(T / critical_temperature), x));
    // Dividing by the critical temperature and multiplying again may change the last digit, so the
    // caller's T replaces the one from adopt().
    T_ = T;
  });
}

void steam95::at_psat(double p, double x) {
  set(input_kind::psat, p, x, [&] {
    require(has_boiling_point(p) && x >= 0 && x <= 1, "steam95::at_psat");
    adopt(on_saturation_line(helmholtz_tsat(p / critical_pressure), x));
    p_ = p;
  });
}

void steam95::at_tp(double T, double p) {
  set(input_kind::tp, T, p, [&] {
    const double Tr = checked_Tr(T), pr = checked_pr(p);
    // At 300 K and 0.1 MPa the line lies near 0.0035 MPa. Then line / pr is about 0.035, far from
    // 1, and the liquid side is chosen without solving for the saturation pressure.
    const branch side = stable_branch(Tr, pr);
    thermo_ = branch_density(side, Tr, pr);
    x_ = phase_marker::single;
    // Liquid and vapour are told apart only where both T and p have a saturated counterpart;
    // elsewhere the marker stays single.
    if (is_saturation_temperature(T) && is_saturation_pressure(p)) {
      x_ = side == branch::vapour ? phase_marker::vapour : phase_marker::liquid;
    }
    T_ = T;
    p_ = p;
  });
}

// The key holds the target's value but not its property, so each kind must go with one property.
void steam95::set_on_isotherm(input_kind kind, double T, const search_target& target) {
  set(kind, T, target.value, [&] {
    adopt(search_isotherm(checked_Tr(T), target));
    T_ = T;
  });
}

void steam95::at_tv(double T, double v) {
  // The residual of a volume is divided by the target itself, as its floor is 0, so a zero must
  // not get through.
  require(v > 0, "steam95::at_tv");
  set_on_isotherm(input_kind::tv, T, {volume, v});
}

void steam95::at_th(double T, double h) { set_on_isotherm(input_kind::th, T, {enthalpy, h}); }
void steam95::at_ts(double T, double s) { set_on_isotherm(input_kind::ts, T, {entropy, s}); }
void steam95::at_tu(double T, double u) { set_on_isotherm(input_kind::tu, T, {energy, u}); }

void steam95::set_on_isobar(input_kind kind, double p, const search_target& target,
                            double supercooling) {
  set(kind, p, target.value, [&] {
    const double pr = checked_pr(p);
    const auto found = helmholtz_tfind(coldest_Tr(pr, supercooling), hottest_Tr, pr, target);
    // An empty result means that no temperature between the two bounds was found for the target,
    // and becomes a std::domain_error.
    require(found.has_value(), "helmholtz_tfind");
    adopt(*found);
    p_ = p;
  });
}

void steam95::at_pv(double p, double v) {
  require(v > 0, "helmholtz_tfind");
  set_on_isobar(input_kind::pv, p, {volume, v}, 0);
}

void steam95::at_ph(double p, double h) {
  set_on_isobar(input_kind::ph, p, {enthalpy, h}, max_supercooling);
}

void steam95::at_ps(double p, double s) {
  set_on_isobar(input_kind::ps, p, {entropy, s}, max_supercooling);
}

void steam95::at_pu(double p, double u) {
  set_on_isobar(input_kind::pu, p, {energy, u}, max_supercooling);
}

// The isentrope search supplies only a pressure, and at_ps() then computes the state from it. That
// inner call runs set() too, so a success is cached under both ps and hs.
void steam95::at_hs(double h, double s) {
  set(input_kind::hs, h, s, [&] { at_ps(search_isentrope(h, s), s); });
}

}  // namespace kalvetra::iapws95
