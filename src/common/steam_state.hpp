// What steam97 and steam95 have in common: a temperature, a pressure, a quality, and the getters.
// Units: K, MPa, m³/kg, kJ/kg, Pa·s, W/(m·K), m/s.
#pragma once

#include "common/codes.hpp"
#include "transport/transport85.hpp"

namespace kalvetra {

/// A getter throws kvt::not_applicable for a property that the state does not have.
///
/// State derives from this class, adds the setters, and supplies to steam_getters.hpp:
///
///   check_valid()                 throws kvt::invalid_state unless a setter has completed
///   is_critical()
///   of_phase(property)            property(evaluator) of a single or a saturated phase
///   of_mixture(mix)               mix(liquid evaluator, vapour evaluator)
///   facts                         a formulation_facts
template <class State>
class steam_state {
 public:
  // Of any state.
  double t() const;
  double p() const;
  double quality() const;  ///< or the phase_marker
  double v();
  double z();
  double a();
  double s();
  double u();
  double h();
  double g();
  double gamma();  ///< isentropic exponent
  double dhv();    ///< heat of vaporisation at the state's temperature

  // Not of a mixture.
  double st();  ///< surface tension, N/m
  double de();  ///< static dielectric constant

  // Neither of a mixture nor at the critical point.
  double cv();
  double cp();
  double w();
  double alpha();
  double kappa();
  double dpdt();
  double dvdt();
  double dvdp();
  double cjtt();  ///< (∂h/∂p)T, m³/kg
  double cjth();  ///< (∂T/∂p)h, K/MPa
  double mu();
  double kt();
  double pr();

 protected:
  struct formulation_facts {
    const char* name;  ///< of the class, for messages
    double gas_constant;
    double molar_mass;          ///< g/mol
    double surface_tension_tc;  ///< the temperature at which it vanishes
  };

  bool is_mixture() const { return x_ > 0 && x_ < 1; }

  double x_ = phase_marker::single;
  double T_ = 0, p_ = 0;

 private:
  State& self() { return static_cast<State&>(*this); }
  const State& self() const { return static_cast<const State&>(*this); }

  [[noreturn]] static void refuse(const char* getter);
  void refuse_mixture(const char* getter) const;
  template <class Property>
  double weighted(const Property& property);
  template <class Property>
  double derivative(const char* getter, const Property& property);
  transport::transport_properties transport_of(const char* getter);
};

}  // namespace kalvetra
