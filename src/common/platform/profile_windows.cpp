/*
 * Passes both calls to the Win32 profile functions, widening names character by character, which
 * is right for ASCII only.
 */
#include <windows.h>

#include <string>

#include "common/platform/profile.hpp"

namespace kalvetra {
namespace {

std::wstring wide(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

}  // namespace

int get_profile_int(std::string_view section, std::string_view key) {
  return static_cast<int>(GetProfileIntW(wide(section).c_str(), wide(key).c_str(), 0));
}

bool write_profile_int(std::string_view section, std::string_view key, int value) {
  // Room for the longest int: 11 characters, and the terminating null that sizeof counts.
  wchar_t text[sizeof "-2147483648"];
  wsprintfW(text, L"%d", value);
  return WriteProfileStringW(wide(section).c_str(), wide(key).c_str(), text) != FALSE;
}

}  // namespace kalvetra
