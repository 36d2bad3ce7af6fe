// Values that are computed once for a point and then remembered.
#pragma once

#include <array>

namespace kvt {

/// The value in `slot`, which holds 0 until it has been computed.
template <class Compute>
double cached(double& slot, const Compute& compute) {
  if (slot == 0) slot = compute();
  return slot;
}

/// Function(arguments...) with a one-entry memory of its own. Only the very same arguments are a
/// hit, so that a result never depends on the call before it.
template <auto Function, class... Doubles>
double remembered(Doubles... arguments) {
  static constinit std::array<double, sizeof...(Doubles)> last_arguments{};
  static constinit double last_result = 0;
  if (const std::array key{arguments...}; key != last_arguments) {
    last_arguments = key;
    last_result = 0;
  }
  return cached(last_result, [&] { return Function(arguments...); });
}

}  // namespace kvt
