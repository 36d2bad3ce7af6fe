// Integers in the user's profile: WIN.INI on Windows, a file of the same form elsewhere.
// Sections and keys are ASCII, and match without regard to case.
#pragma once

#include <string_view>

namespace kalvetra {

/// 0 if the key is absent.
int get_profile_int(std::string_view section, std::string_view key);

/// False if it could not be written.
bool write_profile_int(std::string_view section, std::string_view key, int value);

}  // namespace kalvetra
