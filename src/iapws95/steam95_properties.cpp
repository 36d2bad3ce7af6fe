// The getters of steam95: how a mixture is weighted, and what is refused.
#include <algorithm>
#include <cmath>

#include "iapws95/steam95.hpp"
#include "kvt/errors.hpp"
#include "transport/dielectric.hpp"
#include "transport/surface_tension.hpp"
#include "transport/transport85.hpp"

namespace kalvetra::iapws95 {
namespace {

transport::transport_properties transport_of(thermo95& phase) {
  return transport::transport85(phase.T(), phase.rho(), phase.kappa(), phase.dpdt());
}

}  // namespace

void steam95::check_valid() const {
  if (!valid_) throw kvt::invalid_state("steam95");
}

bool steam95::is_critical() const {
  constexpr double nearness = 1e-8;
  return std::abs(T_ / critical_temperature - 1) < nearness &&
         std::abs(p_ / critical_pressure - 1) < nearness;
}

void steam95::refuse_mixture(const char* getter) const {
  check_valid();
  if (is_mixture()) throw kvt::not_applicable(getter);
}

/// The one phase of a state that has derivatives.
thermo95& steam95::phase(const char* getter) {
  refuse_mixture(getter);
  if (is_critical()) throw kvt::not_applicable(getter);
  return thermo_;
}

/// Of any state: a mixture's phases count by their mass.
double steam95::weighted(double (thermo95::*property)()) {
  check_valid();
  if (!is_mixture()) return (thermo_.*property)();
  thermo95 liquid = thermo_;
  liquid.set(delta_liquid_, thermo_.tau());
  return (1 - x_) * (liquid.*property)() + x_ * (thermo_.*property)();
}

double steam95::t() const {
  check_valid();
  return T_;
}

double steam95::p() const {
  check_valid();
  return p_;
}

double steam95::quality() const {
  check_valid();
  return x_;
}

double steam95::v() { return weighted(&thermo95::v); }
double steam95::a() { return weighted(&thermo95::a); }
double steam95::s() { return weighted(&thermo95::s); }
double steam95::u() { return weighted(&thermo95::u); }
double steam95::h() { return weighted(&thermo95::h); }
double steam95::g() { return weighted(&thermo95::g); }
double steam95::z() { return kvt::kpa_per_mpa * p_ * v() / (gas_constant * T_); }

double steam95::cv() { return phase("steam95::cv").cv(); }
double steam95::cp() { return phase("steam95::cp").cp(); }
double steam95::w() { return phase("steam95::w").w(); }
double steam95::alpha() { return phase("steam95::alpha").alpha(); }
double steam95::kappa() { return phase("steam95::kappa").kappa(); }
double steam95::dpdt() { return phase("steam95::dpdt").dpdt(); }
double steam95::dvdt() { return phase("steam95::dvdt").dvdt(); }
double steam95::dvdp() { return phase("steam95::dvdp").dvdp(); }
double steam95::cjtt() { return phase("steam95::cjtt").cjtt(); }
double steam95::cjth() { return phase("steam95::cjth").cjth(); }
double steam95::mu() { return transport_of(phase("steam95::mu")).mu; }
double steam95::kt() { return transport_of(phase("steam95::kt")).lambda; }
double steam95::pr() { return transport_of(phase("steam95::pr")).prandtl(cp()); }

double steam95::st() {
  refuse_mixture("steam95::st");
  return transport::surface_tension(T_ / critical_temperature);
}

double steam95::de() {
  refuse_mixture("steam95::de");
  return transport::dielectric_iapws97(T_, thermo_.rho(), molar_mass);
}

double steam95::gamma() {
  if (!is_mixture()) return cp() / cv() * -v() / (p_ * dvdp());

  // The exponent of p v^γ = const over a small isentropic compression.
  const double p2 = p_ + 0.001 * p_;
  steam95 compressed;
  compressed.at_ps(p2, s());
  return std::log(p_ / p2) / std::log(compressed.v() / v());
}

double steam95::dhv() {
  check_valid();
  if (x_ < 0 && !(is_saturation_temperature(T_) && is_saturation_pressure(p_))) {
    throw kvt::not_applicable("steam95::dhv");
  }
  // A temperature that was searched for may be past an end of the line by rounding.
  const double T = std::clamp(T_, triple_temperature, critical_temperature);
  steam95 saturated;
  saturated.at_tsat(T, 1);
  const double h_vapour = saturated.h();
  saturated.at_tsat(T, 0);
  return h_vapour - saturated.h();
}

}  // namespace kalvetra::iapws95
