// The properties of a state whose side is known: these routines choose the sub-region, and pass on
// its failures.
#pragma once

#include "ifc67/constants.hpp"

namespace kalvetra::ifc67 {

// v, h, s and cp on the liquid side: sub-region 1 up to 662 °F, then 3.
double VPTL(double p, double T);
double HPTL(double p, double T);
double SPTL(double p, double T);
double CPPTL(double p, double T);

// v, h, s and cp on the vapour side: sub-region 2 up to the boundary pressure, then 3.
double VPTD(double p, double T);
double HPTD(double p, double T);
double SPTD(double p, double T);
double CPPTD(double p, double T);

// v, h and s of the saturated liquid (F) and vapour (G) at a temperature.
double VFT(double T);
double VGT(double T);
double HFT(double T);
double HGT(double T);
double SFT(double T);
double SGT(double T);

// v, h and s of the saturated liquid (F) and vapour (G) at a pressure.
double VFP(double p);
double VGP(double p);
double HFP(double p);
double HGP(double p);
double SFP(double p);
double SGP(double p);

// The routine of the given side.
inline double volume(side phase, double p, double T) {
  return phase == side::liquid ? VPTL(p, T) : VPTD(p, T);
}
inline double enthalpy(side phase, double p, double T) {
  return phase == side::liquid ? HPTL(p, T) : HPTD(p, T);
}
inline double entropy(side phase, double p, double T) {
  return phase == side::liquid ? SPTL(p, T) : SPTD(p, T);
}
inline double heat_capacity(side phase, double p, double T) {
  return phase == side::liquid ? CPPTL(p, T) : CPPTD(p, T);
}

}  // namespace kalvetra::ifc67
