// The two lines that divide the (p, T) plane: saturation, and the boundary of sub-regions 2 and 3.
#pragma once

#include "ifc67/constants.hpp"

namespace kalvetra::ifc67 {

/// The saturation pressure, for 25 to 705.5 °F.
double PSATT(double T);

struct saturation_point {
  double p;
  double slope;  ///< dp/dT, psi/°F
};

/// PSATT, with the slope of the saturation line.
saturation_point PSL1(double T);

/// The saturation temperature. Throws out_of_range outside 0 to 3208.3 psia, and failed for any
/// other pressure that has none.
double TSATP(double p);

/// PSATT(25), rounded up. Below it the range holds only vapour.
inline constexpr double lowest_saturation_pressure = 0.0664846131917;

/// The temperatures that one side has at the pressure p. Below lowest_saturation_pressure only the
/// vapour side may be asked for.
interval temperatures_of(side phase, double p);

/// The side that the state (p, T) is on. The saturation line itself counts as vapour.
side side_at(double p, double T);

/// The pressure on the boundary of sub-regions 2 and 3, for 25 to 1600 °F.
double P23T(double T);

}  // namespace kalvetra::ifc67
