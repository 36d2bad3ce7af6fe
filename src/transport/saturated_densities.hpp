// The auxiliary equations for the densities of the saturated phases: IAPWS supplementary release on
// saturation properties (1992), Eqs. 2 and 3, with a power law for the last millikelvin.
#pragma once

namespace kalvetra::transport {

/// ρ'/ρc at theta = T/Tc <= 1.
double rho_sat_liquid(double theta);

/// ρ''/ρc at theta = T/Tc <= 1.
double rho_sat_vapour(double theta);

}  // namespace kalvetra::transport
