// Finding the state on an isobar or an isotherm at which v, h, s or u has a given value.
#pragma once

#include <optional>

#include "if97/steam97.hpp"

namespace kalvetra::if97 {

/// What Newton's method along an isobar needs to know of a property.
struct newton_aid {
  double (*t1)(double p, double value);  ///< the backward equation of region 1
  double (*t2)(double p, double value);
  double (*t3)(double p, double value);
  double (*slope)(double cp, double T);  ///< by T
};

struct search_property {
  double (steam97::*getter)();
  double floor;  ///< below this magnitude the residual is absolute, so that a target may be 0
  std::optional<newton_aid> newton;
};

// Both throw std::domain_error if the line does not reach the target, and kvt::convergence_error if
// a search fails. They try their candidates out on `scratch`, and leave it at any of them.
location search_isobar(double p, const search_property& property, double target, steam97& scratch);
location search_isotherm(double T, const search_property& property, double target,
                         steam97& scratch);

}  // namespace kalvetra::if97
