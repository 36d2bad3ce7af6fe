// Phase equilibrium: where liquid and vapour have the same temperature, pressure and fugacity.
// IAPWS-95, Table 3.
#pragma once

#include "iapws95/density.hpp"
#include "iapws95/thermo95.hpp"

namespace kalvetra::iapws95 {

struct saturation {
  double Tr, pr;
  double delta_liquid, delta_vapour;
};

// Both use the thermo as their work object and keep their results in a cache. They throw
// std::domain_error beyond the triple and critical points. Within critical_neighbourhood of the
// latter they give the IF97 line and the auxiliary densities.
saturation helmholtz_psat(double Tr, thermo95& thermo);
saturation helmholtz_tsat(double pr, thermo95& thermo);

/// Sets the thermo to (Tr, pr) on its side of the saturation line, and returns that side. The line
/// itself counts as liquid. Below the triple point, the triple-point pressure stands for the line.
branch tp_density(double Tr, double pr, thermo95& thermo);

}  // namespace kalvetra::iapws95
