// The density at a given temperature and pressure, on a given branch of the isotherm.
//
// Between its vapour branch and its liquid branch, a subcritical isotherm of IAPWS-95 is unstable
// except for a spurious rise near δ = 1. Below 255 K the liquid branch also ends at high pressure.
#pragma once

#include <algorithm>
#include <limits>

#include "iapws95/thermo95.hpp"
#include "kvt/brent_iteration.hpp"

namespace kalvetra::iapws95 {

/// At and above the critical temperature there is one branch, and either name stands for it.
enum class branch { liquid, vapour };

/// The budget of the searches that go on to the last digits.
inline constexpr kvt::brent_budget full_precision{
    .ftol = 0, .xtol = 100 * std::numeric_limits<double>::epsilon(), .limit = 100};

/// The same for a root of about this size. Brent's tolerance has a floor, which would cost a thin
/// vapour's density and pressure their digits.
constexpr kvt::brent_budget precision_around(double root) {
  kvt::brent_budget budget = full_precision;
  budget.xtol *= std::min(1.0, root / kvt::brent_argument_floor);
  return budget;
}

/// Nearer than this to the critical point, in Tr or pr, no phase equilibrium is solved.
inline constexpr double critical_neighbourhood = 1e-5;

/// δ at (Tr, pr) on the branch of `start`; if that branch ends before pr, its limit of stability,
/// which is no root. Leaves the thermo at the result. Throws kvt::convergence_error.
double dfind(double start, double Tr, double pr, thermo95& thermo);

/// δ at (Tr, pr) on the given branch, and always a root. Leaves the thermo there.
/// Throws kvt::convergence_error if the branch ends before pr.
double branch_density(branch side, double Tr, double pr, thermo95& thermo);

/// Whether the thermo has the pressure pr, as nearly as its density can be told.
bool has_pressure(thermo95& thermo, double pr);

/// Whether the thermo, which is below the triple-point temperature, stands on one of the branches.
bool is_on_cold_branch(thermo95& thermo);

/// An interval of δ.
struct density_span {
  double lo, hi;
};

/// A branch below the triple-point temperature, between its limits of stability.
density_span cold_branch(branch side, double Tr, thermo95& thermo);

/// δ at (Tr, pr) within a span over which the pressure rises, or the nearer end if pr lies beyond.
double density_within(density_span span, double Tr, double pr, thermo95& thermo);

}  // namespace kalvetra::iapws95
