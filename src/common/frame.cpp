/*
 * Carries a call from raw codes and caller's units to the formulation and back. The state
 * functions set up the floating-point guard, check the quality or the pair, and hand a callable to
 * state_property, which checks the rest, converts the inputs, computes and converts the result.
 * Exceptions from the formulation end in catching, so the noexcept entry points can report them as
 * a status. Constants take a shorter path without a computation, and texts are simply looked up.
 */
#include "common/frame.hpp"

#include <array>
#include <cmath>
#include <optional>

#include "common/formulation.hpp"
#include "common/platform/fp_guard.hpp"
#include "kvt/errors.hpp"

namespace kalvetra::frame {
namespace {

using enum property_code;

struct pair_inputs {
  property_code first, second;
};

// Indexed by the raw pair code, so the order must be that of kalvetra_pair: code 6 finds {P, H}.
// The entries tell which unit conversion each input gets.
constexpr auto inputs_of_pair = std::to_array<pair_inputs>(
    {{T, P}, {T, V}, {T, H}, {T, S}, {T, U}, {P, V}, {P, H}, {P, S}, {P, U}, {H, S}});

const unit_set& factors_for(unsigned units) {
  return formulation::factors(units == KALVETRA_UNITS_SI ? unit_system::si : unit_system::english);
}

/// The one place where an exception becomes a status.
template <class Compute>
answer catching(const Compute& compute) noexcept {
  try {
    return compute();
  } catch (const status_code failure) {
    // An answer is built implicitly from the status, as it is from a double in the normal case.
    return failure;
  } catch (const std::domain_error&) {
    return status_code::out_of_range;
  } catch (const kvt::not_applicable&) {
    return status_code::not_applicable;
  } catch (...) {
    // Whatever else is thrown, such as std::bad_alloc, must stop here, since leaving a noexcept
    // function would end the host's process.
    return status_code::failed;
  }
}

/// The road of every state function. `compute` takes the two inputs and the property.
template <class Compute>
int state_property(pair_inputs inputs, double a, double b, unsigned property, unsigned units,
                   double* out, const Compute& compute) {
  // The codes are contiguous from 0, so one comparison with the last covers them all. It must come
  // before the conversion to property_code below.
  if (property > KALVETRA_PROP_HV || out == nullptr) return KALVETRA_OUT_OF_RANGE;

  const unit_set& factors = factors_for(units);
  a = factors.from_caller(inputs.first, a);
  b = factors.from_caller(inputs.second, b);
  // Tested after the conversion, which catches a NaN or infinity from the caller as well as an
  // overflow in the conversion itself.
  if (!std::isfinite(a) || !std::isfinite(b)) return KALVETRA_OUT_OF_RANGE;

  const property_code wanted{property};
  const answer result = catching([&] { return compute(a, b, wanted); });
  if (result.status != status_code::ok) {
    // The one case in which a failure touches the caller's variable.
    if (result.writes_zero) *out = 0;
    return static_cast<int>(result.status);
  }

  const double value = factors.to_caller(wanted, result.value);
  // A result that isn't finite is reported as a failure, with the caller's variable left as it
  // was.
  if (!std::isfinite(value)) return KALVETRA_FAILED;
  *out = value;
  return KALVETRA_OK;
}

// A NaN fails both comparisons and is refused. Written as !(x < 0 || x > 1), the test would let it
// through.
bool is_quality(double x) { return x >= 0 && x <= 1; }

std::optional<double> constant_value(unsigned which, const unit_set& factors) {
  const water_constants& water = formulation::constants();
  // The codes above the triple point's need the reference enthalpy, so this test also guards the
  // dereference of the optional further down. The unassigned codes 8 to 11 give nullopt either
  // way.
  if (which > KALVETRA_CONST_TRIPLE_P && !water.reference_enthalpy) return std::nullopt;
  switch (which) {
    case KALVETRA_CONST_MOLAR_MASS: return water.molar_mass;
    case KALVETRA_CONST_CRITICAL_T: return factors.to_caller(T, water.critical_temperature);
    case KALVETRA_CONST_CRITICAL_P: return factors.to_caller(P, water.critical_pressure);
    case KALVETRA_CONST_CRITICAL_V: return factors.to_caller(V, water.critical_volume);
    case KALVETRA_CONST_CRITICAL_D: return factors.to_caller(D, water.critical_density);
    case KALVETRA_CONST_CRITICAL_Z: return water.critical_compressibility;
    case KALVETRA_CONST_TRIPLE_T:
    case KALVETRA_CONST_REFERENCE_T: return factors.to_caller(T, water.triple_temperature);
    case KALVETRA_CONST_TRIPLE_P:
    case KALVETRA_CONST_REFERENCE_P: return factors.to_caller(P, water.triple_pressure);
    case KALVETRA_CONST_REFERENCE_H: return factors.to_caller(H, *water.reference_enthalpy);
    // A present value of zero, not an empty optional. Zero needs no conversion, as the entropy
    // units differ only by a factor.
    case KALVETRA_CONST_REFERENCE_S: return 0;
    default: return std::nullopt;
  }
}

}  // namespace

int tsat(double t, double x, unsigned property, unsigned units, double* out) noexcept {
  // Constructed first, so that it also covers the unit conversions and the early returns.
  const fp_guard guard;
  // Must precede state_property, which tests only that its inputs are finite.
  if (!is_quality(x)) return KALVETRA_OUT_OF_RANGE;
  return state_property({T, Q}, t, x, property, units, out, formulation::at_tsat);
}

int psat(double p, double x, unsigned property, unsigned units, double* out) noexcept {
  const fp_guard guard;
  if (!is_quality(x)) return KALVETRA_OUT_OF_RANGE;
  return state_property({P, Q}, p, x, property, units, out, formulation::at_psat);
}

int xyss(double a, double b, unsigned pair, unsigned property, unsigned units,
         double* out) noexcept {
  const fp_guard guard;
  // Guards both the table lookup and the conversion to input_pair in the lambda.
  if (pair >= inputs_of_pair.size()) return KALVETRA_OUT_OF_RANGE;
  return state_property(inputs_of_pair[pair], a, b, property, units, out,
                        [pair](double first, double second, property_code wanted) {
                          return formulation::at_pair(input_pair{pair}, first, second, wanted);
                        });
}

int constant(unsigned which, unsigned units, double* out) noexcept {
  const fp_guard guard;
  const std::optional<double> value = constant_value(which, factors_for(units));
  // An unknown code and a constant that this library lacks give the same status.
  if (!value || out == nullptr) return KALVETRA_OUT_OF_RANGE;
  *out = *value;
  return KALVETRA_OK;
}

const char* info(int which) noexcept {
  switch (which) {
    case KALVETRA_INFO_TITLE: return formulation::texts.title;
    case KALVETRA_INFO_VERSION: return formulation::texts.version;
    case KALVETRA_INFO_BUILD_TOOL: return KALVETRA_BUILD_TOOL;
    case KALVETRA_INFO_PLATFORM: return "Win32";  // on any system: a host may compare it
    case KALVETRA_INFO_BUILD_DATE: return formulation::texts.build_date;
    default: return "";
  }
}

}  // namespace kalvetra::frame
