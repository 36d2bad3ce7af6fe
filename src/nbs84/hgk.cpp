// The reduced Helmholtz energy A is the sum of five parts: base, second virial, residual, critical
// region and ideal gas.
//
//   y = rho b(tau)     e = exp(-0.317763 rho)     z = 1 - e
#include "nbs84/hgk.hpp"

#include <cmath>
#include <cstddef>

#include "kvt/power_cache.hpp"
#include "kvt/unroll.hpp"

namespace kalvetra::nbs84 {
namespace {

using namespace hgk_constants;

/// A part of A with its derivatives. Each r stands for a derivative by rho, and each t for one by
/// tau with a factor tau: tt is tau² ∂²A/∂tau².
struct helmholtz_part {
  double A = 0, r = 0, rr = 0, t = 0, tt = 0, rt = 0;
};

KVT_INLINE helmholtz_part operator+(const helmholtz_part& f, const helmholtz_part& g) {
  return {f.A + g.A, f.r + g.r, f.rr + g.rr, f.t + g.t, f.tt + g.tt, f.rt + g.rt};
}

/// The factor that x^n gains from x^Order d^Order/dx^Order.
template <int Order>
constexpr double falling(int n) {
  return Order == 0 ? 1 : Order == 1 ? n : n * (n - 1);
}

using tau_powers = kvt::power_cache<-highest_l, 13>;

/// tau^Order times that derivative of Σ c[i] tau^(First + Step i).
template <int Order, int First, int Step, std::size_t N>
KVT_INLINE double power_series(const std::array<double, N>& c, const tau_powers& tau) {
  return kvt::unrolled_sum<0, N>([&](auto i) {
    constexpr int n = First + Step * static_cast<int>(i());
    return falling<Order>(n) * c[i] * tau.get(n);
  });
}

/// tau^Order times that derivative of each power's coefficient in the residual function.
template <int Order>
KVT_INLINE std::array<double, highest_k> residual_coefficients(const tau_powers& tau) {
  std::array<double, highest_k> c{};
#pragma GCC unroll 36
  for (const auto& [k, l, g] : residual_terms) c[k - 1] += falling<Order>(-l) * g * tau.get(-l);
  return c;
}

/// That derivative of Σ c[k-1] z^k.
template <int Order>
KVT_INLINE double residual_sum(const std::array<double, highest_k>& c,
                               const kvt::power_cache<0, highest_k>& z) {
  return kvt::unrolled_sum<(Order == 2 ? 2 : 1), highest_k + 1>([&](auto k) {
    constexpr int n = static_cast<int>(k());
    return falling<Order>(n) * c[n - 1] * z.get(n - Order);
  });
}

/// The base function without its ln rho, the pressure of which is the ideal gas's.
KVT_INLINE helmholtz_part base_part(double rho, const isotherm& at, const tau_powers& tau) {
  constexpr double first = base_beta - 1, second = (base_alpha + base_beta + 1) / 2;
  const double y = rho * at.b, w = 1 / (1 - y);
  const double F = std::log(w) + (second * w - first) * w - 4 * base_gamma * y;
  const double F_y = (1 + (2 * second * w - first) * w) * w - 4 * base_gamma;
  const double F_yy = (1 + (6 * second * w - 2 * first) * w) * w * w;

  const double b_t = b1 - 3 * b3 * tau.get(-3) - 5 * b5 * tau.get(-5);
  const double b_tt = -b1 + 12 * b3 * tau.get(-3) + 30 * b5 * tau.get(-5);
  const double y_t = rho * b_t, RT = R * at.tau;
  return {.A = RT * F,
          .r = RT * F_y * at.b,
          .rr = RT * F_yy * at.b * at.b,
          .t = RT * (F + F_y * y_t),
          .tt = RT * (F_y * (2 * y_t + rho * b_tt) + F_yy * y_t * y_t),
          .rt = RT * (F_y * (at.b + b_t) + F_yy * at.b * y_t)};
}

KVT_INLINE helmholtz_part virial_part(double rho, const isotherm& at, const tau_powers& tau) {
  const double B_t = power_series<1, 1, -1>(virial, tau);
  const double B_tt = power_series<2, 1, -1>(virial, tau);
  return {.A = rho * at.B, .r = at.B, .t = rho * B_t, .tt = rho * B_tt, .rt = B_t};
}

KVT_INLINE helmholtz_part residual_part(double rho, const isotherm& at, const tau_powers& tau) {
  const double e = std::exp(-residual_decay * rho), z_r = residual_decay * e;
  const kvt::power_cache<0, highest_k> z(1 - e);
  const double A_z = residual_sum<1>(at.residual, z);
  const auto c_t = residual_coefficients<1>(tau);
  return {.A = residual_sum<0>(at.residual, z),
          .r = z_r * A_z,
          .rr = z_r * (z_r * residual_sum<2>(at.residual, z) - residual_decay * A_z),
          .t = residual_sum<0>(c_t, z),
          .tt = residual_sum<0>(residual_coefficients<2>(tau), z),
          .rt = z_r * residual_sum<1>(c_t, z)};
}

KVT_INLINE helmholtz_part critical_part(const critical_term& term, double rho, double tau) {
  constexpr double smallest_delta = 1e-8;  // the derivatives divide by delta
  constexpr double negligible_exponent = -100;
  if (!term.used.contains(tau)) return {};

  double delta = (rho - term.rho) / term.rho;
  if (std::abs(delta) < smallest_delta) delta = smallest_delta;
  const kvt::power_cache<0, 4> delta_to(delta);
  const double theta = (tau - term.tau) / term.tau;
  const double spread = term.alpha * delta_to.get(term.K);
  const double exponent = -spread - term.beta * theta * theta;
  if (exponent < negligible_exponent) return {};

  // The derivatives of ln A.
  const double per_offset = 1 / (delta * term.rho), theta_t = tau / term.tau;
  const double ln_r = (term.KM - term.K * spread) * per_offset;
  const double ln_rr = -(term.KM + term.K * (term.K - 1) * spread) * per_offset * per_offset;
  const double ln_t = -2 * term.beta * theta * theta_t;
  const double ln_tt = -2 * term.beta * theta_t * theta_t;

  const double A = term.g * delta_to.get(term.KM) * std::exp(exponent);
  return {.A = A,
          .r = A * ln_r,
          .rr = A * (ln_r * ln_r + ln_rr),
          .t = A * ln_t,
          .tt = A * (ln_t * ln_t + ln_tt),
          .rt = A * ln_r * ln_t};
}

/// With the base function's ln rho, but not its derivatives by rho, which overflow in a near
/// vacuum.
KVT_INLINE helmholtz_part ideal_part(double rho, const isotherm& at, const tau_powers& tau) {
  const double expansion = R * at.tau * std::log(rho), c2_tau = ideal_c2 * at.tau;
  return {.A = expansion + (ideal_c1 + c2_tau) * at.log_tau +
               power_series<0, ideal_lowest_power, 1>(ideal_c3_to_c18, tau),
          .t = expansion + ideal_c1 + c2_tau * (at.log_tau + 1) +
               power_series<1, ideal_lowest_power, 1>(ideal_c3_to_c18, tau),
          .tt = c2_tau - ideal_c1 + power_series<2, ideal_lowest_power, 1>(ideal_c3_to_c18, tau)};
}

/// The four parts that make water differ from an ideal gas. This is inlined into both of its
/// callers, so that hgk_pressure pays for no derivative that it does not read.
KVT_INLINE helmholtz_part real_parts(double rho, const isotherm& at, const tau_powers& tau) {
  return base_part(rho, at, tau) + virial_part(rho, at, tau) + residual_part(rho, at, tau) +
         kvt::unrolled_sum<0, critical_terms.size()>(
             [&](auto j) { return critical_part(critical_terms[j], rho, at.tau); });
}

KVT_INLINE reduced_pressure pressure_of(const helmholtz_part& f, double rho, double tau) {
  return {rho * (R * tau + rho * f.r), R * tau + rho * (2 * f.r + rho * f.rr)};
}

}  // namespace

KVT_FLATTEN isotherm::isotherm(double reduced_temperature)
    : tau(reduced_temperature), log_tau(std::log(tau)) {
  const tau_powers powers(tau);
  b = b0 + b1 * log_tau + b3 * powers.get(-3) + b5 * powers.get(-5);
  B = power_series<0, 1, -1>(virial, powers);
  residual = residual_coefficients<0>(powers);
}

KVT_FLATTEN reduced_pressure hgk_pressure(double rho, const isotherm& at) {
  return pressure_of(real_parts(rho, at, tau_powers(at.tau)), rho, at.tau);
}

KVT_FLATTEN state_record hgk_state(double rho, const isotherm& at) {
  const tau_powers powers(at.tau);
  const helmholtz_part f = real_parts(rho, at, powers) + ideal_part(rho, at, powers);
  const auto [p, dp] = pressure_of(f, rho, at.tau);
  return {.rho = density_unit * rho,
          .t = temperature_unit * at.tau,
          .p = pressure_unit * p,
          .a = energy_unit * f.A,
          .s = -entropy_unit * f.t / at.tau,
          .cv = -entropy_unit * f.tt / at.tau,
          .dpdrho = pressure_unit / density_unit * dp,
          .dpdt = pressure_unit / temperature_unit * rho * (R + rho * f.rt / at.tau)};
}

}  // namespace kalvetra::nbs84
