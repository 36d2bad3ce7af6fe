// From a property code to its value, in internal units.
#pragma once

#include "common/formulation.hpp"
#include "nbs84/state_record.hpp"

namespace kalvetra::nbs84 {

/// Of one phase, which has no heat of vaporisation. It may write r.mu and r.lambda.
answer property_value(state_record& r, property_code property);

/// Of the mixture whose phases carry their weights in x.
answer mixture_value(const state_record& vapour, const state_record& liquid,
                     property_code property);

}  // namespace kalvetra::nbs84
