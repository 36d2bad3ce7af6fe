/*
 * Evaluates the auxiliary vapour pressure and its slope, and inverts it by Newton's iteration. The
 * inversion accepts an approximate slope, since the slope only sets the step while psat_aux alone
 * decides when to stop.
 */
#include "nbs84/vapour_pressure.hpp"

#include <array>
#include <cmath>
#include <cstddef>

#include "kvt/polynomial.hpp"
#include "nbs84/hgk_constants.hpp"

namespace kalvetra::nbs84 {

using hgk_constants::vapour_pressure_a;

double psat_aux(double tau) {
  if (tau > critical_tau) return 0;
  // The absolute value keeps the square root real where 0.9997 tau exceeds 1.
  const double w = std::abs(1 - 0.9997 * tau);
  return 1.001 * std::exp(w * kvt::polynomial(vapour_pressure_a, std::sqrt(w)) / tau);
}

double psat_aux_slope(double tau) {
  // Differentiating w^(i/2) by ln w brings down a factor i/2, hence these weights.
  static constexpr auto weighted = [] {
    auto a = vapour_pressure_a;
    for (std::size_t i = 0; i < a.size(); ++i) a[i] *= static_cast<double>(i) / 2;
    return a;
  }();
  // At 1 and above, w would be zero or negative; the cap holds it at about 0.00001.
  if (tau >= 1) tau = 0.99999;
  const double w = 1 - tau, root = std::sqrt(w);
  const double sum = kvt::polynomial(vapour_pressure_a, root) / tau;
  return -std::exp(w * sum) * (sum + kvt::polynomial(weighted, root));
}

double tsat_aux(double p) {
  constexpr int max_passes = 21;
  constexpr double tolerance = 1e-5;
  constexpr interval span{0.422, 0.9996};
  constexpr std::array start{0.57602, 0.042887, 0.00368, 0.0003837, 0.00003};
  if (p > 1) return 0;

  double tau = span.nearest(kvt::polynomial(start, 2.302585 * std::log(p) + 7.1226152));
  for (int pass = 0; pass < max_passes; ++pass) {
    const double miss = p - psat_aux(tau);
    if (std::abs(miss) < tolerance * p) break;
    // The slope already contains tau, so miss / slope is a relative step: 0.01 takes 0.8 to 0.808.
    tau = span.nearest(tau * (1 + miss / psat_aux_slope(tau)));
  }
  return tau;
}

}  // namespace kalvetra::nbs84
