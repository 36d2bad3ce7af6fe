// What the searches along an isobar and along an isotherm share: the v, h, s or u that they look
// for, its place among the saturated phases, and the form of their result.
#pragma once

#include <algorithm>
#include <cmath>

#include "common/codes.hpp"
#include "iapws95/saturation.hpp"
#include "iapws95/thermo95.hpp"
#include "iapws95/tolerances.hpp"

namespace kalvetra::iapws95 {

struct search_property {
  double (thermo95::*of)();
  double floor;  ///< below this magnitude the residual is absolute, so that a target may be 0
};

inline constexpr search_property volume{&thermo95::v, 0};
inline constexpr search_property enthalpy{&thermo95::h, 300};
inline constexpr search_property entropy{&thermo95::s, 1};
inline constexpr search_property energy{&thermo95::u, 300};

struct search_target {
  search_property property;
  double value;

  bool is(const search_property& other) const { return property.of == other.of; }

  /// How far the phase's property lies above the target, relatively.
  double residual(thermo95& phase) const {
    return ((phase.*property.of)() - value) / std::max(std::abs(value), property.floor);
  }
};

/// A state as the searches find it.
struct solution {
  double x;  ///< the quality, or a phase_marker
  double Tr, pr;
  double delta;             ///< of a mixture's vapour
  double delta_liquid = 0;  ///< only of a mixture
};

/// The saturated phase or the mixture of quality x.
constexpr solution on_saturation_line(const saturation& line, double x) {
  return {x, line.Tr, line.pr, x == 0 ? line.delta_liquid : line.delta_vapour, line.delta_liquid};
}

/// Where a target lies with regard to the saturated phases.
struct placement {
  /// The mixture that has the target, or else a phase that bounds the search, under its marker.
  solution nearest;
  double residual;  ///< there

  /// Whether `nearest` has the target; if not, its marker says on which side to search.
  bool is_settled() const { return std::abs(residual) <= resolution; }
};

/// A saturated phase's own value gives that phase, to whichever side it has been rounded.
placement place(const search_target& target, const saturation& line);

}  // namespace kalvetra::iapws95
