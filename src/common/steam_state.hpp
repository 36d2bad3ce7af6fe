// What steam97 and steam95 have in common: a temperature, a pressure, a quality, and the getters.
// Units: K, MPa, m³/kg, kJ/kg, Pa·s, W/(m·K), m/s.
#pragma once

#include "common/codes.hpp"
#include "transport/fixed_points.hpp"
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
  double gamma();  ///< isentropic exponent; of a phase, only where it has a cp
  double dhv();    ///< heat of vaporisation at the state's temperature

  // Not of a mixture.
  double st();  ///< surface tension, N/m
  double de();  ///< static dielectric constant; not where its equation gives less than 1

  // Neither of a mixture nor at the critical point.
  double alpha();
  double kappa();
  double dpdt();
  double dvdt();
  double dvdp();
  double cjtt();  ///< (∂h/∂p)T, m³/kg

  // Nor where cv is not above 0.
  double cv();
  double cp();
  double w();
  double cjth();  ///< (∂T/∂p)h, K/MPa

  // Nor above 1000 MPa.
  double mu();
  double kt();
  double pr();  ///< only where there is a cp

 protected:
  struct formulation_facts {
    const char* name;  ///< of the class, for messages
    double gas_constant;
    double molar_mass;          ///< g/mol
    double surface_tension_tc;  ///< the temperature at which it vanishes
    double triple_pressure;     ///< where its saturation line begins
    bool cv_changes_sign;       ///< somewhere in its range
  };

  static bool has_boiling_point(double p) {
    return p >= State::facts.triple_pressure && p <= iapws::critical_pressure;
  }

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
  template <class Property>
  double caloric(const char* getter, const Property& property);
  transport::transport_properties transport_of(const char* getter);
};

}  // namespace kalvetra
