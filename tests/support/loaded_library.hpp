// One of the libraries as a host sees it: loaded at run time, with its exports bound by name.
#pragma once

#include <kalvetra/kalvetra.h>

#include <string>

namespace kalvetra::test {

class loaded_library {
 public:
  /// `global` makes its symbols visible to libraries loaded later, where the platform has that.
  /// Throws std::runtime_error if there is no such library.
  explicit loaded_library(const std::string& name, bool global = false);
  ~loaded_library();
  loaded_library(const loaded_library&) = delete;
  loaded_library& operator=(const loaded_library&) = delete;

  static bool is_loaded(const std::string& name);

  decltype(&kalvetra_tsat) tsat;
  decltype(&kalvetra_psat) psat;
  decltype(&kalvetra_xyss) xyss;
  decltype(&kalvetra_tsat_str) tsat_str;
  decltype(&kalvetra_psat_str) psat_str;
  decltype(&kalvetra_xyss_str) xyss_str;
  decltype(&kalvetra_const) constant;
  decltype(&kalvetra_config) config;  ///< null where the library has none
  decltype(&kalvetra_info) info;

 private:
  void* handle_;
};

}  // namespace kalvetra::test
