// The table of libraries. Every host-level test runs over it.
#include <algorithm>
#include <cmath>

#include "host/host.hpp"

namespace kalvetra::test {
namespace {

/// bar at t (°C) between regions 2 and 3. IAPWS-IF97, Eq. 5.
double if97_b23(double t) {
  const double kelvin = t + kelvin_offset;
  return 10 * (348.05185628969 + (0.0010192970039326 * kelvin - 1.1671859879975) * kelvin);
}

library_row kvif97() {
  return {
      .name = "kvif97",
      .texts = {"Kalvetra V4.0.1 (IAPWS-IF97)", "4.0.1", "Fri Dec 27 13:14:42 2013"},
      .constants = {18.0153, 373.946, 220.64, 0.00310559, 322, 0.229437, 0.01, 0.00611657},
      .has_reference_constants = true,
      .has_config = true,
      .has_side_markers = true,
      .never_answered = {},
      .min_t = 0,
      .max_t = 2000,
      .min_p = 1e-9,
      .max_p = [](double t) { return t <= 800 ? 1000.0 : 100.0; },
      .serves = [](route way, point at, double /*x*/) { return way != HS || at.p >= 0.01; },
      .inner_boundary = [](double u) -> point {
        if (u < 0.25) return {350, 165.3 + 4 * u * 834};
        if (u < 0.5) return {800, 400 * (u - 0.25) + 1e-3 * (0.5 - u)};
        const double t = 350 + 480 * (u - 0.5);
        return {t, if97_b23(t)};
      },
      .near_step =
          [](point at) {
            return (std::abs(at.t - 350) < 0.1 && at.p > 165) ||
                   (std::abs(at.t - 800) < 0.1 && at.p <= 100) ||
                   (at.t > 350 && at.t < 591 && std::abs(at.p / if97_b23(at.t) - 1) < 2e-3);
          },
      // The searches stop at 1e-8. Mixtures weigh the metastable vapour but are found with the
      // vapour of region 2; the regions step by up to 0.05 % in v.
      .tolerance = {.single_phase = 1e-6, .mixture = 5e-4, .critical = 1e-6, .step = 1e-3},
  };
}

library_row kvsf95() {
  return {
      .name = "kvsf95",
      .texts = {"Kalvetra V4.0.0 (IAPWS-95)", "4.0.0", "Fri Aug  2 15:44:03 2013"},
      .constants = {18.0153, 373.946, 220.64, 0.00310559, 322, 0.229441, 0.01, 0.00611657},
      .has_reference_constants = true,
      .has_config = true,
      .has_side_markers = true,
      .never_answered = {},
      .has_supersaturated_vapour = true,
      .min_t = -18,
      .max_t = 4726.85,
      .min_p = 1e-6,
      .max_p = [](double) { return 100000.0; },
      .serves =
          [](route way, point at, double /*x*/) {
            if (way < PV) return true;
            // A simple bound from above on the ice line, where the searches on an isobar end.
            const double ice = at.p < 6000 ? 0.01 : std::min(at.p / 200, 341.0);
            return at.t >= ice - (way == PV ? 0 : 20) && (way != HS || at.p >= 0.01);
          },
      // The searches take a residual of 1e-11 for rounding, which where s turns is 1e-9 of p.
      .tolerance = {.single_phase = 1e-8, .mixture = 1e-8, .critical = 1e-8, .step = 0},
  };
}

/// bar at t (°C) between sub-regions 2 and 3: the L-function of IFC-67.
double ifc67_boundary(double t) {
  const double theta = (t + kelvin_offset) / 647.3;
  return 221.2 * (15.74373327 + (19.31380707 * theta - 34.17061978) * theta);
}

/// bar at t (°C) on the saturation line: the K-function of IFC-67.
double ifc67_saturation(double t) {
  const double theta = (t + kelvin_offset) / 647.3, d = 1 - theta;
  const double sum =
      d * (-7.691234564 +
           d * (-26.08023696 + d * (-168.1706546 + d * (64.23285504 - d * 118.9646225))));
  return 221.2 *
         std::exp(sum / theta / (1 + d * (4.16711732 + d * 20.9750676)) - d / (1e9 * d * d + 6));
}

library_row kvif67() {
  return {
      .name = "kvif67",
      .texts = {"Kalvetra V4.0.0 (IFC-67)", "4.0.0", "Fri Dec 27 15:19:56 2013"},
      .constants = {18.01534, 374.15, 221.2, 0.00317, 315.457, 0.234753, 0.01, 0.00611244},
      .has_reference_constants = false,
      .has_config = false,
      .has_side_markers = false,
      .never_answered = {CV, W, ALPHA, KAPPA, DPDT, DVDT, DVDP, IJT, JT},
      .has_liquid_gamma = false,
      .gas_constant = 0.461453,
      .min_t = (25 - 32) / 1.8,
      .max_t = (1600 - 32) / 1.8,
      .min_p = 1e-9,
      .max_p = [](double) { return 1103.161166906938; },
      .serves =
          [](route way, point at, double x) {
            if (x >= 0) return true;
            if (way == HS && at.t < 374.15 && at.p > ifc67_saturation(at.t)) return false;
            if (way < PV && at.p < 0.0069) return false;  // searches for p begin at 0.1 psia
            // The ranges of h and s as inputs leave out the coldest liquid and the thinnest vapour.
            if ((way == PS || way == HS) && at.p < 0.003) return false;
            return at.t > 1 || (way != TH && way != PH && way != PS);
          },
      .inner_boundary = [](double u) -> point {
        if (u < 0.4) return {350, 165.4 + u * 2340};
        const double t = 350 + (u - 0.4) * 427;
        return {t, ifc67_boundary(t)};
      },
      .near_step =
          [](point at) {
            return (std::abs(at.t - 350) < 0.6 && at.p > 160) ||
                   (at.t > 350 && std::abs(at.p / ifc67_boundary(at.t) - 1) < 2e-3);
          },
      // The searches from h and s end with a step from up to 0.8 Btu/lbm away. The sub-regions step
      // by up to 0.15 % in v, and at 350 °C that leaves the pressure of a mixture open by 0.7 %.
      .tolerance = {.single_phase = 1e-5, .mixture = 1e-5, .critical = 1e-5, .step = 8e-3},
  };
}

library_row kvnb84() {
  return {
      .name = "kvnb84",
      .texts = {"Kalvetra V4.0.0 (NBS/NRC-84)", "4.0.0", "Fri Dec 27 14:29:54 2013"},
      .constants = {18.01528, 373.976, 220.549, 1 / 321.89, 321.89, 0.22941, 0.01, 0.0061173},
      .has_reference_constants = false,
      .has_config = true,
      .has_side_markers = false,
      .never_answered = {},
      .min_t = -13.15,
      .max_t = 2226.85,
      .min_p = 1e-9,
      .max_p = [](double) { return 30000.0; },
      .serves = [](route way, point /*at*/, double /*x*/) { return way != HS; },
      // The temperatures at which a term of the equation begins or ends.
      .inner_boundary = [](double u) -> point {
        return u < 0.5 ? point{348.2292, 16 + 800 * u} : point{406.4835, 800 * (u - 0.48)};
      },
      .has_twin =
          [](route way, point at) {
            // The power law's dome is wider than the equation's, and covers some single phases.
            const double below_tc = 373.976 - at.t, above_line = at.p - 220.549 + 2.63 * below_tc;
            if (below_tc > 0 && below_tc < 0.83 && std::abs(above_line) < 0.08) return true;
            // Extrapolated to where water is ice, or nearly, the equation folds back on itself.
            if (way == TS) return at.t < 250 && at.p > 3000;
            if (way == PV) return at.t < 175 && at.p > 3000;
            return way > PV && at.t < 50 && at.p > 7000;
          },
      // Every search is taken to rounding. But an s within 1e-9 of the saturated liquid's counts as
      // that, and at 10 °C it takes 1e-4 bar to change s by so much.
      .tolerance = {.single_phase = 2e-7, .mixture = 1e-8, .critical = 1e-8, .step = 1e-8},
  };
}

}  // namespace

const std::vector<library_row>& libraries() {
  static const std::vector<library_row> rows{
      kvif97(),
      kvsf95(),
      kvif67(),
      kvnb84(),
  };
  return rows;
}

}  // namespace kalvetra::test
