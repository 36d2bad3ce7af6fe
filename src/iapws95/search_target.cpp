#include "iapws95/search_target.hpp"

#include <algorithm>
#include <cmath>

namespace kalvetra::iapws95 {
namespace {

/// How well the properties of the saturated phase in the thermo are known, relatively. The last
/// digits of T and p blur its density the more, the flatter the isotherm is.
double saturation_blur(thermo95& thermo) {
  constexpr double pressure_blur = 2e-13, largest_blur = 1e-7;
  return std::min(pressure_blur / std::abs(thermo.reduced_dpdrho()), largest_blur);
}

}  // namespace

placement place(const search_target& target, const saturation& line, thermo95& thermo) {
  const auto phase = [&](double marker, double delta) {
    thermo.set(delta, 1 / line.Tr);
    return placement{{marker, line.Tr, line.pr, delta}, target.residual(thermo)};
  };
  const placement vapour = phase(phase_marker::vapour, line.delta_vapour);
  if (vapour.residual <= resolution) return vapour;
  const placement liquid = phase(phase_marker::liquid, line.delta_liquid);
  if (liquid.residual >= -resolution) return liquid;

  const double x = liquid.residual / (liquid.residual - vapour.residual);
  const placement& nearer = x < 0.5 ? liquid : vapour;
  thermo.set(nearer.nearest.delta, 1 / line.Tr);
  if (std::abs(nearer.residual) > saturation_blur(thermo)) return {on_saturation_line(line, x), 0};

  // Only near the critical point, where a phase of the mixture's volume has its h, s and u too.
  const double delta = 1 / std::lerp(1 / line.delta_liquid, 1 / line.delta_vapour, x);
  return {{nearer.nearest.x, line.Tr, line.pr, delta}, 0};
}

}  // namespace kalvetra::iapws95
