#include "ifc67/steam_solve.hpp"

#include <algorithm>
#include <cmath>

#include "ifc67/saturation.hpp"
#include "ifc67/search.hpp"
#include "ifc67/single_phase.hpp"
#include "kvt/bracket.hpp"

namespace kalvetra::ifc67 {
namespace {

constexpr double lowest_searched_pressure = 0.1;

struct tolerances {
  double resolution;  ///< what rounding can do to the value
  double step;        ///< more than half of any step in the formulation
};

tolerances tolerances_of(getter property, double value) {
  if (property == &AsmeSteam::v) return {relative_volume_resolution * value, 1e-3 * value};
  if (property == &AsmeSteam::s) return {entropy_resolution, 2e-4};
  return {enthalpy_resolution, 0.25};
}

/// The lever value between the two saturated phases, unless they are one.
template <class Saturated>
std::optional<double> lever(double input, double value, getter property) {
  Saturated liquid(input, 0), vapour(input, 1);
  const double f0 = (liquid.*property)(), f1 = (vapour.*property)();
  if (f1 == f0) return std::nullopt;
  const double resolution = tolerances_of(property, value).resolution;
  if (std::abs(value - f0) <= resolution) return 0;
  if (std::abs(value - f1) <= resolution) return 1;
  return (value - f0) / (f1 - f0);
}

}  // namespace

double quality_at_t(double T, double value, getter property) {
  if (!has_two_phases(T)) return vapour_indicator;
  return lever<SaturatedSteamT>(T, value, property).value_or(vapour_indicator);
}

double quality_at_p(double p, double value, getter property) {
  if (p < lowest_saturation_pressure) return vapour_indicator;
  if (p < critical_pressure) {
    if (const auto x = lever<SaturatedSteamP>(p, value, property)) return *x;
  }
  // Here all four properties are greater at the critical temperature than at any below it.
  SteamTP border(critical_temperature, p, liquid_indicator);
  return value < (border.*property)() ? liquid_indicator : vapour_indicator;
}

double SteamSolve::miss(double p, double T) const {
  SteamTP candidate(T, p, indicator_of(phase_));
  return target_ - (candidate.*property_)();
}

std::optional<double> SteamSolve::root(double preferred, double other) {
  const auto [resolution, step] = tolerances_of(property_, target_);
  auto found = root_between(*this, preferred, other, resolution);
  if (!found) {
    // The property may turn between the ends: h of a dense fluid with the pressure, and v, s and u
    // of cold water around its density maximum.
    kvt::function_of f([this](double x) { return (*this)(x); });
    const auto beyond = kvt::find_crossing(f, preferred, other, f(preferred), resolution);
    if (beyond) found = root_between(*this, preferred, beyond->x, resolution);
  }
  return found && std::abs(found->f) <= step ? std::optional(found->x) : std::nullopt;
}

double SteamSolveT::solve() {
  const interval range = temperatures_of(phase_, fixed_);
  if (const auto T = root(range.high, range.low)) return *T;
  // Below the triple point a mixture comes here too, in case a liquid has its values.
  const bool too_cold = phase_ == side::liquid && fixed_ <= PSATT(triple_temperature);
  throw too_cold ? status_code::out_of_range : status_code::failed;
}

double SteamSolveP::solve() {
  interval range{lowest_searched_pressure, pressure_range.high};
  if (has_two_phases(fixed_)) {
    if (phase_ == side::liquid) range.low = std::max(range.low, PSATT(fixed_));
    if (phase_ == side::vapour) range.high = PSATT(fixed_);
  }
  if (range.low <= range.high) {
    if (const auto p = root(range.low, range.high)) return *p;
  }
  const bool too_cold = phase_ == side::liquid && fixed_ < triple_temperature;
  const bool too_dense = property_ == &AsmeSteam::v && (*this)(range.high) < 0;
  throw too_cold || too_dense ? status_code::out_of_range : status_code::failed;
}

}  // namespace kalvetra::ifc67
