// What kvif67 supplies to the common frame: its ranges, units, constants and texts, and the way
// from two inputs to a state object.
#include <array>
#include <optional>

#include "common/dispatch.hpp"
#include "common/formulation.hpp"
#include "common/platform/fp_guard.hpp"
#include "ifc67/asme_steam.hpp"
#include "ifc67/backward.hpp"
#include "ifc67/saturation.hpp"
#include "ifc67/single_phase.hpp"
#include "ifc67/steam_solve.hpp"

namespace kalvetra::ifc67 {
namespace {

water_constants init_constants() {
  return {
      .molar_mass = 18.01534,
      .critical_temperature = critical_temperature,
      .critical_pressure = critical_pressure,
      .critical_volume = critical_volume,
      .critical_density = 1 / critical_volume,
      .critical_compressibility =
          critical_pressure * critical_volume / (gas_constant * critical_rankine),
      .triple_temperature = triple_temperature,
      .triple_pressure = PSATT(triple_temperature),
      .reference_enthalpy = std::nullopt,
  };
}

const water_constants water = computed_at_load(init_constants);

double property_value(AsmeSteam& state, property_code property) {
  if (property == property_code::D) return state.d();
  if (property == property_code::Q && !qualities.contains(state.quality())) {
    return phase_marker::single;
  }
  return kalvetra::property_value(state, property);
}

template <class State>
double single_phase_value(double a, double b, double indicator, property_code property) {
  State state(a, b, indicator);
  // Even an input is given back only if some state has it.
  state.t();
  state.p();
  return ifc67::property_value(state, property);
}

/// A limit converted to °C or bar and back may come out a few bits beyond itself.
double within(interval range, double input) {
  constexpr double rounding = 1e-15;
  interval{range.low * (1 - rounding), range.high * (1 + rounding)}.require(input);
  return range.clamp(input);
}

double valid_pressure(double p) {
  if (p <= 0) throw status_code::out_of_range;
  return within(pressure_range, p);
}

/// A state, ready for its object to be built.
struct prepared {
  double a, b;
  double indicator;
  double p = 0;  ///< the pressure of a pair without a temperature
};

/// Below the triple point there are no mixtures; a compressed liquid may have the value of one.
double without_mixtures(double indicator) {
  return indicator < 1 ? liquid_indicator : vapour_indicator;
}

prepared at_temperature(double T, double value, getter property) {
  T = within(temperature_range, T);
  const double indicator = quality_at_t(T, value, property);
  return {T, value, T < triple_temperature ? without_mixtures(indicator) : indicator};
}

prepared at_pressure(double p, double value, getter property) {
  p = valid_pressure(p);
  const double indicator = quality_at_p(p, value, property);
  return {p, value, p < water.triple_pressure ? without_mixtures(indicator) : indicator, p};
}

prepared at_enthalpy_and_entropy(double h, double s) {
  const double p = PHS(h, s);
  const double indicator = quality_at_p(p, h, &AsmeSteam::h);
  if (indicator >= 0) return {h, s, indicator, p};
  // PHS has refused the liquid: this state is on its border, to within the search's tolerance.
  return {h, s, p < critical_pressure ? 0 : vapour_indicator, p};
}

/// Tests the inputs' ranges and finds the phase.
prepared xyss_prepare(input_pair pair, double a, double b) {
  using enum input_pair;
  if ((pair == TV || pair == PV) && b <= 0) throw status_code::out_of_range;
  if (pair == TH || pair == PH) enthalpy_range.require(b);
  if (pair == TS || pair == PS || pair == HS) entropy_range.require(b);
  switch (pair) {
    case TP: {
      const double T = within(temperature_range, a), p = valid_pressure(b);
      return {T, p, indicator_of(side_at(p, T))};
    }
    case TV: return at_temperature(a, b, &AsmeSteam::v);
    case TH: return at_temperature(a, b, &AsmeSteam::h);
    case TS: return at_temperature(a, b, &AsmeSteam::s);
    case TU: return at_temperature(a, b, &AsmeSteam::u);
    case PV: return at_pressure(a, b, &AsmeSteam::v);
    case PH: return at_pressure(a, b, &AsmeSteam::h);
    case PS: return at_pressure(a, b, &AsmeSteam::s);
    case PU: return at_pressure(a, b, &AsmeSteam::u);
    case HS: enthalpy_range.require(a); return at_enthalpy_and_entropy(a, b);
  }
  throw status_code::out_of_range;
}

}  // namespace
}  // namespace kalvetra::ifc67

namespace kalvetra::formulation {

using namespace ifc67;

answer at_tsat(double T, double x, property_code property) {
  if (!saturation_line.contains(T)) return status_code::out_of_range;
  SaturatedSteamT state(T, x);
  return ifc67::property_value(state, property);
}

answer at_psat(double p, double x, property_code property) {
  if (p < water.triple_pressure || p > critical_pressure) return status_code::out_of_range;
  SaturatedSteamP state(p, x);
  return ifc67::property_value(state, property);
}

answer at_pair(input_pair pair, double a, double b, property_code property) {
  // In the order of input_pair.
  static constexpr std::array value_by_pair{
      single_phase_value<SteamTP>, single_phase_value<SteamTV>, single_phase_value<SteamTH>,
      single_phase_value<SteamTS>, single_phase_value<SteamTU>, single_phase_value<SteamPV>,
      single_phase_value<SteamPH>, single_phase_value<SteamPS>, single_phase_value<SteamPU>,
      single_phase_value<SteamHS>};

  const prepared state = xyss_prepare(pair, a, b);
  if (qualities.contains(state.indicator)) {
    return pair <= input_pair::TU ? at_tsat(state.a, state.indicator, property)
                                  : at_psat(state.p, state.indicator, property);
  }
  return value_by_pair[static_cast<unsigned>(pair)](state.a, state.b, state.indicator, property);
}

const unit_set& factors(unit_system units) {
  static constexpr unit_set si{
      .P = 0.06894757293168362,
      .MU = 1488163.9435695538,
      .V = 0.06242796057614461,
      .E = 2.326,
      .K = 1.7307346663713912,
      .DT = 0.5555555555555556,
      .W = 0.3048,
      .temperature_in = [](double t) { return 1.8 * t + 32; },
      .temperature_out = [](double T) { return (T - 32) / 1.8; },
  };
  static constexpr unit_set english{
      .P = 1,
      .MU = 3600,
      .V = 1,
      .E = 1,
      .K = 1,
      .DT = 1,
      .W = 1,
      .temperature_in = [](double t) { return t; },
      .temperature_out = [](double T) { return T; },
  };
  return units == unit_system::si ? si : english;
}

const water_constants& constants() { return water; }

const library_texts texts{"Kalvetra V4.0.0 (IFC-67)", "4.0.0", "Fri Dec 27 15:19:56 2013"};

}  // namespace kalvetra::formulation
