// A scan of an isotherm or an isobar, along which a property rises and falls.
#pragma once

#include <cmath>
#include <optional>

#include "ifc67/czbrent.hpp"
#include "kvt/scan.hpp"

namespace kalvetra::nbs84 {

/// The first root of f among the points abscissa(x), as x goes in equal steps from `first` to
/// `last`. It may be a jump: the caller must look at f there.
template <class Abscissa>
std::optional<double> first_root(CZBrent::function& f, double first, double last,
                                 const Abscissa& abscissa, double ftol) {
  // Enough to put several between any two turning points of a property, except where those merge.
  constexpr int pieces = 64;
  const auto node = [&](int i) { return abscissa(std::lerp(first, last, i / double{pieces})); };
  kvt::function_of residual([&f](double x) { return f(x); });
  const auto found = kvt::first_enclosure(residual, node, pieces, ftol);
  if (!found) return std::nullopt;
  if (found->is_point()) return found->to.x;

  CZBrent search(f);
  search.xtol = 1e-14;
  if (search.solve(found->from.x, found->to.x)) return search.root;

  // f starts from the density that it found last, so an end that is a root has no settled sign.
  for (const kvt::sample& end : {found->from, found->to}) {
    if (std::abs(end.f) <= ftol) return end.x;
  }
  return std::nullopt;
}

}  // namespace kalvetra::nbs84
