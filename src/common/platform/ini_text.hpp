// Reading and changing one key in the text of an initialisation file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvetra {

/// What follows the '=' of the first such key in such a section, trimmed.
std::optional<std::string_view> ini_value(std::string_view text, std::string_view section,
                                          std::string_view key);

/// The text with that value replaced or added, and every other byte as it was.
std::string with_ini_value(std::string text, std::string_view section, std::string_view key,
                           std::string_view value);

}  // namespace kalvetra
