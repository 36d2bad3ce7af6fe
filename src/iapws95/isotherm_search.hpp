// The state on an isotherm at which v, h, s or u has a given value.
#pragma once

#include "iapws95/search_target.hpp"

namespace kalvetra::iapws95 {

/// A mixture goes before a single phase, and of two single phases that of lower pressure.
/// Throws std::domain_error if no stable state within the range of pressures has the target.
solution search_isotherm(double Tr, const search_target& target);

}  // namespace kalvetra::iapws95
