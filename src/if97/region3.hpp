// Region 3: φ = n1 ln δ + Σ n δ^I τ^J, with δ = ρ/ρc and τ = Tc/T. IAPWS-IF97, Eq. 28.
#pragma once

#include <cmath>

#include "if97/coefficients/fundamental.hpp"
#include "if97/constants.hpp"
#include "if97/term_sum.hpp"
#include "kvt/helmholtz.hpp"
#include "kvt/memory.hpp"

namespace kalvetra::if97 {

/// The equation is not split into two parts, so all of it counts as residual.
struct null_phi {
  static void set(double /*delta*/, double /*tau*/) {}
  static double phi() { return 0; }
  static double phi_d() { return 0; }
  static double phi_dd() { return 0; }
  static double phi_t() { return 0; }
  static double phi_tt() { return 0; }
  static double phi_dt() { return 0; }
};

class r3_residual {
 public:
  void set(double delta, double tau) {
    delta_ = delta;
    ln_delta_ = 0;
    sum_.set(delta, tau);
  }

  double phi() {
    return sum_.sum() + r3_n1 * kvt::cached(ln_delta_, [this] { return std::log(delta_); });
  }
  double phi_d() { return sum_.sum_x() + r3_n1 / delta_; }
  double phi_dd() { return sum_.sum_xx() - r3_n1 / (delta_ * delta_); }
  double phi_t() { return sum_.sum_y(); }
  double phi_tt() { return sum_.sum_yy(); }
  double phi_dt() { return sum_.sum_xy(); }

 private:
  double delta_ = 0, ln_delta_ = 0;
  term_sum<r3_terms> sum_;
};

using region3_evaluator =
    kvt::thermo_helmholtz<kvt::constant97, kvt::helmholtz<null_phi, r3_residual>>;

}  // namespace kalvetra::if97
