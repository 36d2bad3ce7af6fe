// What the three sub-regions have in common: their term blocks, and the way from a potential to
// the properties.
#pragma once

#include "ifc67/constants.hpp"
#include "ifc67/jet.hpp"
#include "ifc67/memo.hpp"

namespace kalvetra::ifc67 {

/// The terms of a potential that depend on one input alone: on p (or v), and on T. A search varies
/// one input, and so recomputes one half.
template <class XTerms, class ThetaTerms>
struct term_block {
  /// Brings both halves to (x, T); false if they were there already.
  KVT_INLINE bool update(routine_tag tag, double x, double T) {
    memo_entry& last = memo_store(memo_level::terms);
    if (memo_check(last, tag, x, T)) return false;
    if (last.tag != tag || last.x1 != x) of_x = XTerms::at(x);
    if (last.tag != tag || last.x2 != T) of_theta = ThetaTerms::at(T);
    last = {x, T, tag};
    return true;
  }

  XTerms of_x{};
  ThetaTerms of_theta{};
};

inline constexpr double reducing_enthalpy = 30.14634565778159;   // pc1 vc1
inline constexpr double reducing_entropy = 0.02587358228005355;  // pc1 vc1/Tc1

// The two offsets make u and s zero for the liquid at the triple point.
constexpr double enthalpy_from(double epsilon) {
  return reducing_enthalpy * (epsilon + 1.041652890414346e-08);
}
constexpr double entropy_from(double sigma) {
  return reducing_entropy * (sigma + 1.592890331491229e-06);
}

struct gibbs_properties {
  double v, h, s, cp;
};

/// χ = ∂ζ/∂β, σ = -∂ζ/∂θ, ε = ζ + θσ, and the reduced cp is -θ ∂²ζ/∂θ².
constexpr gibbs_properties properties_from(const surface& zeta, double theta) {
  return {.v = critical_volume * zeta.x,
          .h = enthalpy_from(zeta.f - theta * zeta.t),
          .s = entropy_from(-zeta.t),
          .cp = reducing_entropy * -theta * zeta.tt};
}

}  // namespace kalvetra::ifc67
