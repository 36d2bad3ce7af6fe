// The equations the other way round: from h or s with the pressure, and from h with s.
//
// Each routine throws out_of_range for an input outside the range given here, and for inputs that
// belong to no state of its kind between 25 and 1600 °F and up to 16000 psia.
#pragma once

#include "ifc67/constants.hpp"

namespace kalvetra::ifc67 {

inline constexpr interval vapour_enthalpies{500, enthalpy_range.high};
inline constexpr interval vapour_entropies{0.804, entropy_range.high};
inline constexpr interval liquid_enthalpies{-0.02, 906.1};
inline constexpr interval liquid_entropies{-5e-05, 1.065};

/// No mixture has a greater enthalpy.
inline constexpr double highest_wet_enthalpy = 1205;

// A search ends on a point whose h or s is this near; its last step then takes it much nearer.
inline constexpr double enthalpy_tolerance = 0.04;
inline constexpr double entropy_tolerance = 4e-5;

// ---- backward_temperature.cpp ----

// T on the vapour side (D) and on the liquid side (L).
double TPHD(double p, double h);
double TPSD(double p, double s);
double TPHL(double p, double h);
double TPSL(double p, double s);

/// As TPHD, but where the vapour side at p does not reach h, the temperature at its nearer end.
double nearest_vapour_temperature(double p, double h);

// ---- backward_pressure.cpp ----

// T and p of a mixture or a vapour; a liquid is out of range.
double THS(double h, double s);
double PHS(double h, double s);

// T and p on the vapour side.
double THSD(double h, double s);
double PHSD(double h, double s);

/// p of a mixture.
double PHSW(double h, double s);

// ---- backward_properties.cpp ----
//
// These take all that lies below the saturated vapour for a mixture, the liquid too, and reach it
// from the vapour alone: by dh = T ds and Clapeyron's equation.

/// h of a mixture.
double HPSW(double p, double s);

// s and v of a mixture or a vapour.
double SPH(double p, double h);
double VPH(double p, double h);
double VPS(double p, double s);

}  // namespace kalvetra::ifc67
