// Seeded random numbers that are the same with every standard library.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace kalvetra::test {

class random_source {
 public:
  explicit random_source(std::uint64_t seed) : engine_(seed) {}

  double uniform(double lo, double hi) {
    return lo + (hi - lo) * std::ldexp(static_cast<double>(engine_() >> 11), -53);
  }
  /// As many in each decade.
  double logarithmic(double lo, double hi) { return lo * std::pow(hi / lo, uniform(0, 1)); }
  double sign() { return uniform(0, 1) < 0.5 ? -1 : 1; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace kalvetra::test
