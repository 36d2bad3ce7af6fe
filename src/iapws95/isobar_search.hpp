// The state on an isobar at which v, h, s or u has a given value.
#pragma once

#include <optional>

#include "iapws95/search_target.hpp"

namespace kalvetra::iapws95 {

/// The Tr from which an isobar is searched, `supercooling` kelvin below the ice line but within the
/// range. Throws std::domain_error below the sublimation pressure at 190 K.
double coldest_Tr(double pr, double supercooling);

/// How far below the ice line h, s and u are sought, in K. v is sought down to the line itself.
inline constexpr double max_supercooling = 20;

inline constexpr double hottest_Tr = max_temperature / critical_temperature;

/// The state between Tr_lo and Tr_hi that has the target, if there is one. A mixture goes before a
/// single phase, and of two liquids around the density maximum the warmer one.
/// Throws kvt::convergence_error.
std::optional<solution> helmholtz_tfind(double Tr_lo, double Tr_hi, double pr,
                                        const search_target& target);

}  // namespace kalvetra::iapws95
