/*
 * Offers two independent routes to the dielectric constant. The first combines a g-factor with the
 * number of molecules per volume and takes a root of a quadratic; the second is a polynomial in
 * density whose coefficients depend on temperature. Both give 1 at zero density.
 */
#include "transport/dielectric.hpp"

#include <cmath>
#include <numbers>

#include "kvt/polynomial.hpp"
#include "kvt/power_cache.hpp"
#include "transport/coefficients.hpp"
#include "transport/fixed_points.hpp"

namespace kalvetra::transport {
namespace {

// The release's own physical constants, in SI units.
constexpr double light_speed = 299792458;
constexpr double vacuum_permittivity = 1 / (4e-7 * std::numbers::pi * light_speed * light_speed);
constexpr double avogadro = 6.0221367e23;
constexpr double boltzmann = 1.380658e-23;
constexpr double dipole_moment = 6.138e-30;
constexpr double polarisability = 1.636e-40;

/// The g-factor of Harris and Alder.
double g_factor(double T, double rho) {
  // The cache must reach the highest i in dielectric_terms, which is 10.
  const kvt::power_cache<0, 10> delta(rho / iapws::critical_density);
  const double tau = iapws::critical_temperature / T;
  // The base must be positive, as a negative one has no real power -1.2; dielectric_iapws97
  // returns before this for T up to 228 K.
  double g = 1 + dielectric_n12 * delta.get(1) * std::pow(T / singular_temperature - 1, -1.2);
  for (const auto& [i, j, N] : dielectric_terms) g += N * delta.get(i) * std::pow(tau, j);
  return g;
}

}  // namespace

double dielectric_iapws97(double T, double rho, double molar_mass) {
  if (T <= singular_temperature) return 0;
  // The factor 1000 turns g/mol into molecules per kilogram.
  const double molecules = avogadro * 1000 * rho / molar_mass;  // per m³
  const double A = molecules * dipole_moment * dipole_moment * g_factor(T, rho) /
                   (vacuum_permittivity * boltzmann * T);
  const double B = molecules * polarisability / (3 * vacuum_permittivity);
  // Without matter A and B are 0, and this is (1 + 3) / 4 = 1.
  return (1 + A + 5 * B + std::sqrt(9 + 2 * A + 18 * B + A * A + 10 * A * B + 9 * B * B)) /
         (4 - 4 * B);
}

double dielectric_uematsu_franck(double T, double rho) {
  const auto& [A1, A2, A3, A4, A5, A6, A7, A8, A9, A10] = uematsu_franck_a;
  const double t = T / 298.15;
  // At 298.15 K t is 1, and at 1000 kg/m³ the terms add up to 1 + 7.62571 + 131.2181 - 64.6995 +
  // 3.5692, about 78.71.
  return kvt::polynomial(std::array{1.0, A1 / t, A2 / t + A3 + A4 * t, A5 / t + (A6 + A7 * t) * t,
                                    (A8 / t + A9) / t + A10},
                         rho / 1000);
}

}  // namespace kalvetra::transport
