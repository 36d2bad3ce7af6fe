// The states that are given by a temperature. tau and p are reduced, and within the range.
#pragma once

#include "common/codes.hpp"
#include "nbs84/target.hpp"

namespace kalvetra::nbs84 {

/// Always a single phase. Exactly on the saturation line it is the liquid below 518 K, and from
/// there up the vapour.
status_code solve_tp(double tau, double p, state_record& r);

/// Of several states with the wanted value: the saturated phase or the mixture, and failing that
/// the state of the lowest pressure. Below 0 °C there are no mixtures.
status_code solve_on_isotherm(double tau, const target& wanted, state_record& r);

}  // namespace kalvetra::nbs84
