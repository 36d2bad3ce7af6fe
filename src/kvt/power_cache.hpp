// The integer powers of one base, each computed once for all the terms of a sum.
#pragma once

#include <array>
#include <utility>

#include "kvt/unroll.hpp"

namespace kvt {

/// Holds x^Lowest ... x^Highest. Each power is the product of two of about half its exponent, so
/// the longest chain of multiplications is logarithmic. Where the exponents asked for are known at
/// compile time, the compiler drops the powers that no term uses.
template <int Lowest, int Highest>
class power_cache {
  static_assert(Lowest <= 0 && Highest >= 0);

 public:
  KVT_INLINE explicit power_cache(double x) {
    pw_[-Lowest] = 1;
    fill<1>(x, std::make_integer_sequence<int, Highest>{});
    if constexpr (Lowest < 0) fill<-1>(1 / x, std::make_integer_sequence<int, -Lowest>{});
  }

  /// x^n for Lowest <= n <= Highest.
  KVT_INLINE double get(int n) const { return pw_[n - Lowest]; }

 private:
  template <int Sign, int... K>
  KVT_INLINE void fill([[maybe_unused]] double base, std::integer_sequence<int, K...>) {
    ((pw_[Sign * (K + 1) - Lowest] =
          K == 0 ? base : get(Sign * ((K + 1) / 2)) * get(Sign * ((K + 2) / 2))),
     ...);
  }

  std::array<double, Highest - Lowest + 1> pw_;
};

}  // namespace kvt
