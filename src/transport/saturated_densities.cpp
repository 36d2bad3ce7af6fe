/*
 * Gives the reduced densities of both saturated phases, switching to a power law close to the
 * critical point, where both reach 1. Theta must not exceed 1, or the fractional powers have no
 * real value.
 */
#include "transport/saturated_densities.hpp"

#include <cmath>

#include "kvt/power_cache.hpp"

namespace kalvetra::transport {
namespace {

// The power laws do not meet the auxiliary equations here: the densities step by 0.7 %.
constexpr double power_law_theta = 0.9999982476;
constexpr double critical_exponent = 0.326;

}  // namespace

double rho_sat_liquid(double theta) {
  if (theta > power_law_theta) return 1 + 1.281714 * std::pow(1 - theta, critical_exponent);
  // The index counts thirds: at theta = 0.875 the root is 0.5, and get(2) is 0.125^(2/3) = 0.25.
  const kvt::power_cache<0, 110> thirds(std::cbrt(1 - theta));
  return 1 + 1.99274064 * thirds.get(1) + 1.09965342 * thirds.get(2) - 0.510839303 * thirds.get(5) -
         1.75493479 * thirds.get(16) - 45.5170352 * thirds.get(43) - 674694.45 * thirds.get(110);
}

double rho_sat_vapour(double theta) {
  if (theta > power_law_theta) return 1 - 1.293771 * std::pow(1 - theta, critical_exponent);
  // Here it counts sixths, so get(2) is the cube root of 1 - theta and get(71) its power 71/6.
  const kvt::power_cache<0, 71> sixths(std::sqrt(std::cbrt(1 - theta)));
  return std::exp(-2.0315024 * sixths.get(2) - 2.6830294 * sixths.get(4) -
                  5.38626492 * sixths.get(8) - 17.2991605 * sixths.get(18) -
                  44.7586581 * sixths.get(37) - 63.9201063 * sixths.get(71));
}

}  // namespace kalvetra::transport
