// The densities of region 3, whose equation gives the pressure from the density.
//
//   delta = ρ/ρc     theta = T/Tc     pi = p/pc
#pragma once

#include "if97/region3.hpp"

namespace kalvetra::if97 {

/// The density at (theta, pi) on the branch of the isotherm where delta0 lies. The evaluator is
/// left there. Throws kvt::convergence_error.
double dfind(double delta0, double theta, double pi, region3_evaluator& e);

/// The saturation temperature at pi. Sets `liquid` to the saturated liquid unless the quality x is
/// 1, and `vapour` to the saturated vapour unless it is 0. std::domain_error off the line's span.
double helmholtz_tsat(double x, double pi, region3_evaluator& vapour, region3_evaluator& liquid);

/// The saturation pressure at theta, with the same effects.
double helmholtz_psat(double x, double theta, region3_evaluator& vapour, region3_evaluator& liquid);

}  // namespace kalvetra::if97
