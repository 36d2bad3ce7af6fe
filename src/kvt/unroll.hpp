// Sums over a constexpr table, written out at compile time.
#pragma once

#include <cstddef>
#include <type_traits>

// A term is two multiplications, so a sum is fast only if all of it becomes one straight line.
#ifdef __GNUC__
#define KVT_INLINE [[gnu::always_inline]] inline
#define KVT_FLATTEN [[gnu::flatten]]
#else
#define KVT_INLINE inline
#define KVT_FLATTEN
#endif

namespace kvt {

/// term(First) + ... + term(Last - 1), where each index is a compile-time constant. The terms are
/// added in pairs, which rounds less than a running sum and lets the additions overlap.
template <std::size_t First, std::size_t Last, class Term>
KVT_INLINE auto unrolled_sum(const Term& term) {
  static_assert(First < Last);
  if constexpr (Last - First == 1) {
    return term(std::integral_constant<std::size_t, First>{});
  } else {
    constexpr std::size_t middle = (First + Last) / 2;
    return unrolled_sum<First, middle>(term) + unrolled_sum<middle, Last>(term);
  }
}

}  // namespace kvt
