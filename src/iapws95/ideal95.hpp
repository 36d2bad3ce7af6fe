// The ideal-gas part φ° of the Helmholtz function. IAPWS-95, Eq. 5 and Table 4.
#pragma once

#include <cmath>

#include "kvt/memory.hpp"

namespace kvt {

/// φ° is ln δ and a function of τ, which is computed on request and kept while τ stands still.
class ideal95 {
 public:
  void set(double delta, double tau) {
    delta_ = delta;
    if (tau == tau_) return;
    tau_ = tau;
    thermal_ = phi_t_ = phi_tt_ = 0;
  }

  double phi() {
    return std::log(delta_) + cached(thermal_, [this] { return thermal_sum(); });
  }
  double phi_d() const { return 1 / delta_; }
  double phi_dd() const { return -1 / (delta_ * delta_); }
  double phi_t() {
    return cached(phi_t_, [this] { return phi_t_sum(); });
  }
  double phi_tt() {
    return cached(phi_tt_, [this] { return phi_tt_sum(); });
  }
  double phi_dt() const { return 0; }

 private:
  double thermal_sum() const;
  double phi_t_sum() const;
  double phi_tt_sum() const;

  double delta_ = 0, tau_ = 0;
  double thermal_ = 0;  ///< φ° - ln δ
  double phi_t_ = 0, phi_tt_ = 0;
};

}  // namespace kvt
