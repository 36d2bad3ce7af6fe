// One state of water under IAPWS-95. Units: K, MPa, m³/kg, kJ/kg, Pa·s, W/(m·K), m/s.
#pragma once

#include "common/steam_state.hpp"
#include "iapws95/search_target.hpp"
#include "iapws95/thermo95.hpp"

namespace kalvetra::iapws95 {

enum class input_kind { tsat = 0, psat, tp, tv, th, ts, tu, pv, ph, ps, pu, hs };

/// A setter takes the state from the library's cache if it has been given the same inputs before.
/// It throws std::domain_error for a state outside the range and kvt::convergence_error for a
/// search that fails; the object must then be set again before it is read.
///
/// The pressure is kept beside the thermo, whose own is good only to 1e-10 MPa in a cold liquid.
class steam95 : public steam_state<steam95> {
 public:
  void at_tsat(double T, double x);
  void at_psat(double p, double x);
  void at_tp(double T, double p);
  void at_tv(double T, double v);
  void at_th(double T, double h);
  void at_ts(double T, double s);
  void at_tu(double T, double u);
  void at_pv(double p, double v);
  void at_ph(double p, double h);
  void at_ps(double p, double s);
  void at_pu(double p, double u);
  void at_hs(double h, double s);

 private:
  friend class steam_state<steam95>;

  template <class Compute>
  void set(input_kind kind, double a, double b, const Compute& compute);
  void adopt(const solution& found);
  void set_on_isotherm(input_kind kind, double T, const search_target& target);
  void set_on_isobar(input_kind kind, double p, const search_target& target, double supercooling);

  // For the getters: steam95_properties.cpp.
  static constexpr formulation_facts facts{.name = "steam95",
                                           .gas_constant = gas_constant,
                                           .molar_mass = molar_mass,
                                           .surface_tension_tc = critical_temperature,
                                           .triple_pressure = lowest_boiling_pressure,
                                           .cv_changes_sign = true};
  void check_valid() const;
  bool is_critical() const;
  template <class Property>
  double of_phase(const Property& property);
  template <class Mix>
  double of_mixture(const Mix& mix);

  bool valid_ = false;
  double delta_liquid_ = 0;  ///< only of a mixture
  thermo95 thermo_;          ///< the phase, or a mixture's vapour
};

}  // namespace kalvetra::iapws95
