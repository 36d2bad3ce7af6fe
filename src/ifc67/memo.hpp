// The memo store: the last inputs and result at each depth of the call tree. A routine uses the
// level of its own depth, so that nothing it calls overwrites its entry.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kalvetra::ifc67 {

/// A routine's name, of up to six characters, held so that one comparison matches it.
class routine_tag {
 public:
  constexpr routine_tag() = default;

  template <std::size_t N>
  consteval routine_tag(const char (&name)[N]) {
    static_assert(N > 1 && N - 1 <= 6);
    for (const char letter : name) letters_ = letters_ << 8 | static_cast<unsigned char>(letter);
  }

  constexpr bool operator==(const routine_tag&) const = default;

 private:
  std::uint64_t letters_ = 0;
};

struct memo_entry {
  double x1 = 0, x2 = 0;
  routine_tag tag;
  double result = 0;
};

enum class memo_level {
  terms = 1,        ///< COMT1 to COMT3, whose term blocks are the result
  subregion = 2,    ///< VPT1, HPT2, CPVT3, ...
  volume3 = 3,      ///< VPT3
  phase = 4,        ///< VPTL, HPTD, HFP, ...
  temperature = 5,  ///< TPHD, TPSL, ...
  pressure = 6,     ///< PHSD, PHSW
  hs = 7,           ///< PHS
};

inline memo_entry& memo_store(memo_level level) {
  static constinit std::array<memo_entry, 7> store{};
  return store[static_cast<std::size_t>(level) - 1];
}

/// Whether the entry is that routine's, for exactly these inputs.
inline bool memo_check(const memo_entry& entry, routine_tag tag, double x1, double x2) {
  return entry.x1 == x1 && entry.x2 == x2 && entry.tag == tag;
}

/// The entry's result, or else compute(). The entry is written only once that has returned, so a
/// call that fails leaves nothing for its repetition to find.
template <class Compute>
double memoised(memo_entry& entry, routine_tag tag, double x1, double x2, const Compute& compute) {
  if (!memo_check(entry, tag, x1, x2)) entry = {x1, x2, tag, compute()};
  return entry.result;
}

template <class Compute>
double memoised(memo_level level, routine_tag tag, double x1, double x2, const Compute& compute) {
  return memoised(memo_store(level), tag, x1, x2, compute);
}

}  // namespace kalvetra::ifc67
