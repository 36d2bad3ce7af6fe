// The failures of the numeric kit and the state classes, besides std::domain_error for an argument
// or a state out of range. A message names the routine that failed; it never reaches the host.
#pragma once

#include <stdexcept>

namespace kvt {

/// A search did not converge.
struct convergence_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The state does not have the property that was asked for.
struct not_applicable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The state object was never set.
struct invalid_state : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace kvt
