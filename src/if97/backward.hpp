// The backward equations T(p, h) and T(p, s): IAPWS-IF97 for regions 1 and 2, and the supplementary
// release of 2003 for region 3. They agree with the fundamental equations to about 25 mK and serve
// as start values. None checks its range. Units: K, MPa, kJ/kg, kJ/(kg·K).
#pragma once

namespace kalvetra::if97 {

double t1_ph(double p, double h);
double t2_ph(double p, double h);
double t3_ph(double p, double h);

double t1_ps(double p, double s);
double t2_ps(double p, double s);
double t3_ps(double p, double s);

/// Enthalpy on the boundary of sub-regions 2b and 2c; NaN below 4.526 MPa. IAPWS-IF97, Eq. 21.
double h2bc(double p);

/// Enthalpy on the boundary of sub-regions 3a and 3b.
double h3ab(double p);

}  // namespace kalvetra::if97
