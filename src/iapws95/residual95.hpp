// The residual part φr of the Helmholtz function. IAPWS-95, Eq. 6 and Table 5.
#pragma once

#include <array>

#include "iapws95/coefficients.hpp"

namespace kvt {

/// A function f and its derivatives, each times its variables: δ ∂f/∂δ, δ² ∂²f/∂δ² and so on.
struct scaled_derivatives {
  double f = 0, d = 0, dd = 0, t = 0, tt = 0, dt = 0;
};

/// The searches move δ far more often than τ, and mostly ask for pressure and slope. So the work is
/// done on request, in stages: the factors in τ, kept while τ stands still; one pass for φr and its
/// derivatives by δ; another for those by τ.
class residual95 {
 public:
  /// The values of c in the exponential terms.
  static constexpr std::array decay_exponents{1, 2, 3, 4, 6};

  void set(double delta, double tau) {
    if (tau != tau_) {
      stage_ = stage::nothing;
    } else if (delta != delta_ && stage_ != stage::nothing) {
      stage_ = stage::tau_factors;
    }
    delta_ = delta;
    tau_ = tau;
  }

  double phi() { return by_delta().f; }
  double phi_d() { return by_delta().d / delta_; }
  double phi_dd() { return by_delta().dd / (delta_ * delta_); }
  double phi_t() { return by_tau().t / tau_; }
  double phi_tt() { return by_tau().tt / (tau_ * tau_); }
  double phi_dt() { return by_tau().dt / (delta_ * tau_); }

 private:
  enum class stage { nothing, tau_factors, delta_derivatives, tau_derivatives };

  const scaled_derivatives& by_delta() {
    if (stage_ < stage::delta_derivatives) sum_delta_derivatives();
    return sums_;
  }
  const scaled_derivatives& by_tau() {
    if (stage_ < stage::tau_derivatives) sum_tau_derivatives();
    return sums_;
  }

  void compute_tau_factors();
  void sum_delta_derivatives();
  void sum_tau_derivatives();
  template <class Weight>
  auto power_terms(const Weight& weight) const;

  double delta_ = 0, tau_ = 0;
  stage stage_ = stage::nothing;
  scaled_derivatives sums_;
  std::array<double, decay_exponents.size()> decay_{};  ///< exp(-δ^c)
  // n τ^t of each term.
  std::array<double, kalvetra::iapws95::polynomial_terms.size()> polynomial_factors_{};
  std::array<double, kalvetra::iapws95::exponential_terms.size()> exponential_factors_{};
};

}  // namespace kvt
