// Two equations for the static dielectric constant, at T (K) and rho (kg/m³).
#pragma once

namespace kalvetra::transport {

/// The IAPWS release of 1997, with the formulation's molar mass (g/mol). 0 at 228 K and below.
double dielectric_iapws97(double T, double rho, double molar_mass);

/// Uematsu and Franck (1980).
double dielectric_uematsu_franck(double T, double rho);

}  // namespace kalvetra::transport
