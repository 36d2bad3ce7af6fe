// The regions of IAPWS-IF97 and the lines between them. Units: K, MPa.
#pragma once

#include <cmath>
#include <stdexcept>

#include "if97/coefficients/fundamental.hpp"
#include "if97/constants.hpp"
#include "kvt/memory.hpp"
#include "transport/saturation_equation.hpp"

namespace kalvetra::if97 {

enum class region_code {
  not_set = 0,
  region1 = 1,
  region2 = 2,
  mixture = 3,  ///< of region 1 and region 2, up to 623.15 K
  region3 = 4,  ///< a single phase, or a saturated state or mixture above 623.15 K
  region5 = 6,
};

/// Eq. 30.
inline double sat_pressure(double T) { return kvt::remembered<transport::saturation_pressure>(T); }

/// Eq. 31.
inline double sat_temperature(double p) {
  return kvt::remembered<transport::saturation_temperature>(p);
}

/// Pressure on the boundary of regions 2 and 3. Eq. 5.
constexpr double b23_pressure(double T) { return (b23_n[2] * T + b23_n[1]) * T + b23_n[0]; }

/// Temperature on the boundary of regions 2 and 3. Eq. 6.
inline double b23_temperature(double p) { return b23_n[3] + std::sqrt((p - b23_n[4]) / b23_n[2]); }

constexpr double max_temperature_at(double p) {
  return p <= region5_max_pressure ? region5_max_temperature : region2_max_temperature;
}

constexpr double max_pressure_at(double T) {
  return T > region2_max_temperature ? region5_max_pressure : max_pressure;
}

/// For a point inside the formulation's range.
constexpr bool in_region3(double T, double p) {
  return T > region1_max_temperature && p > b23_pressure(T);
}

/// Whether the point is so near a boundary of region 3 or 5 that the regions' values overlap there.
inline bool near_step(double T, double p) {
  const auto is_near = [T](double boundary) { return std::abs(T - boundary) < 0.05; };
  if (p <= region5_max_pressure) return is_near(region2_max_temperature);
  return p > b23_pressure(region1_max_temperature) &&
         (is_near(region1_max_temperature) || is_near(b23_temperature(p)));
}

/// The region of a single phase; std::domain_error outside the formulation's range. A point on a
/// boundary belongs to the region with the lower number.
inline region_code region_of(double T, double p) {
  if (!(p > 0 && p <= max_pressure && T >= min_temperature && T <= max_temperature_at(p))) {
    throw std::domain_error("steam97");
  }
  if (T <= region1_max_temperature) {
    return p >= sat_pressure(T) ? region_code::region1 : region_code::region2;
  }
  if (T > region2_max_temperature) return region_code::region5;
  return in_region3(T, p) ? region_code::region3 : region_code::region2;
}

}  // namespace kalvetra::if97
