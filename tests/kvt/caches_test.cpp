/*
 * Checks three ways of keeping results: a table of integer powers, a map that empties itself, and
 * a memory of a function's last argument.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kvt/bounded_cache.hpp"
#include "kvt/memory.hpp"
#include "kvt/power_cache.hpp"

namespace kvt {
namespace {

TEST(PowerCache, HoldsEveryPowerInItsRange) {
  // Powers of -2 are exact in a double, so equality can be demanded, and the negative base also
  // tests the signs.
  const power_cache<-43, 58> powers(-2);
  for (int n = -43; n <= 58; ++n) EXPECT_EQ(powers.get(n), std::pow(-2, n)) << n;

  const power_cache<-2, 3> of_zero(0);
  EXPECT_EQ(of_zero.get(0), 1);
  EXPECT_EQ(of_zero.get(3), 0);
  EXPECT_EQ(of_zero.get(-2), HUGE_VAL);
}

TEST(BoundedCache, IsEmptiedOncePastItsLimit) {
  bounded_cache<int, int, 3> cache;
  for (int key = 0; key < 4; ++key) cache.insert(key, 10 * key);
  ASSERT_NE(cache.find(1), nullptr);
  EXPECT_EQ(*cache.find(1), 10);
  // Four keys fit although the limit is 3; the fifth insertion clears them first.
  cache.insert(4, 40);
  EXPECT_EQ(cache.find(1), nullptr);
  EXPECT_NE(cache.find(4), nullptr);

  // Filled again and again, it holds the newest keys alone, each with its own value.
  for (int key = 5; key < 14; ++key) cache.insert(key, 10 * key);
  // Key 8 clears 4 to 7, and key 12 clears 8 to 11, which leaves 12 and 13.
  for (int key = 0; key < 14; ++key) {
    const int* value = cache.find(key);
    EXPECT_EQ(value ? *value : -1, key >= 12 ? 10 * key : -1) << key;
  }
}

int evaluations = 0;
double counted(double x) {
  ++evaluations;
  return 1 + 1e20 * x;
}

TEST(Remembered, HitsOnlyForTheSameArgument) {
  EXPECT_EQ(remembered<counted>(0.0), 1);
  EXPECT_EQ(remembered<counted>(0.0), 1);
  EXPECT_EQ(evaluations, 1);
  // An argument this close to 0.0 must still miss: 1 + 1e20 * 1e-20 is 2.
  EXPECT_DOUBLE_EQ(remembered<counted>(1e-20), 2);
}

}  // namespace
}  // namespace kvt
