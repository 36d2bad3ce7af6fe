// The names by which the _str exports take a property.
#pragma once

#include <array>
#include <string_view>

namespace kalvetra {

/// In the order of their codes.
inline constexpr auto property_names = std::to_array<std::string_view>(
    {"T",  "P",  "V",  "D",     "Z",     "A",    "S",     "U",    "H",  "G",
     "CV", "CP", "W",  "ALPHA", "KAPPA", "DPDT", "DVDT",  "DVDP", "MU", "KT",
     "ST", "PR", "DC", "IJT",   "JT",    "Q",    "GAMMA", "HV"});
static_assert(property_names.size() == 28);

/// The code that a name stands for, whatever its case and the white space around it, or the number
/// that it begins with. -1, which every export refuses, for anything else and for a null pointer.
int parse_property(const char* name) noexcept;

}  // namespace kalvetra
