// The properties beyond v, h, s and cp. Each routine passes on the failures of those it calls.
#pragma once

#include "ifc67/constants.hpp"

namespace kalvetra::ifc67 {

/// The isentropic exponent of a mixture or a vapour, over a compression by 5 %. Throws
/// not_applicable if that begins or ends on the liquid side.
double GAMMA(double p, double h);

inline constexpr double lbf_per_ft_in_n_per_m = 0.06852176585679176;

/// The surface tension in lbf/ft, up to 705.2 °F, where it vanishes.
double surface_tension(double T);

/// The static dielectric constant.
double EPSPT(side phase, double p, double T);

/// The thermal conductivity, Btu/(h·ft·°F).
double CONDV(side phase, double p, double T);

/// The dynamic viscosity, lbm/(ft·s).
double VISCOS(side phase, double p, double T);

/// The Prandtl number, up to 1596 °F, and of the liquid from 29 °F.
double PRANDL(side phase, double p, double T);

}  // namespace kalvetra::ifc67
