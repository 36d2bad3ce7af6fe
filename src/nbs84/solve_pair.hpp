// From an input pair to a state.
#pragma once

#include "common/codes.hpp"
#include "nbs84/state_record.hpp"

namespace kalvetra::nbs84 {

/// Sets r to the state with the finite inputs a and b (K, MPa, m³/kg, kJ/kg, kJ/(kg·K)): a single
/// phase, or a mixture, which has its quality in x and no derivatives. A saturated phase counts as
/// a single one. Results are cached, failures not; (h, s) always fails.
status_code solve_pair(double a, double b, input_pair pair, state_record& r);

}  // namespace kalvetra::nbs84
