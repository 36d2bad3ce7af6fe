// Conversion between a library's internal units and a caller's.
#pragma once

#include <initializer_list>
#include <limits>

#include "common/codes.hpp"
#include "transport/fixed_points.hpp"

namespace kalvetra {

/// One set of caller's units. An internal value times its factor is in the caller's unit.
struct unit_set {
  double P;   ///< pressure
  double MU;  ///< dynamic viscosity
  double V;   ///< specific volume
  double E;   ///< specific energy
  double K;   ///< thermal conductivity
  double DT;  ///< temperature difference
  double W;   ///< speed
  double (*temperature_in)(double);
  double (*temperature_out)(double);

  double to_caller(property_code property, double value) const {
    switch (property) {
      case property_code::T: return temperature_out(value);
      case property_code::P: return value * P;
      case property_code::V: return value * V;
      case property_code::D: return value / V;
      case property_code::A:
      case property_code::U:
      case property_code::H:
      case property_code::G:
      case property_code::HV: return value * E;
      case property_code::S:
      case property_code::CV:
      case property_code::CP: return value * E / DT;
      case property_code::W: return value * W;
      case property_code::ALPHA: return value / DT;
      case property_code::KAPPA: return value / P;
      case property_code::DPDT: return value * P / DT;
      case property_code::DVDT: return value * V / DT;
      case property_code::DVDP: return value * V / P;
      case property_code::MU: return value * MU;
      case property_code::KT: return value * K;
      // The internal m³/kg is MJ/(kg·MPa): hence the thousand in both units of IJT.
      case property_code::IJT: return value * E / P;
      case property_code::JT: return value * DT / P;
      case property_code::Z:
      case property_code::ST:
      case property_code::PR:
      case property_code::DC:
      case property_code::Q:
      case property_code::GAMMA: break;
    }
    return value;
  }

  /// For the properties that can be inputs: T, P, V, S, H, U and Q.
  double from_caller(property_code property, double value) const {
    switch (property) {
      case property_code::T: return temperature_in(value);
      case property_code::P: return value / P;
      case property_code::V: return value / V;
      case property_code::S: return value * DT / E;
      case property_code::H:
      case property_code::U: return value / E;
      default: return value;
    }
  }
};

inline constexpr double ice_point = 273.15;  // K

constexpr double to_fahrenheit(double T) { return T * 1.8 - 459.67; }

/// By rounding alone, a limit as we hand it out would come back one step off: too cold to be
/// accepted, or not quite the critical point.
constexpr double from_fahrenheit(double t) {
  const double T = (t - 32) / 1.8 + ice_point;
  for (const double limit : {ice_point, iapws::triple_temperature, iapws::critical_temperature}) {
    const double step = limit * std::numeric_limits<double>::epsilon();
    if (T >= limit - step && T <= limit + step) return limit;
  }
  return T;
}

/// For a library that computes in K, MPa, m³/kg, kJ/kg, Pa·s, W/(m·K) and m/s.
inline const unit_set& unit_factors(unit_system units) {
  static constexpr unit_set si{
      .P = 10,
      .MU = 1e6,
      .V = 1,
      .E = 1,
      .K = 1,
      .DT = 1,
      .W = 1,
      .temperature_in = [](double t) { return t + ice_point; },
      .temperature_out = [](double T) { return T - ice_point; },
  };
  static constexpr unit_set english{
      .P = 145.038,
      .MU = 2419.088153749502,
      .V = 16.01846443340014,
      .E = 0.42992261392949266,
      .K = 0.5777892051642799,
      .DT = 1.8,
      .W = 3.280839895013123,
      .temperature_in = from_fahrenheit,
      .temperature_out = to_fahrenheit,
  };
  return units == unit_system::si ? si : english;
}

}  // namespace kalvetra
