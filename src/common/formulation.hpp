// What a library supplies to the frame. Each defines these in its own exports.cpp, and the linker
// joins them to the one frame that all four compile in.
//
// Everything here is in the library's internal units. The frame has set the floating-point
// register and checked the codes; the inputs are finite, and a quality is within 0 to 1.
#pragma once

#include <optional>

#include "common/codes.hpp"
#include "common/units.hpp"

namespace kalvetra {

/// A value, or the status that stands in its place. A library may also fail by throwing: a
/// status_code, std::domain_error, or one of the classes in kvt/errors.hpp.
struct answer {
  constexpr answer(double result) : value(result) {}
  constexpr answer(status_code failure) : status(failure) {}

  /// Status 3, with a 0 written to the caller's out-parameter all the same.
  static constexpr answer refused_with_zero() {
    answer refusal = status_code::not_applicable;
    refusal.writes_zero = true;
    return refusal;
  }

  double value = 0;
  status_code status = status_code::ok;
  bool writes_zero = false;
};

struct water_constants {
  double molar_mass;  ///< g/mol
  double critical_temperature;
  double critical_pressure;
  double critical_volume;
  double critical_density;
  double critical_compressibility;
  double triple_temperature;
  double triple_pressure;
  /// Of the liquid at the triple point. Without it the library has no reference-state constants.
  std::optional<double> reference_enthalpy;
};

struct library_texts {
  const char* title;
  const char* version;
  const char* build_date;
};

namespace formulation {

answer at_tsat(double T, double x, property_code property);
answer at_psat(double p, double x, property_code property);
answer at_pair(input_pair pair, double a, double b, property_code property);

const unit_set& factors(unit_system units);
const water_constants& constants();
extern const library_texts texts;

}  // namespace formulation
}  // namespace kalvetra
