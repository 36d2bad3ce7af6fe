// An isotherm of a Helmholtz function, as the density searches see it.
//
//   delta = ρ/ρc     P = p/pc     S = dP/d(delta)
//
// Below the critical temperature an isotherm has a vapour branch (delta < 1) and a liquid branch
// (delta > 1). Each ends at a limit of stability, S = 0, and what lies between them is no state.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "kvt/bracket.hpp"
#include "kvt/errors.hpp"
#include "kvt/helmholtz.hpp"
#include "kvt/univariate_function.hpp"

namespace kvt {

/// P(delta) - target at the temperature that the Thermo holds. Every evaluation moves the Thermo.
template <class Thermo>
class helmholtz_function final : public univariate_function<double, double>,
                                 public univariate_gradient<double, double> {
 public:
  helmholtz_function(double target, Thermo& thermo) : target_(target), thermo_(&thermo) {}

  double operator()(const double& delta) override {
    thermo_->set(delta, thermo_->tau());
    return thermo_->pressure() / constants::pc - target_;
  }

  double gradient(const double& delta) override {
    thermo_->set(delta, thermo_->tau());
    return thermo_->dp_drho() * (constants::rhoc / constants::pc);
  }

  /// Where it was evaluated last. Evaluating it there again costs nothing.
  double last_delta() const { return thermo_->delta(); }

  /// Newton's method from `delta`, with steps of at most half the density, until P is within the
  /// relative `tolerance` of the target. False, with the last iterate, if the evaluations run out.
  bool newton(double& delta, double tolerance, int max_evaluations) {
    for (int i = 0; i < max_evaluations; ++i) {
      const double excess = (*this)(delta);
      if (std::abs(excess) < tolerance * target_) return true;
      delta += std::clamp(-excess / gradient(delta), -delta / 2, delta / 2);
    }
    return false;
  }

  /// Looks for an interval around the target on the branch of `delta`; lo may be its larger end.
  /// False if the branch ends first: lo and hi then stand at its limit of stability, if that was
  /// found. Throws convergence_error if a branch without an end never reaches the target.
  bool density_bracket(double delta, double& lo, double& hi) {
    if (gradient(delta) < 0) {
      const double outwards = delta > 1 ? 1.05 : 0.95;
      for (int i = 0; i < max_steps && !(gradient(delta) > 0); ++i) delta *= outwards;
    }
    lo = delta;
    hi = 1.01 * delta;

    const bool liquid = delta > 1;
    if (thermo_->tau() > 1 && !reached(delta, liquid)) return walk_inwards(delta, liquid, lo, hi);
    if (!bracket(*this, lo, hi, 0.5)) throw convergence_error("dfind");
    return true;
  }

 private:
  using constants = typename Thermo::constants;
  static constexpr int max_steps = 100;

  /// Whether the target lies at `delta` or further out on the branch, away from delta = 1.
  bool reached(double delta, bool liquid) {
    const double excess = (*this)(delta);
    return liquid ? excess <= 0 : excess >= 0;
  }

  /// Walks towards delta = 1, in steps too short to leap over the unstable part unnoticed.
  bool walk_inwards(double delta, bool liquid, double& lo, double& hi) {
    sample previous{delta, gradient(delta)};
    for (int i = 0; i < max_steps; ++i) {
      delta += liquid ? 0.1 * (1 - delta) : std::min(1.1 * delta, 0.01 * (1 - delta));
      if (gradient(delta) < 0) {
        if (const auto found = approach_limit(delta, previous, liquid, lo, hi)) return *found;
      }
      if (reached(delta, liquid)) {
        lo = delta;
        hi = previous.x;
        return true;
      }
      previous = {delta, gradient(delta)};
    }
    return false;
  }

  /// Regula falsi on S between the unstable `delta` and the stable `previous`. True if the target
  /// turns up on the way, false at the limit of stability, and nothing if neither.
  std::optional<bool> approach_limit(double& delta, const sample& previous, bool liquid, double& lo,
                                     double& hi) {
    constexpr double level = 1e-8;
    sample unstable{delta, gradient(delta)}, stable = previous;
    for (int i = 0; i < max_steps; ++i) {
      delta = unstable.x - unstable.f * (stable.x - unstable.x) / (stable.f - unstable.f);
      const double slope = gradient(delta);
      if (slope > 0 && reached(delta, liquid)) {
        lo = delta;
        hi = previous.x;
        return true;
      }
      if (std::abs(slope) < level) {
        lo = hi = delta;
        return false;
      }
      (slope >= 0 ? stable : unstable) = {delta, slope};
      lo = unstable.x;
      hi = stable.x;
    }
    return std::nullopt;
  }

  double target_;
  Thermo* thermo_;
};

}  // namespace kvt
