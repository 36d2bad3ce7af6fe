// The density at a given temperature and pressure, on a given branch of the isotherm.
//
// Between its vapour branch and its liquid branch, a subcritical isotherm of IAPWS-95 is unstable
// except for a spurious rise near δ = 1. Below 255 K the liquid branch also ends at high pressure.
//
// A search returns the phase at the density that it found, with the sums that it computed there.
#pragma once

#include "iapws95/thermo95.hpp"

namespace kalvetra::iapws95 {

/// At and above the critical temperature there is one branch, and either name stands for it.
enum class branch { liquid, vapour };

/// Nearer than this to the critical point, in Tr or pr, no phase equilibrium is solved.
inline constexpr double critical_neighbourhood = 1e-5;

/// The phase at (Tr, pr) on the branch of the δ `start`; if that branch ends before pr, its limit
/// of stability, which is no root. Throws kvt::convergence_error.
thermo95 dfind(double start, double Tr, double pr);

/// The phase at (Tr, pr) on the given branch, and always a root.
/// Throws kvt::convergence_error if the branch ends before pr.
thermo95 branch_density(branch side, double Tr, double pr);

/// Whether the phase has the pressure pr, as nearly as its density can be told.
bool has_pressure(thermo95& phase, double pr);

/// Whether the phase, which is below the triple-point temperature, stands on one of the branches.
bool is_on_cold_branch(thermo95& phase);

/// An interval of δ.
struct density_span {
  double lo, hi;
};

/// A branch below the triple-point temperature, between its limits of stability.
density_span cold_branch(branch side, double Tr);

/// The phase at (Tr, pr) within a span over which the pressure rises, or at the nearer end if pr
/// lies beyond.
thermo95 density_within(density_span span, double Tr, double pr);

}  // namespace kalvetra::iapws95
