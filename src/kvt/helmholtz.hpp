// A dimensionless Helmholtz function and the properties that follow from it.
// IAPWS-IF97, Table 31; IAPWS-95, Table 3.
//
//   delta = ρ/ρc     tau = Tc/T     phi = a/(RT)     _d, _t: derivatives by delta and tau
//   X = (∂p/∂ρ)T / (RT)             Y = (∂p/∂T)ρ / (ρR)
//
// Units: K, MPa, kg/m³, kJ/kg.
#pragma once

#include <algorithm>
#include <cmath>

namespace kvt {

/// ρRT is in kPa when R is in kJ/(kg·K).
inline constexpr double kpa_per_mpa = 1000;
inline constexpr double joules_per_kj = 1000;

/// numerator / divisor, or 0 where the divisor is a derivative that all but vanishes.
inline double guarded_quotient(double numerator, double divisor) {
  constexpr double vanishing = 1e-8;
  return std::abs(divisor) <= vanishing ? 0 : numerator / divisor;
}

/// The sum of an ideal-gas part and a residual part. Each has set(delta, tau) and the six requests.
template <class Ideal, class Residual>
struct helmholtz {
  void set(double delta, double tau) {
    ideal.set(delta, tau);
    residual.set(delta, tau);
  }

  double phi() { return ideal.phi() + residual.phi(); }
  double phi_d() { return ideal.phi_d() + residual.phi_d(); }
  double phi_dd() { return ideal.phi_dd() + residual.phi_dd(); }
  double phi_t() { return ideal.phi_t() + residual.phi_t(); }
  double phi_tt() { return ideal.phi_tt() + residual.phi_tt(); }
  double phi_dt() { return ideal.phi_dt() + residual.phi_dt(); }

  Ideal ideal;
  Residual residual;
};

/// One point of a Helmholtz function. Constants gives R, Tc, rhoc and pc. The operations are not
/// const, because the parts compute their sums on request and keep them until the point moves.
template <class Constants, class Helmholtz>
class thermo_helmholtz {
 public:
  using constants = Constants;
  static constexpr double R = Constants::R;

  void set(double delta, double tau) {
    if (delta == delta_ && tau == tau_) return;
    delta_ = delta;
    tau_ = tau;
    f_.set(delta, tau);
  }

  double delta() const { return delta_; }
  double tau() const { return tau_; }
  double T() const { return Constants::Tc / tau_; }
  double rho() const { return Constants::rhoc * delta_; }
  Helmholtz& parts() { return f_; }

  double phi() { return f_.phi(); }
  double reduced_h() { return delta_ * f_.phi_d() + tau_ * f_.phi_t(); }
  double reduced_g() { return delta_ * f_.phi_d() + f_.phi(); }
  double reduced_s() { return tau_ * f_.phi_t() - f_.phi(); }
  double reduced_cv() { return -tau_ * tau_ * f_.phi_tt(); }
  double reduced_dpdrho() { return delta_ * (2 * f_.phi_d() + delta_ * f_.phi_dd()); }  ///< X
  double reduced_dpdt() { return delta_ * (f_.phi_d() - tau_ * f_.phi_dt()); }          ///< Y

  double reduced_cp() {
    const double X = reduced_dpdrho(), Y = reduced_dpdt();
    return guarded_quotient(Y * Y + X * reduced_cv(), X);
  }
  double reduced_w2() {
    const double Y = reduced_dpdt();
    return reduced_dpdrho() + Y * Y / reduced_cv();
  }
  double reduced_jt() { return guarded_quotient(-one_minus_t_alpha(), reduced_cp()); }

  double pressure() { return rho() * R * T() * (delta_ * f_.phi_d()) / kpa_per_mpa; }
  double v() { return 1 / rho(); }
  double a() { return R * T() * phi(); }
  double h() { return R * T() * reduced_h(); }
  double u() { return R * T() * tau_ * f_.phi_t(); }
  double g() { return R * T() * reduced_g(); }
  double s() { return R * reduced_s(); }
  double cv() { return R * reduced_cv(); }
  double cp() { return R * reduced_cp(); }
  double w() { return std::sqrt(joules_per_kj * R * T() * std::max(reduced_w2(), 0.0)); }
  double alpha() { return guarded_quotient(reduced_dpdt(), reduced_dpdrho()) / T(); }
  double kappa() { return guarded_quotient(kpa_per_mpa / (rho() * R * T()), reduced_dpdrho()); }
  double dp_drho() { return R * T() * reduced_dpdrho() / kpa_per_mpa; }
  double dpdt() { return rho() * R * reduced_dpdt() / kpa_per_mpa; }
  double dvdt() { return guarded_quotient(dpdt() * v() * v(), dp_drho()); }
  double dvdp() { return guarded_quotient(-v() * v(), dp_drho()); }
  double cjtt() { return one_minus_t_alpha() / rho(); }               ///< (∂h/∂p)T, m³/kg
  double cjth() { return kpa_per_mpa * reduced_jt() / (rho() * R); }  ///< (∂T/∂p)h, K/MPa

 private:
  /// (X - Y)/X. The ideal gas adds 1 to both X and Y, which would swamp a thin gas's difference.
  double one_minus_t_alpha() {
    auto& r = f_.residual;
    const double X_minus_Y = delta_ * (r.phi_d() + delta_ * r.phi_dd() + tau_ * r.phi_dt());
    return guarded_quotient(X_minus_Y, reduced_dpdrho());
  }

  double delta_ = 0, tau_ = 0;
  Helmholtz f_;
};

}  // namespace kvt
