/*
 * Turns a property's name or number into its code; a name's code is its index in property_names.
 */
#include "common/property_names.hpp"

#include <charconv>

#include "common/text.hpp"

namespace kalvetra {

int parse_property(const char* name) noexcept {
  constexpr int none = -1;
  const std::string_view text = trim(name == nullptr ? "" : name);
  if (text.empty()) return none;

  // Parsing stops at the first character that is no digit, so "12abc" gives 12. No upper limit is
  // applied here.
  if (text.front() >= '0' && text.front() <= '9') {
    int code = none;  // a number too large for an int leaves it so
    std::from_chars(text.data(), text.data() + text.size(), code);
    return code;
  }
  for (std::size_t code = 0; code < property_names.size(); ++code) {
    if (equal_ignoring_case(text, property_names[code])) return static_cast<int>(code);
  }
  return none;
}

}  // namespace kalvetra
