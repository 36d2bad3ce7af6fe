// ASCII text, whatever locale the host has set.
#pragma once

#include <algorithm>
#include <string_view>

namespace kalvetra {

inline constexpr std::string_view space_class = " \t\n\v\f\r";

constexpr std::string_view trim_leading(std::string_view text) {
  // In blank text the search gives npos, which substr() would throw on; capped at the size, it
  // yields an empty view.
  return text.substr(std::min(text.find_first_not_of(space_class), text.size()));
}

constexpr std::string_view trim_trailing(std::string_view text) {
  return text.substr(0, text.find_last_not_of(space_class) + 1);  // npos + 1 is 0
}

constexpr std::string_view trim(std::string_view text) { return trim_leading(trim_trailing(text)); }

// Only a to z are folded, so any other byte must match exactly. Texts of different lengths are
// unequal.
constexpr bool equal_ignoring_case(std::string_view a, std::string_view b) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
  return std::ranges::equal(a, b, {}, upper, upper);
}

}  // namespace kalvetra
