// From a temperature or a pressure with one of v, h, s and u: first the phase, then the state.
#pragma once

#include <optional>

#include "ifc67/asme_steam.hpp"
#include "ifc67/czbrent.hpp"

namespace kalvetra::ifc67 {

// The phase indicator, by the lever rule. A saturated phase's own value gives exactly 0 or 1, even
// after the rounding of a conversion. Where there is no lever, the indicator of the state's side.
double quality_at_t(double T, double value, getter property);
double quality_at_p(double p, double value, getter property);

/// The search of one side of an isotherm or an isobar for a value of a property. It keeps to that
/// side, so it never meets the jump at the saturation line.
class SteamSolve : public CZBrent::function {
 public:
  SteamSolve(getter property, double fixed, double target, side phase)
      : property_(property), fixed_(fixed), target_(target), phase_(phase) {}

 protected:
  ~SteamSolve() = default;

  /// The target less the property at (p, T).
  double miss(double p, double T) const;

  /// The root between the two ends; of two roots, the one towards `preferred`.
  std::optional<double> root(double preferred, double other);

  getter property_;
  double fixed_, target_;
  side phase_;
};

/// For the temperature, at a fixed pressure.
class SteamSolveT final : public SteamSolve {
 public:
  using SteamSolve::SteamSolve;
  double operator()(double T) override { return miss(fixed_, T); }

  /// Of two temperatures, around the density maximum, the higher. Throws if there is none.
  double solve();
};

/// For the pressure, from 0.1 psia up, at a fixed temperature.
class SteamSolveP final : public SteamSolve {
 public:
  using SteamSolve::SteamSolve;
  double operator()(double p) override { return miss(p, fixed_); }

  /// Of two pressures, the lower. Throws if there is none.
  double solve();
};

}  // namespace kalvetra::ifc67
