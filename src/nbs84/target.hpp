// The second input of a pair: the v, h, s or u that a search must meet.
#pragma once

#include <cmath>
#include <optional>

#include "common/codes.hpp"
#include "nbs84/state_record.hpp"

namespace kalvetra::nbs84 {

struct target {
  property_code property;  ///< V, H, S or U
  double value;            ///< m³/kg, kJ/kg or kJ/(kg·K)

  /// That property of r.
  double of(const state_record& r) const {
    switch (property) {
      case property_code::V: return r.v();
      case property_code::H: return r.h();
      case property_code::S: return r.s;
      default: return r.u();
    }
  }

  double miss(const state_record& r) const { return value - of(r); }

  /// Values nearer than this are one and the same: it is some twenty times the rounding of the
  /// equation in cold water, where its terms cancel most.
  double resolution() const {
    switch (property) {
      case property_code::V: return 1e-10 * value;
      case property_code::S: return 1e-9;
      default: return 1e-7;
    }
  }

  bool is_met_by(const state_record& r) const { return std::abs(miss(r)) <= resolution(); }

  struct slopes {
    double by_ln_rho;  ///< at constant T
    double by_T;       ///< at constant ρ, per K
  };

  slopes slopes_at(const state_record& r) const {
    const double thermal = kj_per_mj * r.dpdt / r.rho;
    switch (property) {
      case property_code::V: return {-r.v(), 0};
      case property_code::H: return {kj_per_mj * r.dpdrho - r.t * thermal, r.cv + thermal};
      case property_code::S: return {-thermal, r.cv / r.t};
      default: return {kj_per_mj * r.p / r.rho - r.t * thermal, r.cv};
    }
  }

  /// The derivative by T at constant p: (∂v/∂T)p, cp, cp/T or cp - p (∂v/∂T)p.
  double isobaric_slope(const state_record& r) const {
    const auto [by_ln_rho, by_T] = slopes_at(r);
    return by_T - by_ln_rho * (r.dpdt / (r.rho * r.dpdrho));
  }

  /// The saturated phase that has this value, or else the mixture of the two that has it.
  std::optional<state_record> between(const state_record& liquid,
                                      const state_record& vapour) const {
    if (is_met_by(liquid)) return liquid;
    if (is_met_by(vapour)) return vapour;
    if (!(of(liquid) < value && value < of(vapour))) return std::nullopt;

    const double x = miss(liquid) / (of(vapour) - of(liquid));
    return state_record{.rho = 1 / ((1 - x) * liquid.v() + x * vapour.v()),
                        .t = vapour.t,
                        .p = vapour.p,
                        .a = (1 - x) * liquid.a + x * vapour.a,
                        .s = (1 - x) * liquid.s + x * vapour.s,
                        .x = x};
  }
};

}  // namespace kalvetra::nbs84
