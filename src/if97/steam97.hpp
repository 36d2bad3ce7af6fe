// One state of water under IAPWS-IF97. Units: K, MPa, m³/kg, kJ/kg, Pa·s, W/(m·K), m/s.
#pragma once

#include "common/steam_state.hpp"
#include "if97/gibbs.hpp"
#include "if97/region3.hpp"
#include "if97/regions.hpp"
#include "transport/surface_tension.hpp"

namespace kalvetra::if97 {

/// A side of the saturation line.
enum class side { either, liquid, vapour };

/// The phase_marker of a single phase that was computed for that side.
double marker_of(side phase, double T, double p);

/// All that fixes a state: its evaluators follow from this without a search.
struct location {
  region_code region;
  double T, p;
  double x = phase_marker::single;  ///< or the quality
  // Only in region 3:
  double tau = 0;
  double delta = 0;         ///< of the phase, or of a mixture's vapour
  double delta_liquid = 0;  ///< of a mixture's liquid
};

/// A setter throws std::domain_error for a state outside the formulation and kvt::convergence_error
/// for a search that fails; the object must then be set again before it is read.
class steam97 : public steam_state<steam97> {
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

  // For the searches. These check no range.
  void set(const location& at);
  void set_saturated_at_t(double T, double x);
  void set_saturated_at_p(double p, double x);
  void set_in_region(region_code region, side phase, double T, double p);  ///< without a marker
  location where() const;
  bool is_critical() const;

 private:
  friend class steam_state<steam97>;

  /// The evaluators that the region code calls for stand at the state; the others are stale.
  struct region_set {
    region1_evaluator region1;
    region2_evaluator region2;
    region5_evaluator region5;
    region3_evaluator vapour;  ///< also any single phase of region 3
    region3_evaluator liquid;
  };

  void set(double T, double p, double x);
  void update();

  // For the getters: steam97_properties.cpp.
  static constexpr formulation_facts facts{.name = "steam97",
                                           .gas_constant = gas_constant,
                                           .molar_mass = molar_mass,
                                           .surface_tension_tc = transport::surface_tension_tc_1976,
                                           .triple_pressure = triple_pressure,
                                           .cv_changes_sign = false};
  void check_valid() const;
  template <class Property>
  double of_phase(const Property& property);
  template <class Mix>
  double of_mixture(const Mix& mix);

  region_code region_ = region_code::not_set;
  region_set regions_;
};

}  // namespace kalvetra::if97
