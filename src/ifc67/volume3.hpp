// The volume in sub-region 3, whose equation gives the pressure.
#pragma once

namespace kalvetra::ifc67 {

enum class volume_kind {
  by_pressure = 0,  ///< liquid from the saturation pressure up, vapour below it
  liquid = 1,
  vapour = 2,
  saturated_liquid = 3,  ///< as liquid, but a pressure below saturation is out of range
  saturated_vapour = 4,  ///< as vapour, but a pressure above saturation is out of range
};

/// The volume on the chosen branch of the isotherm, for 2002.78 to 16000 psia. Throws failed if the
/// branch does not reach p.
double VPT3(volume_kind kind, double p, double T);

}  // namespace kalvetra::ifc67
