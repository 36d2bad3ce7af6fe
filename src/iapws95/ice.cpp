/*
 * Gives the pressure on the sublimation and melting lines by explicit formulas in T, and the
 * temperature by solving those same formulas with Brent's method. Each formula is scaled by the
 * pressure at one end of its line and reduces to exactly that pressure there, so an inversion can
 * know one end of its bracket without evaluating it. Between them, the joint points set the
 * ranges, the choice of equation and the brackets, so moving one affects several functions at
 * once.
 */
#include "iapws95/ice.hpp"

#include <cmath>
#include <stdexcept>

#include "common/platform/fp_guard.hpp"
#include "kvt/brent_solver.hpp"
#include "kvt/power_cache.hpp"
#include "transport/fixed_points.hpp"

namespace kalvetra::iapws95::ice {
namespace {

using iapws::triple_pressure;
using iapws::triple_temperature;

struct point {
  double T, p;
};

// Where two ices meet the liquid, and where the melting line ends.
constexpr point ih_iii{251.16499999999996, 209.9};  // one step below 251.165, as the triple point
constexpr point iii_v{256.164, 350.1};
constexpr point v_vi{273.31, 632.4};
constexpr point vi_vii{355, 2216};
constexpr point melt_end{715, 20618};

constexpr double subl_min_temperature = 190;
// About 3.2e-8 MPa. subl_temperature needs it both as its lower limit and for the residual at the
// cold end of its bracket.
const double psubl_190 =
    computed_at_load<double>([] { return subl_pressure(subl_min_temperature); });

// With ftol at zero, precision rests on xtol, in T. The pressures run from about 3.2e-8 to 20618
// MPa, too wide a range for one pressure tolerance.
constexpr kvt::brent_budget budget{.ftol = 0, .xtol = 1e-8, .limit = 100};

template <int N>
double power(double x) {
  return kvt::power_cache<0, N>(x).get(N);
}

void check_melting_temperature(double T, const char* routine) {
  // The range is tested in negated form so that a NaN is rejected too.
  if (!(T >= ih_iii.T && T <= melt_end.T)) throw std::domain_error(routine);
}

struct subl_function final : kvt::real_function {
  explicit subl_function(double p) : target(p) {}
  double operator()(const double& T) override { return subl_pressure(T) - target; }

  double target;
};

struct melt_function final : kvt::real_function {
  melt_function(bool high_ices, double p) : high(high_ices), target(p) {}
  double operator()(const double& T) override {
    return (high ? high_melt_pressure(T) : low_melt_pressure(T)).value - target;
  }

  bool high;
  double target;
};

}  // namespace

double subl_pressure(double T) {
  if (!(T >= subl_min_temperature && T <= triple_temperature)) {
    throw std::domain_error("ice::subl_pressure");
  }
  const double theta = T / triple_temperature;
  return triple_pressure * std::exp(34.7078238 * (1 - std::pow(theta, -1.25)) -
                                    13.928169 * (1 - std::pow(theta, -1.5)));
}

double subl_temperature(double p) {
  if (!(p >= psubl_190 && p <= triple_pressure)) throw std::domain_error("ice::subl_temperature");
  subl_function f(p);
  // The pressure rises with T, so the residual is at most zero at the cold end and at least zero
  // at the triple point.
  return kvt::brent_solver(f, budget).solve_with_values(subl_min_temperature, triple_temperature,
                                                        psubl_190 - p, triple_pressure - p);
}

melt_point low_melt_pressure(double T) {
  check_melting_temperature(T, "ice::low_melt_pressure");
  const double theta = T / triple_temperature;
  return {modification::Ih, triple_pressure * (1 - 626000 * (1 - 1 / power<3>(theta)) +
                                               197135 * (1 - std::pow(theta, 21.2)))};
}

melt_point high_melt_pressure(double T) {
  check_melting_temperature(T, "ice::high_melt_pressure");
  // A joint belongs to the colder ice: T = 256.164 gives ice III, not V.
  if (T <= iii_v.T) {
    return {modification::III, ih_iii.p * (1 - 0.295252 * (1 - power<60>(T / ih_iii.T)))};
  }
  if (T <= v_vi.T) {
    return {modification::V, iii_v.p * (1 - 1.18721 * (1 - power<8>(T / iii_v.T)))};
  }
  if (T <= vi_vii.T) {
    return {modification::VI, v_vi.p * (1 - 1.07476 * (1 - std::pow(T / v_vi.T, 4.6)))};
  }
  const double theta = T / vi_vii.T;
  return {modification::VII,
          vi_vii.p * std::exp(1.73683 * (1 - 1 / theta) - 0.0544606 * (1 - power<5>(theta)) +
                              8.06106e-8 * (1 - power<22>(theta)))};
}

melt_point melt_temperature(double p) {
  if (!(p >= triple_pressure && p <= melt_end.p)) throw std::domain_error("ice::melt_temperature");
  // At exactly 209.9 MPa the answer is still ice Ih.
  const bool high = p > ih_iii.p;
  melt_function f(high, p);
  kvt::brent_solver solver(f, budget);

  // Each equation stops just short of the pressure at its far end: that of ice Ih by 0.0015 MPa,
  // that of ice VII by 0.2 MPa. What is left belongs to the end point.
  if (!high) {
    const double excess = f(ih_iii.T);
    if (excess < 0) return {modification::Ih, ih_iii.T};
    // This line falls as T rises, so here the cold end has the positive residual.
    return {modification::Ih,
            solver.solve_with_values(ih_iii.T, triple_temperature, excess, triple_pressure - p)};
  }
  const double excess = f(melt_end.T);
  if (excess < 0) return {modification::VII, melt_end.T};
  const double T = solver.solve_with_values(ih_iii.T, melt_end.T, ih_iii.p - p, excess);
  // Only T tells on which equation the root lies: p = 1000 gives about 300.2 K, between 273.31 and
  // 355, and so ice VI.
  return {high_melt_pressure(T).phase, T};
}

}  // namespace kalvetra::iapws95::ice
