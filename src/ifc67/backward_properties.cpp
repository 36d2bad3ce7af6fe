// h, s and v of a mixture or a vapour, from the pressure and one of h and s.
#include <optional>

#include "ifc67/backward.hpp"
#include "ifc67/phases.hpp"
#include "ifc67/saturation.hpp"

namespace kalvetra::ifc67 {
namespace {

/// A mixture, as the saturated vapour at T less some entropy.
struct below_dew_point {
  double T, entropy_deficit;

  double s(double p) const { return SPTD(p, T) - entropy_deficit; }
  double v(double p) const { return VPTD(p, T) - entropy_deficit / (J * PSL1(T).slope); }
};

constexpr interval saturation_pressures{lowest_saturation_pressure, critical_pressure};

/// The least h or s that a mixture's volume is given for.
constexpr double lowest_wet_value = -0.1;

std::optional<below_dew_point> wet_by_enthalpy(double p, double h) {
  if (!saturation_pressures.contains(p) || h >= highest_wet_enthalpy) return std::nullopt;
  const double T = TSATP(p), deficit = HPTD(p, T) - h;
  if (deficit < 0) return std::nullopt;
  return below_dew_point{T, deficit / rankine(T)};
}

std::optional<below_dew_point> wet_by_entropy(double p, double s) {
  if (!saturation_pressures.contains(p)) return std::nullopt;
  const double T = TSATP(p), deficit = SPTD(p, T) - s;
  if (deficit < 0) return std::nullopt;
  return below_dew_point{T, deficit};
}

}  // namespace

double HPSW(double p, double s) {
  interval{0, critical_pressure}.require(p);
  const double T = TSATP(p);
  entropy_range.require(s);
  return HPTD(p, T) - rankine(T) * (SPTD(p, T) - s);
}

double SPH(double p, double h) {
  enthalpy_range.require(h);
  const auto wet = wet_by_enthalpy(p, h);
  return wet ? wet->s(p) : SPTD(p, TPHD(p, h));
}

double VPH(double p, double h) {
  if (h < lowest_wet_value) throw status_code::out_of_range;
  const auto wet = wet_by_enthalpy(p, h);
  return wet ? wet->v(p) : VPTD(p, TPHD(p, h));
}

double VPS(double p, double s) {
  if (s < lowest_wet_value) throw status_code::out_of_range;
  const auto wet = wet_by_entropy(p, s);
  return wet ? wet->v(p) : VPTD(p, TPSD(p, s));
}

}  // namespace kalvetra::ifc67
