#include "nbs84/scan.hpp"

#include <algorithm>
#include <cmath>

#include "kvt/bracket.hpp"

namespace kalvetra::nbs84 {
namespace {

using kvt::sample;

/// Between `from` and `to`, if f has changed sign there or come within ftol of zero.
std::optional<double> root_up_to(CZBrent::function& f, sample from, sample to, double ftol) {
  if (kvt::opposite_sign(from.f, to.f)) {
    CZBrent search(f);
    search.xtol = 1e-14;
    if (search.solve(from.x, to.x)) return search.root;
  }
  if (std::abs(to.f) <= ftol) return to.x;
  return std::nullopt;
}

/// Between `from` and `end`, where f has one sign and turns at most once.
std::optional<double> root_at_turn(CZBrent::function& f, sample from, double end, double ftol) {
  kvt::function_of residual([&f](double x) { return f(x); });
  const auto crossing = kvt::find_crossing(residual, from.x, end, from.f, ftol);
  return crossing ? root_up_to(f, from, *crossing, ftol) : std::nullopt;
}

}  // namespace

std::optional<double> first_root(CZBrent::function& f, const scan_nodes& nodes, double ftol) {
  sample here{nodes[0], f(nodes[0])};
  if (std::abs(here.f) <= ftol) return here.x;

  // At either end, a node stands in for its missing neighbour.
  sample before = here;
  for (std::size_t i = 1; i <= nodes.size(); ++i) {
    const sample after = i < nodes.size() ? sample{nodes[i], f(nodes[i])} : here;
    if (const auto root = root_up_to(f, here, after, ftol)) return root;
    if (std::abs(here.f) <= std::min(std::abs(before.f), std::abs(after.f))) {
      if (const auto root = root_at_turn(f, before, after.x, ftol)) return root;
    }
    before = here;
    here = after;
  }
  return std::nullopt;
}

}  // namespace kalvetra::nbs84
