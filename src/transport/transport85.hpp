// Viscosity and thermal conductivity by the IAPS Formulation 1985.
//
//   Tr = T/T*     rhor = ρ/ρ*     chi = rhor (∂rhor/∂pr)T, the symmetrised compressibility
//   dpdt_r = (∂pr/∂Tr)ρ           pr = p/p*
#pragma once

namespace kalvetra::transport {

inline constexpr double reference_temperature = 647.226;  // K, on ITS-90; 647.27 in 1985
inline constexpr double reference_density = 317.763;      // kg/m³
inline constexpr double reference_pressure = 22.115;      // MPa
inline constexpr double reference_viscosity = 5.5071e-5;  // Pa·s
inline constexpr double reference_conductivity = 0.4945;  // W/(m·K)

/// Whether the equations mean anything at p (MPa). Up to 1000 MPa they stay within a factor of
/// about 3 of the current IAPWS releases; beyond, they run away. The margin is for the rounding of
/// a pressure that a search has found.
constexpr bool covers_pressure(double p) { return p <= 1000 * (1 + 1e-9); }

struct reduced_viscosity {
  double background;  ///< μ̄0 μ̄1
  double total;       ///< μ̄0 μ̄1 μ̄2, with the critical enhancement
};

/// μ̄0 μ̄1: the viscosity without its critical enhancement.
double viscosity85_base(double Tr, double rhor);

reduced_viscosity viscosity85(double Tr, double rhor, double chi);

/// λ̄0 λ̄1: the conductivity without its critical enhancement.
double conductivity85_base(double Tr, double rhor);

/// λ̄2. Unlike the release, it takes a negative dpdt_r as 0 and chi by its magnitude.
double conductivity85_critical(double Tr, double rhor, double chi, double dpdt_r,
                               double background_viscosity);

/// From this reduced density up, λ̄2 counts as 0.
inline constexpr double enhancement_density_limit = 3;

struct transport_properties {
  double mu;      ///< Pa·s
  double lambda;  ///< W/(m·K)

  /// The Prandtl number, with cp in kJ/(kg·K).
  double prandtl(double cp) const { return cp * 1000 * mu / lambda; }
};

/// At T (K) and rho (kg/m³), with the compressibility kappa (1/MPa) and (∂p/∂T)ρ (MPa/K).
transport_properties transport85(double T, double rho, double kappa, double dpdt);

}  // namespace kalvetra::transport
