#include "ifc67/saturation.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ifc67/coefficients.hpp"
#include "ifc67/constants.hpp"
#include "ifc67/jet.hpp"
#include "ifc67/memo.hpp"
#include "kvt/polynomial.hpp"

namespace kalvetra::ifc67 {
namespace {

constexpr interval k_function_temperatures{temperature_range.low, 705.5};
constexpr interval saturation_temperatures{temperature_range.low, critical_temperature};

/// The K-function, with ϑ = 1 - θ:
///
///   ln βK = Σ(ν=1…5) kν ϑ^ν / [θ (1 + k6 ϑ + k7 ϑ²)] - ϑ/(k8 ϑ² + k9)
KVT_INLINE theta_jet ln_beta_k(double T) {
  using namespace k_function;
  k_function_temperatures.require(T);
  const auto theta = theta_jet::variable(reduced_temperature(T));
  const theta_jet below = 1 - theta;
  return polynomial(std::array{0.0, k1, k2, k3, k4, k5}, below) *
             power<-1>(theta * polynomial(std::array{1.0, k6, k7}, below)) -
         below * power<-1>(k9 + k8 * power<2>(below));
}

/// A Chebyshev series for 1/θ on the saturation line.
double start_temperature(double p) {
  static constexpr std::array c{1.52264682686,     -0.682309517937,    0.164114951728,
                                -0.00202321648831, -0.00192391110748,  -0.000574549418696,
                                6.84115542402e-05, 3.36500068426e-05,  -1.23422483951e-05,
                                1.48265501702e-06, -1.02116445578e-06, -4.09080904092e-06};
  constexpr double pressure_scale = 3529.058235;  // 1.1 pc1
  if (p / critical_pressure > 0.99999999) return critical_temperature;

  const double x = (std::pow(std::log(pressure_scale / p), 0.4) - 1.48047125) / -1.089944005;
  double before = 1, chebyshev = x, sum = c[0] + c[1] * x;
  for (std::size_t n = 2; n < c.size(); ++n) {
    before = std::exchange(chebyshev, 2 * x * chebyshev - before);
    sum += c[n] * chebyshev;
  }
  return std::min(critical_rankine / sum - rankine_offset, critical_temperature);
}

/// Newton's method, a little more damped at each step, which settles it in the ripple that the
/// last term of the K-function puts just under the critical point. A step beyond that point comes
/// back to an ever smaller distance below it.
double saturation_temperature(double p) {
  constexpr int max_evaluations = 30;
  const double tolerance = 1e-8 * std::max(p, 1.0);
  double T = start_temperature(p), damping = 1, distance = 0.01;
  for (int n = 0; n < max_evaluations; ++n) {
    if (!(T >= temperature_range.low)) T = temperature_range.low;
    const auto [psat, slope] = PSL1(T);
    const double step = (p - psat) / slope;
    if (std::abs(p - psat) <= tolerance) return saturation_temperatures.clamp(T + step);
    T += damping * step;
    damping *= 0.99;
    if (T > critical_temperature) {
      distance = 0.9 * std::min(distance, std::abs(damping * step));
      damping *= 0.9;
      T = critical_temperature - distance;
    }
  }
  throw status_code::failed;
}

}  // namespace

KVT_FLATTEN double PSATT(double T) {
  static constinit memo_entry last;
  return memoised(last, "PSATT", T, 0,
                  [=] { return critical_pressure * std::exp(ln_beta_k(T).f); });
}

KVT_FLATTEN saturation_point PSL1(double T) {
  const theta_jet ln_beta = ln_beta_k(T);
  const double p = critical_pressure * std::exp(ln_beta.f);
  return {p, p * ln_beta.d1 / critical_rankine};
}

double TSATP(double p) {
  static constinit memo_entry last;
  return memoised(last, "TSATP", p, 0, [=] {
    interval{0, 3208.3}.require(p);
    const double T = saturation_temperature(p);
    // A rounding error must not take a pressure off the line's end, or into sub-region 3.
    constexpr double rounding = 1e-11;
    for (const double limit : {triple_temperature, subregion3_temperature}) {
      if (std::abs(T - limit) < rounding) return limit;
    }
    return T;
  });
}

interval temperatures_of(side phase, double p) {
  if (p < lowest_saturation_pressure) return temperature_range;
  const double border = p < critical_pressure ? TSATP(p) : critical_temperature;
  return phase == side::liquid ? interval{temperature_range.low, border}
                               : interval{border, temperature_range.high};
}

side side_at(double p, double T) {
  return T > critical_temperature || PSATT(T) >= p ? side::vapour : side::liquid;
}

double P23T(double T) {
  temperature_range.require(T);
  return critical_pressure * kvt::polynomial(l_function, reduced_temperature(T));
}

}  // namespace kalvetra::ifc67
