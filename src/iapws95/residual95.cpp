#include "iapws95/residual95.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "kvt/power_cache.hpp"
#include "kvt/unroll.hpp"

namespace kvt {

using namespace kalvetra::iapws95;

namespace {

using delta_powers = power_cache<0, 15>;

// A term whose exponential is below these is lost in the rounding of every sum, and is left out.
constexpr double negligible_decay = -150;  // terms 8 to 51, whose τ^t reaches e^61
constexpr double negligible_bell = -60;    // terms 52 to 56

/// f, δ ∂f/∂δ and δ² ∂²f/∂δ².
struct delta_series {
  double f, d, dd;

  friend delta_series operator+(const delta_series& a, const delta_series& b) {
    return {a.f + b.f, a.d + b.d, a.dd + b.dd};
  }
};

/// Of factor δ^d.
KVT_INLINE delta_series monomial(double factor, int d, const delta_powers& delta) {
  const double f = factor * delta.get(d);
  return {f, d * f, d * (d - 1) * f};
}

/// Of `sum` times `decay` = exp(-δ^c).
KVT_INLINE delta_series decayed(const delta_series& sum, double decay, int c,
                                const delta_powers& delta) {
  const double k = c * delta.get(c);
  return {decay * sum.f, decay * (sum.d - k * sum.f),
          decay * (sum.dd - k * (2 * sum.d - (k + 1 - c) * sum.f))};
}

/// The index of the first exponential term with at least this c.
constexpr std::size_t first_term_with(int c) {
  return std::ranges::count_if(exponential_terms, [c](const auto& term) { return term.c < c; });
}

/// Adds a term given as its value and its other five derivatives relative to that value.
void add_term(scaled_derivatives& sums, const scaled_derivatives& term) {
  sums.f += term.f;
  sums.d += term.f * term.d;
  sums.dd += term.f * term.dd;
  sums.t += term.f * term.t;
  sums.tt += term.f * term.tt;
  sums.dt += term.f * term.dt;
}

/// Terms 52 to 54.
void add_gaussian_terms(scaled_derivatives& sums, double delta, double tau) {
  constexpr double alpha = gaussian_term::alpha;
  const double excess = delta - gaussian_term::epsilon;
  const power_cache<0, 4> deltas(delta), taus(tau);
  for (const auto& [d, t, n, beta, gamma] : gaussian_terms) {
    const double exponent = -alpha * excess * excess - beta * (tau - gamma) * (tau - gamma);
    if (exponent < negligible_bell) continue;
    const double by_delta = d - 2 * alpha * delta * excess;
    const double by_tau = t - 2 * beta * tau * (tau - gamma);
    add_term(sums, {.f = n * deltas.get(d) * taus.get(t) * std::exp(exponent),
                    .d = by_delta,
                    .dd = by_delta * by_delta - d - 2 * alpha * delta * delta,
                    .t = by_tau,
                    .tt = by_tau * by_tau - t - 2 * beta * tau * tau,
                    .dt = by_delta * by_tau});
  }
}

/// ln Δ and its scaled derivatives; ln Δ is -∞ at the critical point.
///
/// With q = (δ - 1)², the release's ∂²Δ/∂δ² divides by δ - 1 and takes a negative power of q. Both
/// cancel, and in the form used here it is finite at δ = 1.
scaled_derivatives log_distance(double delta, double tau) {
  constexpr double a = critical_term::a, B = critical_term::B;
  constexpr double A = critical_term::A, beta = critical_term::beta;
  constexpr double m = 1 / (2 * beta);
  const double excess = delta - 1, q = excess * excess;
  const double q_m1 = std::pow(q, m - 1);
  const double q_a1 = q * q * std::abs(excess);  // q^(a - 1)

  const double theta = 1 - tau + A * q * q_m1;
  const double theta_d = A / beta * excess * q_m1;
  const double theta_dd = A / beta * (2 * m - 1) * q_m1;

  const double Delta = theta * theta + B * q * q_a1;
  const double Delta_d = 2 * (theta * theta_d + B * a * excess * q_a1);
  const double Delta_dd = 2 * (theta_d * theta_d + theta * theta_dd + B * a * (2 * a - 1) * q_a1);

  const double inverse = 1 / Delta;
  const double d = delta * Delta_d * inverse, t = -2 * tau * theta * inverse;
  return {.f = std::log(Delta),
          .d = d,
          .dd = delta * delta * Delta_dd * inverse - d * d,
          .t = t,
          .tt = 2 * tau * tau * inverse - t * t,
          .dt = -2 * delta * tau * theta_d * inverse - d * t};
}

/// Terms 55 and 56, each as n δ exp(L) with L = b ln Δ + ln ψ. At the critical point itself they
/// count as 0 in every derivative, although φr_ττ grows without bound towards it.
void add_critical_terms(scaled_derivatives& sums, double delta, double tau) {
  const auto log_psi = [&](const critical_term& term) {
    return -term.C * (delta - 1) * (delta - 1) - term.D * (tau - 1) * (tau - 1);
  };
  const critical_term& widest = critical_terms.front();
  if (log_psi(widest) < negligible_bell) return;
  const scaled_derivatives distance = log_distance(delta, tau);
  if (std::isinf(distance.f)) return;

  for (const critical_term& term : critical_terms) {
    const auto& [b, n, C, D] = term;
    const double L_d = b * distance.d - 2 * C * delta * (delta - 1);
    const double L_t = b * distance.t - 2 * D * tau * (tau - 1);
    add_term(sums, {.f = n * delta * std::exp(b * distance.f + log_psi(term)),
                    .d = 1 + L_d,
                    .dd = L_d * (2 + L_d) + b * distance.dd - 2 * C * delta * delta,
                    .t = L_t,
                    .tt = L_t * L_t + b * distance.tt - 2 * D * tau * tau,
                    .dt = (1 + L_d) * L_t + b * distance.dt});
  }
}

}  // namespace

void residual95::compute_tau_factors() {
  // The exponents of the polynomial terms are whole eighths.
  const power_cache<-4, 7> eighths(std::sqrt(std::sqrt(std::sqrt(tau_))));
  for (std::size_t i = 0; i < polynomial_terms.size(); ++i) {
    const auto& [d, t, n] = polynomial_terms[i];
    polynomial_factors_[i] = n * (t == 1 ? tau_ : eighths.get(static_cast<int>(8 * t)));
  }
  const power_cache<0, 50> tau(tau_);
  for (std::size_t i = 0; i < exponential_terms.size(); ++i) {
    exponential_factors_[i] = exponential_terms[i].n * tau.get(exponential_terms[i].t);
  }
}

/// Terms 1 to 51, each times weight(t). Those that share c are summed as one polynomial in δ.
template <class Weight>
KVT_INLINE auto residual95::power_terms(const Weight& weight) const {
  const delta_powers delta(delta_);
  const auto polynomial = [&](auto i) {
    constexpr polynomial_term term = polynomial_terms[i];
    return monomial(weight(term.t) * polynomial_factors_[i], term.d, delta);
  };
  const auto exponential = [&](auto i) {
    constexpr exponential_term term = exponential_terms[i];
    return monomial(weight(term.t) * exponential_factors_[i], term.d, delta);
  };
  const auto family = [&](auto k) {
    constexpr int c = decay_exponents[k];
    return decayed(unrolled_sum<first_term_with(c), first_term_with(c + 1)>(exponential), decay_[k],
                   c, delta);
  };
  return unrolled_sum<0, polynomial_terms.size()>(polynomial) +
         unrolled_sum<0, decay_exponents.size()>(family);
}

KVT_FLATTEN void residual95::sum_delta_derivatives() {
  if (stage_ < stage::tau_factors) compute_tau_factors();
  const power_cache<0, decay_exponents.back()> delta(delta_);
  for (std::size_t k = 0; k < decay_.size(); ++k) {
    const double exponent = -delta.get(decay_exponents[k]);
    decay_[k] = exponent < negligible_decay ? 0 : std::exp(exponent);
  }

  const delta_series powers = power_terms([](double) { return 1.0; });
  scaled_derivatives sums{.f = powers.f, .d = powers.d, .dd = powers.dd};
  // These five are dear, and their derivatives by τ come almost free with the others.
  add_gaussian_terms(sums, delta_, tau_);
  add_critical_terms(sums, delta_, tau_);
  sums_ = sums;
  stage_ = stage::delta_derivatives;
}

KVT_FLATTEN void residual95::sum_tau_derivatives() {
  by_delta();
  const delta_series once = power_terms([](double t) { return t; });
  sums_.t += once.f;
  sums_.dt += once.d;
  sums_.tt += power_terms([](double t) { return t * (t - 1); }).f;
  stage_ = stage::tau_derivatives;
}

}  // namespace kvt
