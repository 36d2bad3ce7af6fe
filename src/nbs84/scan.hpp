// The search of last resort, for a property that rises and falls along an isotherm or an isobar.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "ifc67/czbrent.hpp"

namespace kalvetra::nbs84 {

/// Enough to put several between any two turning points of a property, except where those merge.
using scan_nodes = std::array<double, 65>;

/// abscissa(x), for x in equal steps from `first` to `last`.
template <class Abscissa>
scan_nodes evenly_spaced(double first, double last, const Abscissa& abscissa) {
  scan_nodes nodes;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const double share = static_cast<double>(i) / (nodes.size() - 1);
    nodes[i] = abscissa((1 - share) * first + share * last);
  }
  return nodes;
}

/// The first place, in the order of the nodes, where f changes sign or comes within ftol of zero.
/// It also looks between the nodes wherever f turns away from zero, so it finds a pair of roots
/// however close they are. A change of sign may be a jump: the caller must look at f there.
std::optional<double> first_root(CZBrent::function& f, const scan_nodes& nodes, double ftol);

}  // namespace kalvetra::nbs84
