// The search of last resort, for a function that rises and falls.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "kvt/bracket.hpp"

namespace kvt {

/// A root lies between the two. They are one point if f is within its tolerance there.
struct enclosure {
  sample from, to;

  bool is_point() const { return from.x == to.x; }
};

/// The first place on the way through node(0) ... node(pieces) where f changes sign or turns within
/// ftol of zero. A change of sign may be a jump: the caller must look at f there.
///
/// The pieces must be so short that f turns at most once in two of them. Then a root shows as a
/// change of sign between neighbours, or lies in the dip around a node that is nearer to zero than
/// both of its neighbours. So a pair of roots is found however close they are.
template <class Node>
std::optional<enclosure> first_enclosure(real_function& f, const Node& node, int pieces,
                                         double ftol) {
  const auto at = [&](int i) {
    const double x = node(i);
    return sample{x, f(x)};
  };
  // At either end, a node stands in for its missing neighbour.
  sample before = at(0), here = before;
  for (int i = 1; i <= pieces + 1; ++i) {
    const sample after = i <= pieces ? at(i) : here;
    if (opposite_sign(here.f, after.f)) return enclosure{here, after};
    if (std::abs(here.f) <= std::min(std::abs(before.f), std::abs(after.f))) {
      if (std::abs(here.f) <= ftol) return enclosure{here, here};
      if (const auto dip = find_crossing(f, before.x, after.x, here.f, ftol)) {
        return enclosure{opposite_sign(before.f, dip->f) ? before : *dip, *dip};
      }
    }
    before = here;
    here = after;
  }
  return std::nullopt;
}

}  // namespace kvt
