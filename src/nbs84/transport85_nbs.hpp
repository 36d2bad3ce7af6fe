// Viscosity and thermal conductivity by the IAPS Formulation 1985, with the reference temperature
// of 1985, 647.27 K. Its reduced variables are then this library's rho and tau.
//
//   chi = rho (∂rho/∂p)tau, reduced     dpdt in MPa/K     dpdrho in MPa per kg/m³
#pragma once

#include "nbs84/state_record.hpp"
#include "transport/transport85.hpp"

namespace kalvetra::nbs84 {

struct viscosity {
  double background;  ///< μ̄0 μ̄1
  double mu;          ///< Pa·s
};

viscosity viscosity85_nbs(double rho, double tau, double chi);

/// λ̄2.
double conductivity85_critical_nbs(double rho, double tau, double background_viscosity, double dpdt,
                                   double chi);

/// W/(m·K), with λ̄2 as `enhancement`.
double conductivity85_nbs(double rho, double tau, double enhancement);

transport::transport_properties transport85_nbs(double rho, double tau, double dpdt, double dpdrho);

/// Writes r.mu and r.lambda.
transport::transport_properties store_transport(state_record& r);

/// Writes r.mu and r.lambda too.
double prandtl(state_record& r);

}  // namespace kalvetra::nbs84
