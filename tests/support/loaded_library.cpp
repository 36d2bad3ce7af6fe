/*
 * Loads a library at run time and binds its exports by name, with LoadLibraryA or dlopen behind
 * the same four helpers. The constructor loads first and then looks up each export. The destructor
 * unloads, so the bound pointers must not be called after it.
 */
#include "support/loaded_library.hpp"

#include <stdexcept>
#include <type_traits>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace kalvetra::test {
namespace {

using any_function = void (*)();

#ifdef _WIN32
void* load(const std::string& name, bool /*global*/) { return LoadLibraryA(name.c_str()); }
void unload(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }
bool present(const std::string& name) { return GetModuleHandleA(name.c_str()) != nullptr; }
any_function find(void* handle, const std::string& name) {
  return reinterpret_cast<any_function>(GetProcAddress(static_cast<HMODULE>(handle), name.c_str()));
}
#else
std::string path_of(const std::string& name) { return KALVETRA_LIBRARY_DIR "/lib" + name + ".so"; }
// RTLD_NOW resolves every function at once, so an unresolved one fails here and not at a later
// call.
void* load(const std::string& name, bool global) {
  return dlopen(path_of(name).c_str(), RTLD_NOW | (global ? RTLD_GLOBAL : RTLD_LOCAL));
}
void unload(void* handle) { dlclose(handle); }
bool present(const std::string& name) {
  void* const handle = dlopen(path_of(name).c_str(), RTLD_NOW | RTLD_NOLOAD);
  // A successful RTLD_NOLOAD query adds a reference, which would keep the library loaded if it
  // were not given back.
  if (handle != nullptr) unload(handle);
  return handle != nullptr;
}
any_function find(void* handle, const std::string& name) {
  return reinterpret_cast<any_function>(dlsym(handle, name.c_str()));
}
#endif

}  // namespace

loaded_library::loaded_library(const std::string& name, bool global) : handle_(load(name, global)) {
  if (handle_ == nullptr) throw std::runtime_error("cannot load " + name);
  // The suffix goes before the tail: for kvif libraries tsat_str is bound to kalvetra_tsatA_str. A
  // name that is not exported leaves its pointer null.
  const std::string suffix = name.starts_with("kvif") ? "A" : "";
  const auto bind = [&](auto& function, const std::string& stem, const std::string& tail = "") {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
        find(handle_, "kalvetra_" + stem + suffix + tail));
  };
  bind(tsat, "tsat");
  bind(psat, "psat");
  bind(xyss, "xyss");
  bind(tsat_str, "tsat", "_str");
  bind(psat_str, "psat", "_str");
  bind(xyss_str, "xyss", "_str");
  bind(constant, "const");
  bind(config, "config");
  bind(info, "info");
}

loaded_library::~loaded_library() { unload(handle_); }

bool loaded_library::is_loaded(const std::string& name) { return present(name); }

}  // namespace kalvetra::test
