// The regions that have a Gibbs function: 1, 2, 5 and the metastable vapour.
//
//   pi = p/p*     tau = T*/T     gamma = g/(RT)     _p, _t: derivatives by pi and tau
//
// Every derivative by pi is taken times that power of pi (pi_gamma_p is π γ_π). In this form the
// ideal gas contributes ±1, and nothing overflows however low the pressure.
//
// Units: K, MPa, m³/kg, kJ/kg.
#pragma once

#include <algorithm>
#include <cmath>

#include "if97/coefficients/fundamental.hpp"
#include "if97/constants.hpp"
#include "if97/term_sum.hpp"
#include "kvt/helmholtz.hpp"
#include "kvt/memory.hpp"

namespace kalvetra::if97 {

/// γ° = ln π + Σ n τ^J at one point. IAPWS-IF97, Eqs. 16 and 33.
template <const auto& Terms>
class ideal_part {
 public:
  static constexpr double pi_gamma0_p = 1;

  void set(double pi, double tau) {
    pi_ = pi;
    ln_pi_ = 0;
    sum_.set(pi, tau);
  }

  double gamma0() {
    return kvt::cached(ln_pi_, [this] { return std::log(pi_); }) + sum_.sum();
  }
  double gamma0_tau() { return sum_.sum_y(); }
  double gamma0_tautau() { return sum_.sum_yy(); }

 private:
  double pi_ = 0, ln_pi_ = 0;
  term_sum<Terms> sum_;
};

/// Region 1 has none.
struct no_ideal_part {
  static constexpr double pi_gamma0_p = 0;

  static void set(double /*pi*/, double /*tau*/) {}
  static double gamma0() { return 0; }
  static double gamma0_tau() { return 0; }
  static double gamma0_tautau() { return 0; }
};

struct reducing_point {
  double p_star, T_star;
};

/// One point of a Gibbs function, and the properties there. IAPWS-IF97, Tables 3 and 12.
/// It checks no range. The operations are not const, because the parts keep their sums.
template <const reducing_point& Reducing, class Ideal, class Sum>
class gibbs_evaluator {
 public:
  void set(double p, double T) {
    if (p == p_ && T == T_) return;
    p_ = p;
    T_ = T;
    pi_ = p / Reducing.p_star;
    tau_ = Reducing.T_star / T;
    ideal_.set(pi_, tau_);
    sum_.set(pi_, tau_);
  }

  double reduced_u() { return tau_gamma_t() - pi_gamma_p(); }
  double reduced_s() { return tau_gamma_t() - gamma(); }
  double reduced_a() { return gamma() - pi_gamma_p(); }
  double reduced_cp() { return -tau_ * tau_ * (ideal_.gamma0_tautau() + sum_.sum_yy()); }
  double reduced_cv() { return reduced_cp() + square(expansion()) / pi2_gamma_pipi(); }
  double reduced_w2() {
    return -square(pi_gamma_p()) / pi2_gamma_pipi() * reduced_cp() / reduced_cv();
  }
  double t_alpha() { return expansion() / pi_gamma_p(); }
  double one_minus_t_alpha() { return pi_tau_gamma_pt() / pi_gamma_p(); }

  double v() { return RT() * pi_gamma_p() / (kvt::kpa_per_mpa * p_); }
  double rho() { return 1 / v(); }
  double h() { return RT() * tau_gamma_t(); }
  double g() { return RT() * gamma(); }
  double u() { return RT() * reduced_u(); }
  double s() { return gas_constant * reduced_s(); }
  double a() { return RT() * reduced_a(); }
  double cp() { return gas_constant * reduced_cp(); }
  double cv() { return gas_constant * reduced_cv(); }
  double w() { return std::sqrt(kvt::joules_per_kj * RT() * std::max(reduced_w2(), 0.0)); }
  double alpha() { return t_alpha() / T_; }
  double kappa() { return -pi2_gamma_pipi() / (pi_gamma_p() * p_); }
  double dp_drho() { return -RT() * square(pi_gamma_p()) / (kvt::kpa_per_mpa * pi2_gamma_pipi()); }
  double dpdt() { return -p_ / T_ * expansion() / pi2_gamma_pipi(); }
  double dvdt() { return kvt::guarded_quotient(dpdt() * v() * v(), dp_drho()); }
  double dvdp() { return kvt::guarded_quotient(-v() * v(), dp_drho()); }
  double cjtt() { return one_minus_t_alpha() * v(); }          ///< (∂h/∂p)T, m³/kg
  double cjth() { return -kvt::kpa_per_mpa * cjtt() / cp(); }  ///< (∂T/∂p)h, K/MPa

 private:
  static double square(double x) { return x * x; }
  double RT() const { return gas_constant * T_; }

  double gamma() { return ideal_.gamma0() + sum_.sum(); }
  double tau_gamma_t() { return tau_ * (ideal_.gamma0_tau() + sum_.sum_y()); }
  double pi_gamma_p() { return Ideal::pi_gamma0_p + pi_ * sum_.sum_x(); }
  double pi2_gamma_pipi() { return pi_ * pi_ * sum_.sum_xx() - Ideal::pi_gamma0_p; }
  double pi_tau_gamma_pt() { return pi_ * tau_ * sum_.sum_xy(); }
  double expansion() { return pi_gamma_p() - pi_tau_gamma_pt(); }  ///< π (γ_π - τ γ_πτ)

  double p_ = 0, T_ = 0, pi_ = 0, tau_ = 0;
  Ideal ideal_;
  Sum sum_;
};

// Eq. 7.
inline constexpr reducing_point r1_reducing{16.53, 1386};
inline constexpr shift r1_shift{.c1 = -1, .c0 = 7.1, .e0 = -1.222};
using r1_gibbs = term_sum<r1_terms, r1_shift>;
using region1_evaluator = gibbs_evaluator<r1_reducing, no_ideal_part, r1_gibbs>;

// Eqs. 15 to 17.
inline constexpr reducing_point r2_reducing{1, 540};
inline constexpr shift r2_shift{.e0 = -0.5};
using r2_ideal = ideal_part<r2_ideal_terms>;
using r2_residual = term_sum<r2_terms, r2_shift>;
using region2_evaluator = gibbs_evaluator<r2_reducing, r2_ideal, r2_residual>;

// Eqs. 18 and 19.
using r2m_ideal = ideal_part<r2m_ideal_terms>;
using r2m_residual = term_sum<r2m_terms, r2_shift>;
using metastable_evaluator = gibbs_evaluator<r2_reducing, r2m_ideal, r2m_residual>;

// Eqs. 32 to 34.
inline constexpr reducing_point r5_reducing{1, 1000};
using r5_ideal = ideal_part<r5_ideal_terms>;
using r5_residual = term_sum<r5_terms>;
using region5_evaluator = gibbs_evaluator<r5_reducing, r5_ideal, r5_residual>;

}  // namespace kalvetra::if97
