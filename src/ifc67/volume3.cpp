#include "ifc67/volume3.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "ifc67/constants.hpp"
#include "ifc67/memo.hpp"
#include "ifc67/saturation.hpp"
#include "ifc67/search.hpp"
#include "ifc67/subregions.hpp"

namespace kalvetra::ifc67 {
namespace {

constexpr interval pressures{2002.78, pressure_range.high};
constexpr double pressure_tolerance = 1e-8;

/// The side that `kind` asks for.
side side_of(volume_kind kind, double p, double T) {
  if (kind == volume_kind::liquid) return side::liquid;
  if (kind == volume_kind::vapour) return side::vapour;
  if (kind == volume_kind::by_pressure) {
    return p >= PSATT(std::min(T, critical_temperature)) ? side::liquid : side::vapour;
  }
  const double psat = PSATT(T), slack = 1e-6 * psat;
  const bool liquid = kind == volume_kind::saturated_liquid;
  if (liquid ? p < psat - slack : p > psat + slack) throw status_code::out_of_range;
  return liquid ? side::liquid : side::vapour;
}

/// Pressures, less the critical one, that count as the critical point at its temperature. Downwards
/// they cover the margin in T along the saturation line; upwards they reach the equation's own
/// pressure at the critical volume, which is 1.35e-6 psi too high.
constexpr interval critical_pressure_margin{-1e-7, 1.4e-6};

/// The volumes that keep a search away from the other side's branch.
interval volumes_of(side phase, double T) {
  if (!has_two_phases(T)) return subregion3_volumes;
  const double ratio = T / critical_temperature;
  return phase == side::liquid
             ? interval{subregion3_volumes.low, critical_volume * ratio * ratio}
             : interval{critical_volume / (ratio * ratio), subregion3_volumes.high};
}

/// Steps in proportion to the residual, with a factor that grows while they gain little and shrinks
/// when they overshoot; secant steps once they gain enough. It may end on an unstable root.
std::optional<double> relaxed_secant(side phase, double p, double T, interval volumes) {
  constexpr int max_evaluations = 100;
  double v =
      phase == side::liquid ? (92.8 / p + 0.077) * (T - 482) / (T + 58) : 0.3 * rankine(T) / p;
  double relaxation = 0.25;
  kvt::sample last{};
  for (int n = 0; n < max_evaluations && !std::isnan(v); ++n) {
    if (!volumes.contains(v)) {
      v = volumes.clamp(v);
      relaxation = 1;
    }
    const double F = PVT3(v, T) - p;
    if (std::abs(F) <= pressure_tolerance) return v;

    bool secant = false;
    if (n > 0) {
      const bool overshot = !kvt::same_sign(last.f, F);
      secant = overshot || std::abs(F) <= 0.3 * std::abs(last.f);
      relaxation *= overshot ? 0.67 : secant ? 1 : 1.5;
    }
    const double step = secant ? (last.x - v) * F / (F - last.f) : relaxation * v * F / p;
    last = {v, F};
    v += step;
  }
  return std::nullopt;
}

/// The last stable volume on the way from `outer`, which is stable, to `inner`, by bisection.
double limit_of_stability(double outer, double inner, double T) {
  constexpr int halvings = 30;
  for (int n = 0; n < halvings; ++n) {
    const double middle = (outer + inner) / 2;
    (is_stable3(middle, T) ? outer : inner) = middle;
  }
  return outer;
}

/// Brent's method on the stable part of the branch, where the pressure is monotonic.
double bracketed(side phase, double p, double T, interval volumes) {
  // In the last 0.003 °F under the critical point the K-function passes just outside the loop of
  // the isotherm, so that one branch stops short of it by up to this. That branch's end serves.
  constexpr double shortfall = 1e-5;

  const double outer = phase == side::liquid ? volumes.low : volumes.high;
  double inner = phase == side::liquid ? volumes.high : volumes.low;
  if (has_two_phases(T)) inner = limit_of_stability(outer, inner, T);

  const auto residual = [=](double v) { return PVT3(v, T) - p; };
  if (const auto root = root_of(residual, outer, inner, pressure_tolerance)) return root->x;
  if (std::abs(residual(inner)) <= shortfall) return inner;
  throw status_code::failed;
}

}  // namespace

double VPT3(volume_kind kind, double p, double T) {
  static constexpr auto tags =
      std::to_array<routine_tag>({"VPT3", "VPT3L", "VPT3D", "VPTF3", "VPTG3"});
  return memoised(memo_level::volume3, tags[static_cast<std::size_t>(kind)], p, T, [=] {
    side phase = side_of(kind, p, T);
    if (std::abs(T - critical_temperature) <= critical_temperature_margin) {
      if (critical_pressure_margin.contains(p - critical_pressure)) return critical_volume;
      // The two sides meet on this isotherm, and have to agree on it to the last bit.
      phase = p > critical_pressure ? side::liquid : side::vapour;
    }
    pressures.require(p);
    const interval volumes = volumes_of(phase, T);
    const std::optional<double> v = relaxed_secant(phase, p, T, volumes);
    return v && is_stable3(*v, T) ? *v : bracketed(phase, p, T, volumes);
  });
}

}  // namespace kalvetra::ifc67
