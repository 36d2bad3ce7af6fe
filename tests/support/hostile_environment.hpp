// The floating-point environment of a host that leaves nothing at its default.
#pragma once

#include <xmmintrin.h>

#include <cfenv>

namespace kalvetra::test {

/// For its scope: every exception but "inexact" traps, rounding is upwards and denormals are
/// flushed to zero. The x87 unit traps and rounds likewise.
class hostile_environment {
 public:
  static constexpr unsigned mxcsr = 0xD040;
  static constexpr unsigned short x87_word = 0x0A60;

  hostile_environment() {
    std::fegetenv(&saved_);
    asm volatile("fnclex; fldcw %0" : : "m"(x87_word));
    _mm_setcsr(mxcsr);
  }
  ~hostile_environment() { std::fesetenv(&saved_); }

  static bool is_intact() {
    unsigned short word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word == x87_word && _mm_getcsr() == mxcsr;
  }

 private:
  std::fenv_t saved_{};
};

}  // namespace kalvetra::test
