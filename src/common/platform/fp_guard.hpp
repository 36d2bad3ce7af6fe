// The floating-point environment that the libraries compute in, whatever the host has set.
#pragma once

#include <xmmintrin.h>

namespace kalvetra {

/// All exceptions masked, round to nearest, denormals kept, flags clear.
inline constexpr unsigned default_mxcsr = 0x1F80;

/// Sets the default environment for its scope, and leaves `on_exit` in MXCSR. The x87 unit needs no
/// guard, as nothing computes on it: tests/package/symbols.sh sees to that.
class fp_guard {
 public:
  explicit fp_guard(unsigned on_exit = default_mxcsr) : on_exit_(on_exit) {
    _mm_setcsr(default_mxcsr);
  }
  ~fp_guard() { _mm_setcsr(on_exit_); }
  fp_guard(const fp_guard&) = delete;
  fp_guard& operator=(const fp_guard&) = delete;

 private:
  unsigned on_exit_;
};

/// For static initialisers: compute(), in the default environment, with the host's register left
/// as it was. The call goes through a volatile pointer, so that no arithmetic can be moved out of
/// the guard.
template <class Result>
Result computed_at_load(Result (*compute)()) {
  Result (*volatile const opaque)() = compute;
  const fp_guard guard(_mm_getcsr());
  return opaque();
}

}  // namespace kalvetra
