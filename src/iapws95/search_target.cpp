#include "iapws95/search_target.hpp"

#include <algorithm>
#include <cmath>

namespace kalvetra::iapws95 {
namespace {

/// How well the properties of a saturated phase are known, relatively. The last digits of T and p
/// blur its density the more, the flatter the isotherm is.
double saturation_blur(thermo95& phase) {
  return std::min(saturation_noise / std::abs(phase.reduced_dpdrho()), largest_blur);
}

}  // namespace

placement place(const search_target& target, const saturation& line) {
  const auto placed_at = [&](double marker, thermo95& phase) {
    return placement{{marker, line.Tr, line.pr, phase.delta()}, target.residual(phase)};
  };
  thermo95 vapour_phase = phase_at(line.delta_vapour, line.Tr);
  const placement vapour = placed_at(phase_marker::vapour, vapour_phase);
  if (vapour.residual <= resolution) return vapour;
  thermo95 liquid_phase = phase_at(line.delta_liquid, line.Tr);
  const placement liquid = placed_at(phase_marker::liquid, liquid_phase);
  if (liquid.residual >= -resolution) return liquid;

  const double x = liquid.residual / (liquid.residual - vapour.residual);
  const placement& nearer = x < 0.5 ? liquid : vapour;
  if (std::abs(nearer.residual) > saturation_blur(x < 0.5 ? liquid_phase : vapour_phase)) {
    return {on_saturation_line(line, x), 0};
  }

  // Only near the critical point, where a phase of the mixture's volume has its h, s and u too.
  const double delta = 1 / std::lerp(1 / line.delta_liquid, 1 / line.delta_vapour, x);
  return {{nearer.nearest.x, line.Tr, line.pr, delta}, 0};
}

}  // namespace kalvetra::iapws95
