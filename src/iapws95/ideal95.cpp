/*
 * Sums the terms of φ° in τ alone and, term by term, their first and second derivatives by τ, so a
 * change to one sum must be carried into the others.
 */
#include "iapws95/ideal95.hpp"

#include "iapws95/coefficients.hpp"

namespace kvt {

using namespace kalvetra::iapws95;

double ideal95::thermal_sum() const {
  double sum = ideal_n1 + ideal_n2 * tau_ + ideal_n3 * std::log(tau_);
  for (const auto& [n, gamma] : vibration_terms) sum += n * std::log(1 - std::exp(-gamma * tau_));
  return sum;
}

double ideal95::phi_t_sum() const {
  double sum = ideal_n2 + ideal_n3 / tau_;
  for (const auto& [n, gamma] : vibration_terms) sum += n * gamma / (std::exp(gamma * tau_) - 1);
  return sum;
}

double ideal95::phi_tt_sum() const {
  double sum = -ideal_n3 / (tau_ * tau_);
  for (const auto& [n, gamma] : vibration_terms) {
    const double decay = std::exp(-gamma * tau_);
    // In terms of exp(-γτ) this fades to zero at large γτ, where the square of exp(γτ) could
    // overflow.
    sum -= n * gamma * gamma * decay / ((1 - decay) * (1 - decay));
  }
  return sum;
}

}  // namespace kvt
