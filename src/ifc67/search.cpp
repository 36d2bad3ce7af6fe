/*
 * Finds a root in two passes: a first solve, then, if the residual still exceeds the resolution, a
 * tighter one in a narrow bracket around that answer.
 */
#include "ifc67/search.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ifc67/constants.hpp"

namespace kalvetra::ifc67 {

std::optional<kvt::sample> root_between(CZBrent::function& f, double a, double b,
                                        double resolution) {
  CZBrent solver(f);
  if (!solver.solve(a, b)) {
    if (solver.status != CZBrent::outcome::no_sign_change) throw status_code::failed;
    // a is tried first, so it wins when both ends are within the resolution.
    for (const double end : {a, b}) {
      if (const double miss = f(end); std::abs(miss) <= resolution) return kvt::sample{end, miss};
    }
    return std::nullopt;
  }

  // Eight digits of the argument are too few where f is steep, as at the critical point.
  const kvt::sample coarse{solver.root, solver.froot};
  if (std::abs(coarse.f) <= resolution) return coarse;
  // a may be the greater end, as when SteamSolveT prefers the high temperature, but the clamp
  // needs them in order.
  const interval bracket{std::min(a, b), std::max(a, b)};
  solver.ftol = resolution;
  solver.xtol = 4 * std::numeric_limits<double>::epsilon();
  const bool refined =
      solver.solve(bracket.clamp(coarse.x - solver.width), bracket.clamp(coarse.x + solver.width));
  return refined ? kvt::sample{solver.root, solver.froot} : coarse;
}

}  // namespace kalvetra::ifc67
