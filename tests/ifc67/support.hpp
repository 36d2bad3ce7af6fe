// What the tests of the IFC-67 core share.
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "common/codes.hpp"
#include "support/matchers.hpp"

namespace kalvetra::test {

struct printed_value {
  double computed;
  const char* printed;
};

inline void expect_printed(const std::vector<printed_value>& rows) {
  for (const auto& [computed, printed] : rows) EXPECT_THAT(computed, ToLastDigit(printed));
}

/// The code that routine(arguments...) throws, or ok.
template <class Routine, class... Arguments>
status_code status_of(Routine routine, Arguments... arguments) {
  try {
    routine(arguments...);
    return status_code::ok;
  } catch (const status_code failure) {
    return failure;
  }
}

}  // namespace kalvetra::test
