// The saturation line: equal Gibbs energies up to power_law_tau, and the power law from there to
// the critical point. Everything but a state_record is reduced.
#pragma once

#include <optional>

#include "nbs84/state_record.hpp"

namespace kalvetra::nbs84 {

struct saturation {
  double tau, p;
  double rho_l, rho_v;

  /// Under the power law this record keeps its own pressure, which is up to 0.03 % above p.
  state_record liquid() const;
  state_record vapour() const;
};

/// Sets both densities of `line` at its tau and its estimated p, and returns the Gibbs energy of
/// the liquid less that of the vapour. Under the power law it also replaces p, and returns 0; above
/// the critical temperature it returns 0 and changes nothing.
double sat_phases(saturation& line);

/// Whether the line, which begins at the library's lowest temperature, has a point there.
bool is_saturation_tau(double tau);
bool is_saturation_p(double p);

/// Whether a host may ask for that point by its temperature, which it can only from 0 °C up.
bool is_saturation_input(double tau);

/// The point at tau or p, to rounding. Empty if there is none, or if the search did not converge.
/// Each function has a cache of its results.
std::optional<saturation> sat_at_t(double tau);
std::optional<saturation> sat_at_p(double p);

}  // namespace kalvetra::nbs84
