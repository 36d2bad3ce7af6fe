/*
 * Estimates a temperature from pressure and enthalpy or entropy in closed form, without iterating.
 * Each public T function passes its region's function through kvt::remembered. In regions 2 and 3
 * that function first picks a sub-region, and then, as in region 1, the inputs are scaled and
 * shifted and a coefficient table is summed over them. The caller has to know the region.
 */
#include "if97/backward.hpp"

#include <cmath>

#include "if97/coefficients/backward_ph.hpp"
#include "if97/coefficients/backward_ps.hpp"
#include "if97/term_sum.hpp"
#include "kvt/memory.hpp"
#include "kvt/polynomial.hpp"

namespace kalvetra::if97 {
namespace {

constexpr double subregion_2a_max_pressure = 4;
constexpr double subregion_2b_min_entropy = 5.85;
constexpr double critical_entropy = 4.41202148223476;
// The sums of region 3 are dimensionless and are multiplied by these, in K; those of regions 1 and
// 2 are returned as the temperature itself.
constexpr double t_star_3a = 760, t_star_3b = 860;

/// a' = s_a a/a* + o_a, b' = s_b b/b* + o_b
struct backward_scale {
  double a_star = 1, b_star = 1, s_a = 1, o_a = 0, s_b = 1, o_b = 0;
};

template <const auto& Terms>
double backward_sum(double a, double b, const backward_scale& scale) {
  return table_sum<Terms>(a * scale.s_a / scale.a_star + scale.o_a,
                          b * scale.s_b / scale.b_star + scale.o_b);
}

/// The exponents of Eq. 25 are quarters, so they are whole ones of the fourth root of p.
constexpr auto t2a_ps_in_quarters = [] {
  std::array<backward_term, t2a_ps_terms.size()> terms{};
  std::ranges::transform(t2a_ps_terms, terms.begin(), [](const fractional_term& term) {
    // A multiple of a quarter times 4 is exact in a double, so the cast cuts nothing off: I = -1.5
    // becomes -6.
    return backward_term{static_cast<int>(4 * term.I), term.J, term.n};
  });
  return terms;
}();

double backward_sum_fractional(double p, double s) {
  return backward_sum<t2a_ps_in_quarters>(std::sqrt(std::sqrt(p)), s, {.b_star = 2, .o_b = -2});
}

// Eq. 11.
double region1_ph(double p, double h) {
  return backward_sum<t1_ph_terms>(p, h, {.b_star = 2500, .o_b = 1});
}

// Eq. 13.
double region1_ps(double p, double s) { return backward_sum<t1_ps_terms>(p, s, {.o_b = 2}); }

// Eqs. 22 to 24.
double region2_ph(double p, double h) {
  if (p <= subregion_2a_max_pressure) {
    return backward_sum<t2a_ph_terms>(p, h, {.b_star = 2000, .o_b = -2.1});
  }
  // From 4 MPa up to about 4.526 MPa h2bc is NaN, and the state has to fall through to 2b. Testing
  // for 2b with h >= h2bc(p) instead would send it to 2c.
  if (h < h2bc(p)) {  // false where that boundary does not exist
    return backward_sum<t2c_ph_terms>(p, h, {.b_star = 2000, .o_a = 25, .o_b = -1.8});
  }
  return backward_sum<t2b_ph_terms>(p, h, {.b_star = 2000, .o_a = -2, .o_b = -2.6});
}

// Eqs. 25 to 27.
double region2_ps(double p, double s) {
  if (p <= subregion_2a_max_pressure) return backward_sum_fractional(p, s);
  if (s >= subregion_2b_min_entropy) {
    return backward_sum<t2b_ps_terms>(p, s, {.b_star = 0.7853, .s_b = -1, .o_b = 10});
  }
  // The entropy enters with a minus sign: b' = 2 - s/2.9251 is about 0 at the 2b boundary of 5.85
  // and grows as s falls.
  return backward_sum<t2c_ps_terms>(p, s, {.b_star = 2.9251, .s_b = -1, .o_b = 2});
}

double region3_ph(double p, double h) {
  constexpr backward_scale scale_3a{.a_star = 100, .b_star = 2300, .o_a = 0.24, .o_b = -0.615};
  constexpr backward_scale scale_3b{.a_star = 100, .b_star = 2800, .o_a = 0.298, .o_b = -0.72};
  // A state on the boundary belongs to 3a. At 25 MPa h3ab is about 2095.9, so h = 2000 takes 3a,
  // with a' = 0.25 + 0.24 = 0.49 and b' = 2000/2300 - 0.615, about 0.255.
  return h <= h3ab(p) ? t_star_3a * backward_sum<t3a_ph_terms>(p, h, scale_3a)
                      : t_star_3b * backward_sum<t3b_ph_terms>(p, h, scale_3b);
}

double region3_ps(double p, double s) {
  constexpr backward_scale scale_3a{.a_star = 100, .b_star = 4.4, .o_a = 0.24, .o_b = -0.703};
  constexpr backward_scale scale_3b{.a_star = 100, .b_star = 5.3, .o_a = 0.76, .o_b = -0.818};
  return s <= critical_entropy ? t_star_3a * backward_sum<t3a_ps_terms>(p, s, scale_3a)
                               : t_star_3b * backward_sum<t3b_ps_terms>(p, s, scale_3b);
}

}  // namespace

double t1_ph(double p, double h) { return kvt::remembered<region1_ph>(p, h); }
double t2_ph(double p, double h) { return kvt::remembered<region2_ph>(p, h); }
double t3_ph(double p, double h) { return kvt::remembered<region3_ph>(p, h); }
double t1_ps(double p, double s) { return kvt::remembered<region1_ps>(p, s); }
double t2_ps(double p, double s) { return kvt::remembered<region2_ps>(p, s); }
double t3_ps(double p, double s) { return kvt::remembered<region3_ps>(p, s); }

double h2bc(double p) {
  constexpr double n3 = 0.00012809002730136, n4 = 2652.6571908428,
                   n5 = 4.5257578905948;  // Table 19
  // The upper root of p = n5 + n3 (h - n4)², so the curve starts at h = n4 where p = n5. At 10 MPa
  // the square root is about 206.7 and h about 2859.4.
  return n4 + std::sqrt((p - n5) / n3);
}

double h3ab(double p) {
  return kvt::polynomial(
      std::array{2014.64004206875, 3.74696550136983, -0.0219921901054187, 8.7513168600995e-05}, p);
}

}  // namespace kalvetra::if97
