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

// Both keep their results in a cache. They throw std::domain_error beyond the triple and critical
// points. Within critical_neighbourhood of the latter they give the IF97 line and the auxiliary
// densities.
saturation helmholtz_psat(double Tr);
saturation helmholtz_tsat(double pr);

/// What helmholtz_tsat starts from: the IF97 line, whose Tr is within 0.002 % of the true one, and
/// the auxiliary densities.
saturation estimated_tsat(double pr);

/// The side of the saturation line that (Tr, pr) is on. The line itself counts as liquid. Below the
/// triple point, lowest_boiling_pr stands for the line.
branch stable_branch(double Tr, double pr);

/// The phase on that side.
inline thermo95 tp_density(double Tr, double pr) {
  return branch_density(stable_branch(Tr, pr), Tr, pr);
}

}  // namespace kalvetra::iapws95
