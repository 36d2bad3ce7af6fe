// The pressure at which a given entropy goes with a given enthalpy.
#pragma once

namespace kalvetra::iapws95 {

/// The lowest pressure that the search tries, MPa.
inline constexpr double hs_min_pressure = 0.001;

/// p in MPa. The entropy need not exist at that pressure: the search along that isobar will tell.
/// Throws std::domain_error if the pressure would lie beyond hs_min_pressure or max_pressure.
double search_isentrope(double h, double s);

}  // namespace kalvetra::iapws95
