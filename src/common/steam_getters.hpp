// The getters of steam_state: how a mixture is weighted, what is refused, and which correlation
// answers. Each state class instantiates them once, next to the operations that it supplies.
#pragma once

#include <cmath>
#include <string>

#include "common/steam_state.hpp"
#include "kvt/errors.hpp"
#include "kvt/helmholtz.hpp"
#include "transport/dielectric.hpp"
#include "transport/fixed_points.hpp"
#include "transport/surface_tension.hpp"
#include "transport/transport85.hpp"

namespace kalvetra {

template <class State>
void steam_state<State>::refuse(const char* getter) {
  throw kvt::not_applicable(std::string(State::facts.name).append("::").append(getter));
}

// Validity comes first, so that a state never set throws invalid_state and not not_applicable. A
// quality of exactly 0 or 1 is a saturated phase and passes.
template <class State>
void steam_state<State>::refuse_mixture(const char* getter) const {
  self().check_valid();
  if (is_mixture()) refuse(getter);
}

/// Of any state: a mixture's phases count by their mass.
template <class State>
template <class Property>
double steam_state<State>::weighted(const Property& property) {
  self().check_valid();
  if (!is_mixture()) return self().of_phase(property);
  // With x_ = 0.25 the result is 0.75 of the liquid's value plus 0.25 of the vapour's.
  return self().of_mixture([&](auto& liquid, auto& vapour) {
    return (1 - x_) * property(liquid) + x_ * property(vapour);
  });
}

// Both refusals come before the property is evaluated, so it never runs on a mixture or at the
// critical point.
template <class State>
template <class Property>
double steam_state<State>::derivative(const char* getter, const Property& property) {
  refuse_mixture(getter);
  if (self().is_critical()) refuse(getter);
  return self().of_phase(property);
}

/// A derivative that rests on cv. No matter has a cv of 0 or less.
template <class State>
template <class Property>
double steam_state<State>::caloric(const char* getter, const Property& property) {
  // Only a formulation whose cv can change sign pays for the extra evaluation. The getter's own
  // name is passed along, so a refusal names what the caller asked for and not cv.
  if constexpr (State::facts.cv_changes_sign) {
    if (derivative(getter, [](auto& phase) { return phase.cv(); }) <= 0) refuse(getter);
  }
  return derivative(getter, property);
}

// Calling derivative() directly, and not kappa(), makes a refusal carry the name of the calling
// getter. It also has to precede v() and dpdt(): once it returns, the state is known to be one
// phase away from the critical point, so 1 / v() is a true density and not a mixture's average.
template <class State>
transport::transport_properties steam_state<State>::transport_of(const char* getter) {
  if (!transport::covers_pressure(p())) refuse(getter);
  const double kappa = derivative(getter, [](auto& phase) { return phase.kappa(); });
  return transport::transport85(T_, 1 / v(), kappa, dpdt());
}

template <class State>
double steam_state<State>::t() const {
  self().check_valid();
  return T_;
}

template <class State>
double steam_state<State>::p() const {
  self().check_valid();
  return p_;
}

template <class State>
double steam_state<State>::quality() const {
  self().check_valid();
  return x_;
}

template <class State>
double steam_state<State>::v() {
  return weighted([](auto& phase) { return phase.v(); });
}

template <class State>
double steam_state<State>::a() {
  return weighted([](auto& phase) { return phase.a(); });
}

template <class State>
double steam_state<State>::s() {
  return weighted([](auto& phase) { return phase.s(); });
}

template <class State>
double steam_state<State>::u() {
  return weighted([](auto& phase) { return phase.u(); });
}

template <class State>
double steam_state<State>::h() {
  return weighted([](auto& phase) { return phase.h(); });
}

template <class State>
double steam_state<State>::g() {
  return weighted([](auto& phase) { return phase.g(); });
}

template <class State>
double steam_state<State>::cv() {
  return caloric("cv", [](auto& phase) { return phase.cv(); });
}

template <class State>
double steam_state<State>::cp() {
  return caloric("cp", [](auto& phase) { return phase.cp(); });
}

template <class State>
double steam_state<State>::w() {
  return caloric("w", [](auto& phase) { return phase.w(); });
}

// This and the next four go through derivative() and not caloric(), so they still answer where cv
// is not above 0.
template <class State>
double steam_state<State>::alpha() {
  return derivative("alpha", [](auto& phase) { return phase.alpha(); });
}

template <class State>
double steam_state<State>::kappa() {
  return derivative("kappa", [](auto& phase) { return phase.kappa(); });
}

template <class State>
double steam_state<State>::dpdt() {
  return derivative("dpdt", [](auto& phase) { return phase.dpdt(); });
}

template <class State>
double steam_state<State>::dvdt() {
  return derivative("dvdt", [](auto& phase) { return phase.dvdt(); });
}

template <class State>
double steam_state<State>::dvdp() {
  return derivative("dvdp", [](auto& phase) { return phase.dvdp(); });
}

template <class State>
double steam_state<State>::cjtt() {
  return derivative("cjtt", [](auto& phase) { return phase.cjtt(); });
}

// Equals -cjtt / cp, and so depends on cv being positive, which cjtt does not.
template <class State>
double steam_state<State>::cjth() {
  return caloric("cjth", [](auto& phase) { return phase.cjth(); });
}

template <class State>
double steam_state<State>::mu() {
  return transport_of("mu").mu;
}

template <class State>
double steam_state<State>::kt() {
  return transport_of("kt").lambda;
}

template <class State>
double steam_state<State>::pr() {
  // transport_of() runs before cp(), so a mixture is refused as "pr". Where cv is not above 0, the
  // refusal comes from cp() and names "cp".
  return transport_of("pr").prandtl(cp());
}

template <class State>
double steam_state<State>::z() {
  // The gas constant is in kJ/(kg·K) and kJ is kPa·m³, hence the pressure in kPa. v() also does
  // the validity check for the whole expression.
  return kvt::kpa_per_mpa * p_ * v() / (State::facts.gas_constant * T_);
}

template <class State>
double steam_state<State>::st() {
  // Only mixtures are refused, so the critical point gets an answer here, unlike in the
  // derivatives.
  refuse_mixture("st");
  return transport::surface_tension(T_ / State::facts.surface_tension_tc);
}

template <class State>
double steam_state<State>::de() {
  refuse_mixture("de");
  const double epsilon = transport::dielectric_iapws97(T_, 1 / v(), State::facts.molar_mass);
  if (epsilon < 1 && T_ > transport::singular_temperature) refuse("de");
  return epsilon;
}

template <class State>
double steam_state<State>::gamma() {
  // For one phase, γ = -(v/p)(∂p/∂v)s, which equals cp / cv divided by p times the isothermal
  // compressibility. The three getters bring their own refusals with them.
  if (!is_mixture()) return cp() / cv() / (p_ * kappa());

  // The exponent of p v^γ = const over a small isentropic compression.
  const double p2 = p_ + 0.001 * p_;
  // A second state takes the compression, so that this one keeps its own pressure and quality.
  State compressed;
  compressed.at_ps(p2, s());
  // Both logarithms are negative when the volume shrinks, so the quotient is positive. If 0.1 %
  // more pressure leaves 0.9991 of the volume, it is -0.0009995 / -0.0009004, or about 1.11.
  return std::log(p_ / p2) / std::log(compressed.v() / v());
}

template <class State>
double steam_state<State>::dhv() {
  self().check_valid();
  // A negative x_ is a marker and not a quality. Such a state needs both a temperature and a
  // pressure within the limits of the saturation line.
  if (x_ < 0 && !(iapws::is_saturation_temperature(T_) && has_boiling_point(p_))) {
    refuse("dhv");
  }
  // One scratch state serves for both phases, so the vapour's enthalpy must be read before the
  // second at_tsat() replaces it.
  State phase;
  phase.at_tsat(T_, 1);
  const double h_vapour = phase.h();
  phase.at_tsat(T_, 0);
  return h_vapour - phase.h();
}

}  // namespace kalvetra
