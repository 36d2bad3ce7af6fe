// The equations of the three sub-regions. None of them asks whether the state is in its sub-region:
// each throws out_of_range only outside the box given here, which is somewhat larger.
#pragma once

#include "ifc67/constants.hpp"

namespace kalvetra::ifc67 {

// Sub-region 1, the compressed liquid: v, h, s and cp for 0 to 16000 psia and 25 to 682 °F.
double VPT1(double p, double T);
double HPT1(double p, double T);
double SPT1(double p, double T);
double CPPT1(double p, double T);

// Sub-region 2, the vapour: v, h, s and cp for 0 to 16000 psia and -200 to 1600 °F.
double VPT2(double p, double T);
double HPT2(double p, double T);
double SPT2(double p, double T);
double CPPT2(double p, double T);

inline constexpr interval subregion3_volumes{0.0207, 0.143};
inline constexpr double subregion3_highest_temperature = 1124.45;

/// Whether (v, T) is in the box of sub-region 3.
constexpr bool in_subregion3_box(double v, double T) {
  return subregion3_volumes.contains(v) && T > 636 && T <= subregion3_highest_temperature;
}

// Sub-region 3, around the critical point: p, h, s and cp.
double PVT3(double v, double T);
double HVT3(double v, double T);
double SVT3(double v, double T);
double CPVT3(double v, double T);

/// Whether the pressure of sub-region 3 falls with the volume at (v, T), as that of a fluid does.
bool is_stable3(double v, double T);

}  // namespace kalvetra::ifc67
