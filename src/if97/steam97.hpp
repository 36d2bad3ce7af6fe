// One state of water under IAPWS-IF97. Units: K, MPa, m³/kg, kJ/kg, Pa·s, W/(m·K), m/s.
#pragma once

#include "common/codes.hpp"
#include "if97/gibbs.hpp"
#include "if97/region3.hpp"
#include "if97/regions.hpp"

namespace kalvetra::if97 {

/// A side of the saturation line.
enum class side { either, liquid, vapour };

/// A setter throws std::domain_error for a state outside the formulation and kvt::convergence_error
/// for a search that fails; the object must then be set again before it is read. A getter throws
/// kvt::not_applicable for a property that the state does not have.
class steam97 {
 public:
  // The direct setters: steam97.cpp.
  void at_tsat(double T, double x);
  void at_psat(double p, double x);
  void at_tp(double T, double p);

  // The setters that search: steam97_pairs.cpp.
  void at_tv(double T, double v);
  void at_th(double T, double h);
  void at_ts(double T, double s);
  void at_tu(double T, double u);
  void at_pv(double p, double v);
  void at_ph(double p, double h);
  void at_ps(double p, double s);
  void at_pu(double p, double u);
  void at_hs(double h, double s);

  // The getters of any state: steam97_properties.cpp.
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
  friend class line_search;

  /// The evaluators that the region code calls for stand at the state; the others are stale.
  struct region_set {
    region1_evaluator region1;
    region2_evaluator region2;
    region5_evaluator region5;
    region3_evaluator vapour;  ///< also any single phase of region 3
    region3_evaluator liquid;
  };

  // These check no range.
  void set(double T, double p, double x);
  void set_saturated_at_t(double T, double x);
  void set_saturated_at_p(double p, double x);
  void set_in_region(region_code region, side phase, double T, double p);
  void mark(side phase);
  void update();

  void check_valid() const;
  bool is_mixture() const { return x_ > 0 && x_ < 1; }
  bool is_critical() const;
  void refuse_mixture(const char* getter) const;
  void refuse_mixture_or_critical(const char* getter) const;

  template <class Property>
  double of_phase(const Property& property);
  template <class Property>
  double weighted(const Property& property);
  template <class Property>
  double derivative(const Property& property);

  region_code region_ = region_code::not_set;
  double x_ = phase_marker::single;
  double T_ = 0, p_ = 0;
  region_set regions_;
};

}  // namespace kalvetra::if97
