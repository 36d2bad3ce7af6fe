// The bracketed search that the state classes use, and that every other search falls back on.
#pragma once

#include <optional>

#include "ifc67/czbrent.hpp"
#include "kvt/bracket.hpp"

namespace kalvetra::ifc67 {

// Two values that differ by less than this differ by rounding alone.
inline constexpr double relative_volume_resolution = 1e-11;
inline constexpr double enthalpy_resolution = 1e-8;
inline constexpr double entropy_resolution = 1e-11;

/// Where f changes sign between a and b, and f there. If it does not, an end at which |f| is within
/// `resolution`; failing that, nothing.
///
/// The change of sign may be one of the steps between the sub-regions; then f is half the step at
/// most.
std::optional<kvt::sample> root_between(CZBrent::function& f, double a, double b,
                                        double resolution);

/// The same for any callable.
template <class Function>
std::optional<kvt::sample> root_of(const Function& f, double a, double b, double resolution) {
  struct adapter final : CZBrent::function {
    explicit adapter(const Function& callable) : f(callable) {}
    double operator()(double x) override { return f(x); }
    const Function& f;
  } residual(f);
  return root_between(residual, a, b, resolution);
}

}  // namespace kalvetra::ifc67
