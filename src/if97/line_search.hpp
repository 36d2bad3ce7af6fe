// Finding the state on an isobar or an isotherm at which v, h, s or u has a given value.
//
// Along such a line the property jumps at the saturation line and steps a little from one region to
// the next. So a search first compares the target with the saturated phases and the boundaries, and
// then works on one stretch of one region, where the property is smooth and no iterate can stray.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "if97/steam97.hpp"
#include "kvt/univariate_function.hpp"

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

/// Leaves the state at the target, or throws: std::domain_error if the line does not reach it,
/// kvt::convergence_error if a search fails.
class line_search {
 public:
  line_search(steam97& state, const search_property& property, double target)
      : state_(state),
        property_(property),
        target_(target),
        scale_(std::max(std::abs(target), property.floor)) {}

  void along_isobar(double p);
  void along_isotherm(double T);

 private:
  enum class end_kind {
    edge,        ///< of the formulation's range, or any end that the target cannot lie beyond
    saturation,  ///< where the residual is known already
    step,        ///< the region beyond it has been ruled out
  };
  struct end {
    double x;  ///< K or MPa
    end_kind kind = end_kind::edge;
  };
  struct stretch {
    region_code region;
    end lo, hi;
  };

  /// The residual in T at a fixed p, and in p at a fixed T. An evaluation sets the state.
  class tfind_function;
  class pfind_function;

  double residual();
  double residual_at(region_code region, double T, double p);

  bool settle_on_saturation(void (steam97::*saturate)(double, double), double given,
                            bool mixtures_exist);
  stretch isobar_stretch(double p);
  stretch isotherm_stretch(double T);
  bool refine_by_newton(const stretch& line, double p);
  double find_root(kvt::real_function& f, const stretch& line, bool prefer_high);
  void settle_density(bool at_fixed_pressure);

  steam97& state_;
  const search_property& property_;
  double target_, scale_;
  side side_ = side::either;
  double saturation_residual_ = 0;  ///< of the saturated phase on that side
  bool between_phases_ = false;     ///< the target is that of a mixture below the triple point
  bool in_step_ = false;            ///< the target lies in the step between two regions
};

}  // namespace kalvetra::if97
