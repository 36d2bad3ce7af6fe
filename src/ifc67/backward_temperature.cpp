// T from (p, h) and from (p, s).
//
// On one side of an isobar h and s both rise with T, at the rates cp and cp/T. So the four searches
// are one: a fitted start and slope, then secant steps, kept to the temperatures of that side.
#include <cmath>
#include <optional>

#include "ifc67/backward.hpp"
#include "ifc67/memo.hpp"
#include "ifc67/phases.hpp"
#include "ifc67/saturation.hpp"
#include "ifc67/search.hpp"
#include "ifc67/start_tables.hpp"

namespace kalvetra::ifc67 {
namespace {

// What differs between h and s. `slope` is 1/cp for both, and `miss` is the target less the value.

struct by_enthalpy {
  static constexpr auto value = enthalpy;
  static constexpr double tolerance = enthalpy_tolerance, resolution = enthalpy_resolution;

  static double step(double, double miss, double slope) { return miss * slope; }
  static double slope_from(double, double dT_by_dvalue) { return dT_by_dvalue; }
  static double early_tolerance(double p, double T) { return p > 800 && T < 700 ? 0.4 : 0.8; }
};

struct by_entropy {
  static constexpr auto value = entropy;
  static constexpr double tolerance = entropy_tolerance, resolution = entropy_resolution;

  static double step(double T, double miss, double slope) {
    const double log_ratio = miss * slope;
    return rankine(T) * log_ratio * (1 + 0.5 * log_ratio);
  }
  static double slope_from(double T, double dT_by_dvalue) { return dT_by_dvalue / rankine(T); }
  static double early_tolerance(double, double) { return 0.0008; }
};

/// The slope for step n: a mean of the new secant and the last slope, which leans more and more on
/// the latter if the search drags on, to calm an oscillation.
double blended_slope(side phase, int n, double secant, double slope) {
  if (n > (phase == side::liquid ? 5 : 30)) return 0.02 * (secant + 47.775 * slope);
  if (n > 11) return 0.1 * (secant + 9 * slope);
  return 0.5 * (secant + slope);
}

struct located {
  double T;
  bool reached;  ///< false if T is the end of the side and the target lies beyond it
};

template <class By>
class isobar_search {
 public:
  isobar_search(side phase, double p, double target)
      : phase_(phase), p_(p), target_(target), limits_(temperatures_of(phase, p)) {}

  template <class Table>
  located from(const Table& table, const fit_point& point) const {
    const double T = limits_.clamp(point.evaluate(table[point.block].temperature));
    const kvt::sample start{T, miss_at(T)};

    if (phase_ == side::vapour && point.block != critical_block &&
        std::abs(start.f) < By::early_tolerance(p_, T)) {
      if (const auto result = last_step(start)) return *result;
    }
    const auto result = secant_steps(start, point.evaluate(table[point.block].slope));
    return result ? *result : bracketed();
  }

 private:
  double miss_at(double T) const { return target_ - By::value(phase_, p_, T); }

  /// Nothing checks where the last step lands, so it takes the true slope, which costs next to
  /// nothing at a point just evaluated, and not a fitted or a blended one. It must not leave the
  /// side.
  std::optional<located> last_step(const kvt::sample& near) const {
    const double T = near.x + By::step(near.x, near.f, 1 / heat_capacity(phase_, p_, near.x));
    return limits_.contains(T) ? std::optional(located{T, true}) : std::nullopt;
  }

  std::optional<located> secant_steps(kvt::sample now, double slope) const {
    const int max_steps = phase_ == side::liquid ? 50 : 100;
    for (int n = 1; n <= max_steps; ++n) {
      if (std::abs(now.f) < By::tolerance) return last_step(now);
      if (now.x == (now.f < 0 ? limits_.low : limits_.high)) return located{now.x, false};

      const double T = limits_.clamp(now.x + By::step(now.x, now.f, slope));
      const kvt::sample next{T, miss_at(T)};
      if (next.f == now.f) break;
      const double secant = By::slope_from(T, (T - now.x) / (now.f - next.f));
      slope = blended_slope(phase_, n, secant, slope);
      now = next;
    }
    return std::nullopt;
  }

  /// For what defeats the secant: the critical point, the very ends of the side, and a target
  /// within a step between two sub-regions.
  located bracketed() const {
    const auto miss = [this](double T) { return miss_at(T); };
    if (const auto root = root_of(miss, limits_.low, limits_.high, By::resolution)) {
      return {root->x, true};
    }
    const double end = miss(limits_.low) < 0 ? limits_.low : limits_.high;
    return {end, std::abs(miss(end)) < By::tolerance};
  }

  side phase_;
  double p_, target_;
  interval limits_;
};

template <class By, class Table>
double temperature(routine_tag tag, side phase, double p, double target, const Table& table,
                   fit_point (*point)(double, double)) {
  return memoised(memo_level::temperature, tag, p, target, [&] {
    pressure_range.require(p);
    if (phase == side::liquid && p < lowest_saturation_pressure) throw status_code::out_of_range;
    const auto [T, reached] = isobar_search<By>(phase, p, target).from(table, point(p, target));
    if (!reached) throw status_code::out_of_range;
    return T;
  });
}

}  // namespace

double TPHD(double p, double h) {
  vapour_enthalpies.require(h);
  return temperature<by_enthalpy>("TPHD", side::vapour, p, h, tphd_fits, tphd_point);
}

double TPSD(double p, double s) {
  vapour_entropies.require(s);
  return temperature<by_entropy>("TPSD", side::vapour, p, s, tpsd_fits, tpsd_point);
}

double TPHL(double p, double h) {
  liquid_enthalpies.require(h);
  return temperature<by_enthalpy>("TPHL", side::liquid, p, h, tphl_fits, tphl_point);
}

double TPSL(double p, double s) {
  liquid_entropies.require(s);
  return temperature<by_entropy>("TPSL", side::liquid, p, s, tpsl_fits, tpsl_point);
}

double nearest_vapour_temperature(double p, double h) {
  return isobar_search<by_enthalpy>(side::vapour, p, h).from(tphd_fits, tphd_point(p, h)).T;
}

}  // namespace kalvetra::ifc67
