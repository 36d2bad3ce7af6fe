/*
 * Checks that a property given as text, by name or by number, becomes its code, or -1 if it has
 * none.
 */
#include "common/property_names.hpp"

#include <gtest/gtest.h>

namespace kalvetra {
namespace {

TEST(ParseProperty, TakesNamesAndNumbers) {
  // Digits count up to the first other character, so 0x1F gives 0; 4294967296 must not wrap round
  // to 0.
  const std::pair<const char*, int> cases[] = {
      {"T", 0},    {"t", 0},    {"  hv\t", 27}, {"Alpha", 13},      {"\v\fdpdt\r\n", 15},
      {"7", 7},    {"0x1F", 0}, {" 12abc", 12}, {"99", 99},         {"000000000000008", 8},
      {"D P", -1}, {"", -1},    {" \t", -1},    {"TT", -1},         {"CVX", -1},
      {"-1", -1},  {"+1", -1},  {"\xF4", -1},   {"4294967296", -1}, {"18446744073709551616", -1},
  };
  for (const auto& [name, code] : cases) EXPECT_EQ(parse_property(name), code) << name;
  EXPECT_EQ(parse_property(nullptr), -1);
}

}  // namespace
}  // namespace kalvetra
