// Two equations for the static dielectric constant, at T (K) and rho (kg/m³). Far beyond
// their data both can fall below the vacuum's 1, which no matter does.
#pragma once

namespace kalvetra::transport {

/// K. The release of 1997 has a pole here.
inline constexpr double singular_temperature = 228;

/// The IAPWS release of 1997, with the formulation's molar mass (g/mol). 0 at the pole and below.
double dielectric_iapws97(double T, double rho, double molar_mass);

/// Uematsu and Franck (1980).
double dielectric_uematsu_franck(double T, double rho);

}  // namespace kalvetra::transport
