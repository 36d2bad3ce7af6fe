// One state of water under IAPWS-95. Units: K, MPa, m³/kg, kJ/kg, Pa·s, W/(m·K), m/s.
#pragma once

#include "common/codes.hpp"
#include "iapws95/search_target.hpp"
#include "iapws95/thermo95.hpp"

namespace kalvetra::iapws95 {

enum class input_kind { tsat = 0, psat, tp, tv, th, ts, tu, pv, ph, ps, pu, hs };

/// A setter takes the state from the library's cache if it has been given the same inputs before.
/// It throws std::domain_error for a state outside the range and kvt::convergence_error for a
/// search that fails; the object is then unset. A getter throws kvt::not_applicable for a property
/// that the state does not have.
class steam95 {
 public:
  // The setters: steam95.cpp.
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

  // The getters of any state: steam95_properties.cpp.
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

 private:
  template <class Compute>
  void set(input_kind kind, double a, double b, const Compute& compute);
  void adopt(const solution& found);
  void set_on_isotherm(input_kind kind, double T, const search_target& target);
  void set_on_isobar(input_kind kind, double p, const search_target& target, double supercooling);

  void check_valid() const;
  bool is_mixture() const { return x_ > 0 && x_ < 1; }
  bool is_critical() const;
  void refuse_mixture(const char* getter) const;
  double weighted(double (thermo95::*property)());
  thermo95& phase(const char* getter);

  bool valid_ = false;
  double x_ = phase_marker::single;
  // The thermo has these too, but its pressure of a cold liquid is good only to 1e-10 MPa.
  double T_ = 0, p_ = 0;
  double delta_liquid_ = 0;  ///< only of a mixture
  thermo95 thermo_;          ///< a mixture's vapour; also the work object of the searches
};

}  // namespace kalvetra::iapws95
