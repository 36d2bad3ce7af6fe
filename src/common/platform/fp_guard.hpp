// The floating-point environment that the libraries compute in, whatever the host has set.
#pragma once

#include <xmmintrin.h>

namespace kalvetra {

/// All exceptions masked, round to nearest, denormals kept, flags clear.
inline constexpr unsigned default_mxcsr = 0x1F80;

#ifdef __MINGW32__
/// MinGW's exp, log and pow run on the x87 unit, which has a control word of its own. It gets its
/// default for the scope, and the host's back afterwards.
class x87_guard {
 public:
  x87_guard() {
    constexpr unsigned short default_word = 0x37F;
    asm volatile("fnstcw %0; fnclex; fldcw %1" : "=m"(host_word_) : "m"(default_word) : "memory");
  }
  ~x87_guard() { asm volatile("fnclex; fldcw %0" : : "m"(host_word_) : "memory"); }

 private:
  unsigned short host_word_;
};
#else
class x87_guard {};
#endif

/// Sets the default environment for its scope, and leaves `on_exit` in MXCSR.
class fp_guard : x87_guard {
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
