/*
 * Checks the caller's arguments, turns the key into a setting's name and passes it to the
 * platform's profile functions, whose outcome becomes a public status.
 */
#include "common/config.hpp"

#include <kalvetra/kalvetra.h>

#include <array>
#include <exception>

#include "common/platform/profile.hpp"

namespace kalvetra {

int config(int mode, int key, int* value) noexcept {
  constexpr std::string_view section = "Kalvetra";
  constexpr std::array<std::string_view, 3> config_key{"Units", "Formulation", "Note"};
  // As unsigned, a negative key becomes a huge one: -1 fails the same test as 3.
  if (value == nullptr || static_cast<unsigned>(key) >= config_key.size()) {
    return KALVETRA_OUT_OF_RANGE;
  }
  try {
    switch (mode) {
      case KALVETRA_CONFIG_READ:
        *value = get_profile_int(section, config_key[key]);
        return KALVETRA_OK;
      case KALVETRA_CONFIG_WRITE:
        return write_profile_int(section, config_key[key], *value) ? KALVETRA_OK : KALVETRA_FAILED;
      default: return KALVETRA_OUT_OF_RANGE;
    }
  } catch (const std::exception&) {
    return KALVETRA_FAILED;
  }
}

}  // namespace kalvetra
