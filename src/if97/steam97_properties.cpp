// The getters of steam97: which evaluator answers for a state, and what is refused.
#include <cmath>

#include "if97/steam97.hpp"
#include "kvt/errors.hpp"
#include "transport/dielectric.hpp"
#include "transport/surface_tension.hpp"
#include "transport/transport85.hpp"

namespace kalvetra::if97 {
namespace {

transport::transport_properties transport_of(steam97& state) {
  return transport::transport85(state.t(), 1 / state.v(), state.kappa(), state.dpdt());
}

}  // namespace

void steam97::check_valid() const {
  if (region_ == region_code::not_set) throw kvt::invalid_state("steam97");
}

bool steam97::is_critical() const {
  constexpr double nearness = 1e-8;  // K and MPa
  return std::abs(T_ - critical_temperature) < nearness &&
         std::abs(p_ - critical_pressure) < nearness;
}

void steam97::refuse_mixture(const char* getter) const {
  check_valid();
  if (is_mixture()) throw kvt::not_applicable(getter);
}

void steam97::refuse_mixture_or_critical(const char* getter) const {
  refuse_mixture(getter);
  if (is_critical()) throw kvt::not_applicable(getter);
}

/// Of a single or a saturated phase.
template <class Property>
double steam97::of_phase(const Property& property) {
  check_valid();
  switch (region_) {
    case region_code::region1: return property(regions_.region1);
    case region_code::region2: return property(regions_.region2);
    case region_code::region3: return property(x_ == 0 ? regions_.liquid : regions_.vapour);
    case region_code::region5: return property(regions_.region5);
    default: throw std::domain_error("steam97");
  }
}

/// Of any state: a mixture's phases count by their mass.
template <class Property>
double steam97::weighted(const Property& property) {
  if (!is_mixture()) return of_phase(property);
  const auto mix = [&](auto& liquid, auto& vapour) {
    return (1 - x_) * property(liquid) + x_ * property(vapour);
  };
  if (region_ == region_code::region3) return mix(regions_.liquid, regions_.vapour);
  if (p_ > metastable_max_pressure) return mix(regions_.region1, regions_.region2);

  // On the saturation line this equation differs a little from that of region 2, so a mixture does
  // not tend to the saturated vapour exactly. Hosts' stored results rely on it.
  metastable_evaluator vapour;
  vapour.set(p_, T_);
  return mix(regions_.region1, vapour);
}

template <class Property>
double steam97::derivative(const Property& property) {
  refuse_mixture_or_critical("steam95");
  return of_phase(property);
}

double steam97::t() const {
  check_valid();
  return T_;
}

double steam97::p() const {
  check_valid();
  return p_;
}

double steam97::quality() const {
  check_valid();
  return x_;
}

// clang-format off
double steam97::v() { return weighted([](auto& phase) { return phase.v(); }); }
double steam97::a() { return weighted([](auto& phase) { return phase.a(); }); }
double steam97::s() { return weighted([](auto& phase) { return phase.s(); }); }
double steam97::u() { return weighted([](auto& phase) { return phase.u(); }); }
double steam97::h() { return weighted([](auto& phase) { return phase.h(); }); }
double steam97::g() { return weighted([](auto& phase) { return phase.g(); }); }

double steam97::cv() { return derivative([](auto& phase) { return phase.cv(); }); }
double steam97::cp() { return derivative([](auto& phase) { return phase.cp(); }); }
double steam97::w() { return derivative([](auto& phase) { return phase.w(); }); }
double steam97::alpha() { return derivative([](auto& phase) { return phase.alpha(); }); }
double steam97::kappa() { return derivative([](auto& phase) { return phase.kappa(); }); }
double steam97::dpdt() { return derivative([](auto& phase) { return phase.dpdt(); }); }
double steam97::dvdt() { return derivative([](auto& phase) { return phase.dvdt(); }); }
double steam97::dvdp() { return derivative([](auto& phase) { return phase.dvdp(); }); }
double steam97::cjtt() { return derivative([](auto& phase) { return phase.cjtt(); }); }
double steam97::cjth() { return derivative([](auto& phase) { return phase.cjth(); }); }
// clang-format on

double steam97::z() { return kvt::kpa_per_mpa * p_ * v() / (gas_constant * T_); }

double steam97::mu() {
  refuse_mixture_or_critical("steam97::mu");
  return transport_of(*this).mu;
}

double steam97::kt() {
  refuse_mixture_or_critical("steam97::kt");
  return transport_of(*this).lambda;
}

double steam97::pr() {
  refuse_mixture_or_critical("steam97::pr");
  return transport_of(*this).prandtl(cp());
}

double steam97::st() {
  refuse_mixture("steam97::st");
  return transport::surface_tension(T_ / transport::surface_tension_tc_1976);
}

double steam97::de() {
  refuse_mixture("steam97::de");
  return transport::dielectric_iapws97(T_, 1 / v(), molar_mass);
}

double steam97::gamma() {
  if (!is_mixture()) return cp() / cv() / (p_ * kappa());

  // The exponent of p v^γ = const over a small isentropic compression.
  const double p2 = p_ + 0.001 * p_;
  steam97 compressed;
  compressed.at_ps(p2, s());
  return std::log(p_ / p2) / std::log(compressed.v() / v());
}

double steam97::dhv() {
  check_valid();
  if (x_ < 0 && !(is_saturation_temperature(T_) && is_saturation_pressure(p_))) {
    throw kvt::not_applicable("steam97::dhv");
  }
  steam97 phase;
  phase.at_tsat(T_, 1);
  const double h_vapour = phase.h();
  phase.at_tsat(T_, 0);
  return h_vapour - phase.h();
}

}  // namespace kalvetra::if97
