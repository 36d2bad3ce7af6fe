// The backward equations v(p, T) of region 3: IAPWS supplementary release of 2005. They give the
// density search its start. Units: K, MPa, m³/kg.
#pragma once

#include <optional>

namespace kalvetra::if97 {

// clang-format off
enum class subregion3 {
  none = 0, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z
};
// clang-format on

// The temperature at p on the boundary of two sub-regions.
double t3ab(double p);
double t3cd(double p);
double t3ef(double p);
double t3gh(double p);
double t3ij(double p);
double t3jk(double p);
double t3mn(double p);
double t3op(double p);
double t3qu(double p);
double t3rx(double p);
double t3uv(double p);
double t3wx(double p);

/// A point on a boundary belongs to the colder sub-region. Only the pressure is checked.
subregion3 v3_subregion(double T, double p);

/// Nothing if the point lies in no sub-region.
std::optional<double> v3_pt(double T, double p);

}  // namespace kalvetra::if97
