// MinGW's C++ runtime is linked into each DLL, but was written to last as long as the process.
// This makes it leave nothing behind when a host unloads the DLL.
#include <cxxabi.h>

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace __cxxabiv1 {

// The exceptions in flight: Itanium C++ ABI, exception handling, section 2.2.2.
struct __cxa_eh_globals {
  void* caught_exceptions;
  unsigned uncaught_exceptions;
};

// The runtime's own keeps one record for each thread, in a thread-local slot that it never gives
// back; a process has about a thousand of those. Calls do not overlap, so one record is enough.
extern "C" __cxa_eh_globals* __cxa_get_globals() noexcept {
  static constinit __cxa_eh_globals record{};
  return &record;
}

extern "C" __cxa_eh_globals* __cxa_get_globals_fast() noexcept { return __cxa_get_globals(); }

}  // namespace __cxxabiv1

namespace {

// The runtime sets 73 kB aside for throwing when memory is short.
[[gnu::destructor]] void free_emergency_pool() { __gnu_cxx::__freeres(); }

}  // namespace
