/*
 * Gives the specific volume in region 3 directly from T and p, without iterating on density;
 * start_delta in steam97.cpp turns it into the first guess of its density search. The pressure
 * picks a set of boundary temperatures, T is compared with them to find one of 26 sub-regions, and
 * that sub-region's sum yields the volume. Within a pressure band the tests run upwards in T, so
 * each relies on the earlier ones having failed.
 */
#include "if97/volume3.hpp"

#include <cmath>
#include <utility>

#include "if97/coefficients/volume3_a_to_g.hpp"
#include "if97/coefficients/volume3_h_to_m.hpp"
#include "if97/coefficients/volume3_n_to_t.hpp"
#include "if97/coefficients/volume3_subregions.hpp"
#include "if97/coefficients/volume3_u_to_z.hpp"
#include "if97/regions.hpp"
#include "if97/term_sum.hpp"
#include "kvt/memory.hpp"

namespace kalvetra::if97 {
namespace {

template <const auto& Terms>
double in_pi(double p) {
  return table_sum<Terms>(1, p);
}

template <const auto& Terms>
double in_ln_pi(double p) {
  return table_sum<Terms>(1, std::log(p));
}

/// The sum of each sub-region, 3a first.
constexpr std::array v3_sums{
    &table_sum<v3a_terms>, &table_sum<v3b_terms>, &table_sum<v3c_terms>, &table_sum<v3d_terms>,
    &table_sum<v3e_terms>, &table_sum<v3f_terms>, &table_sum<v3g_terms>, &table_sum<v3h_terms>,
    &table_sum<v3i_terms>, &table_sum<v3j_terms>, &table_sum<v3k_terms>, &table_sum<v3l_terms>,
    &table_sum<v3m_terms>, &table_sum<v3n_terms>, &table_sum<v3o_terms>, &table_sum<v3p_terms>,
    &table_sum<v3q_terms>, &table_sum<v3r_terms>, &table_sum<v3s_terms>, &table_sum<v3t_terms>,
    &table_sum<v3u_terms>, &table_sum<v3v_terms>, &table_sum<v3w_terms>, &table_sum<v3x_terms>,
    &table_sum<v3y_terms>, &table_sum<v3z_terms>,
};
// One index serves both tables. This compares their lengths only; their order must match too.
static_assert(v3_sums.size() == v3_parameters.size());

/// x^exponent for the exponents that occur: 1, 1/2 and 1/4.
double root(double x, double exponent) {
  if (exponent == 1) return x;
  // Any exponent other than 1 and 1/2 is taken as 1/4, so a new value in the parameter table needs
  // its own branch.
  return exponent == 0.5 ? std::sqrt(x) : std::sqrt(std::sqrt(x));
}

using sub = subregion3;

/// Between T3qu and T3rx, up to 22.5 MPa: the auxiliary equations around the critical point.
sub near_critical(double T, double p) {
  if (p > critical_pressure) {
    const bool outer = p > 22.11;
    if (T <= t3uv(p)) return sub::u;
    if (T <= t3ef(p)) return outer ? sub::v : sub::y;
    if (T <= t3wx(p)) return outer ? sub::w : sub::z;
    return sub::x;
  }
  // Each side gains its inner sub-region at its own pressure: at 21.92 MPa liquid is still u
  // throughout, while vapour up to T3wx is already z.
  if (T <= sat_temperature(p)) return p > 21.93161551 && T > t3uv(p) ? sub::y : sub::u;
  return p > 21.90096265 && T <= t3wx(p) ? sub::z : sub::x;
}

/// From 22.5 to 25 MPa, above T3cd.
sub supercritical_band(double T, double p) {
  // The split at 23.5 MPa is not the one at 23 below: at 23.2 MPa, l is followed by h, not by m.
  if (T <= t3gh(p)) return p > 23.5 ? sub::g : sub::l;
  if (p > 23) {
    if (T <= t3ef(p)) return sub::h;
    if (T <= t3ij(p)) return sub::i;
  } else {
    if (T <= t3mn(p)) return sub::m;
    if (T <= t3ef(p)) return sub::n;
    if (T <= t3op(p)) return sub::o;
    if (T <= t3ij(p)) return sub::p;
  }
  return T <= t3jk(p) ? sub::j : sub::k;
}

}  // namespace

double t3ab(double p) { return kvt::remembered<in_ln_pi<t3ab_terms>>(p); }
double t3cd(double p) { return kvt::remembered<in_pi<t3cd_terms>>(p); }
// A straight line through the critical point, cheap enough to compute afresh each time.
double t3ef(double p) { return 3.727888004 * (p - critical_pressure) + critical_temperature; }
double t3gh(double p) { return kvt::remembered<in_pi<t3gh_terms>>(p); }
double t3ij(double p) { return kvt::remembered<in_pi<t3ij_terms>>(p); }
double t3jk(double p) { return kvt::remembered<in_pi<t3jk_terms>>(p); }
double t3mn(double p) { return kvt::remembered<in_pi<t3mn_terms>>(p); }
double t3op(double p) { return kvt::remembered<in_ln_pi<t3op_terms>>(p); }
double t3qu(double p) { return kvt::remembered<in_pi<t3qu_terms>>(p); }
double t3rx(double p) { return kvt::remembered<in_pi<t3rx_terms>>(p); }
double t3uv(double p) { return kvt::remembered<in_pi<t3uv_terms>>(p); }
double t3wx(double p) { return kvt::remembered<in_ln_pi<t3wx_terms>>(p); }

subregion3 v3_subregion(double T, double p) {
  static const double p623 = sat_pressure(region1_max_temperature);
  static const double p643 = sat_pressure(643.15);
  constexpr double p3cd = 19.00881189173929;  // where T3cd meets the saturation line

  // Written as a negation so that a NaN pressure also gives none. T is not checked: the caller
  // must know that the point lies in region 3.
  if (!(p > p623 && p <= max_pressure)) return sub::none;
  if (p > 40) return T <= t3ab(p) ? sub::a : sub::b;
  if (p <= p3cd) return T <= sat_temperature(p) ? sub::c : sub::t;
  if (T <= t3cd(p)) return sub::c;
  if (p > 25) {
    if (T <= t3ab(p)) return sub::d;
    return T <= t3ef(p) ? sub::e : sub::f;
  }
  if (p > 22.5) return supercritical_band(T, p);
  if (p > p643) {
    if (T <= t3qu(p)) return sub::q;
    if (T <= t3rx(p)) return near_critical(T, p);
  } else {
    // Equality counts as liquid, as in side_in_region3, so that start_delta gets a volume of the
    // side it checked.
    if (T <= sat_temperature(p)) return sub::s;
    if (p <= 20.5) return sub::t;
  }
  // Reached from both branches: above p643 when T exceeds T3rx, and from 20.5 MPa up to p643 for
  // vapour.
  return T <= t3jk(p) ? sub::r : sub::k;
}

std::optional<double> v3_pt(double T, double p) {
  const subregion3 subregion = v3_subregion(T, p);
  if (subregion == sub::none) return std::nullopt;

  const auto index = static_cast<std::size_t>(subregion) - 1;
  const auto& [v_star, p_star, T_star, a, b, c, d, e] = v3_parameters[index];
  const double omega = v3_sums[index](root(p / p_star - a, c), root(T / T_star - b, d));
  // In 3n the sum is the logarithm of the reduced volume.
  if (subregion == sub::n) return v_star * std::exp(omega);
  // Where e is 4 the sum is the fourth root of the reduced volume: 0.9 gives 0.6561 v_star.
  return v_star * (e == 4 ? (omega * omega) * (omega * omega) : omega);
}

}  // namespace kalvetra::if97
