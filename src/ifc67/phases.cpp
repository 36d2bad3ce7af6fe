/*
 * Picks the sub-region for a liquid, vapour or saturated state and evaluates v, h, s or cp there.
 * Each public routine hands a helper its tag and a row of equations; the helper compares T with
 * 662 °F and, for vapour, p with the boundary P23T. The equations of sub-region 3 take v instead
 * of p, so VPT3 has to run before them.
 */
#include "ifc67/phases.hpp"

#include "ifc67/memo.hpp"
#include "ifc67/saturation.hpp"
#include "ifc67/subregions.hpp"
#include "ifc67/volume3.hpp"

namespace kalvetra::ifc67 {
namespace {

/// One property, by its routine in each sub-region.
struct equations {
  double (*in_1)(double p, double T);
  double (*in_2)(double p, double T);
  double (*in_3)(double v, double T);
};

// In sub-region 3 the volume is already the answer once VPT3 has run, so this entry hands it back
// and ignores T.
constexpr equations v_by{VPT1, VPT2, [](double v, double) { return v; }};
constexpr equations h_by{HPT1, HPT2, HVT3};
constexpr equations s_by{SPT1, SPT2, SVT3};
constexpr equations cp_by{CPPT1, CPPT2, CPVT3};

// The memo key holds the tag but not the equations, so each property needs its own tag. Exactly
// 662 °F still belongs to sub-region 1.
double liquid(routine_tag tag, const equations& by, double p, double T) {
  return memoised(memo_level::phase, tag, p, T, [&] {
    return T > subregion3_temperature ? by.in_3(VPT3(volume_kind::liquid, p, T), T) : by.in_1(p, T);
  });
}

double vapour(routine_tag tag, const equations& by, double p, double T) {
  // Sub-region 3 lies above the pressure P23T, a parabola that means nothing far below 662 °F. It
  // reaches 16000 psia at 1124.454 °F, but the routines of sub-region 3 end at 1124.45 °F. The
  // sliver between the two goes to sub-region 2.
  constexpr interval boundary_temperatures{subregion3_temperature - 200,
                                           subregion3_highest_temperature};
  return memoised(memo_level::phase, tag, p, T, [&] {
    // The temperature test comes first, so P23T is not evaluated where it means nothing: 300 °F is
    // under the lower end of 462 °F and goes straight to sub-region 2. A pressure equal to P23T
    // goes there too.
    return boundary_temperatures.contains(T) && p > P23T(T)
               ? by.in_3(VPT3(volume_kind::vapour, p, T), T)
               : by.in_2(p, T);
  });
}

// Expects (p, T) on the saturation line, as both callers arrange, so T alone settles the
// sub-region and P23T is not needed.
double saturated(const equations& by, side phase, double p, double T) {
  const bool is_liquid = phase == side::liquid;
  if (T <= subregion3_temperature) return is_liquid ? by.in_1(p, T) : by.in_2(p, T);
  const auto kind = is_liquid ? volume_kind::saturated_liquid : volume_kind::saturated_vapour;
  return by.in_3(VPT3(kind, p, T), T);
}

// The key has 0 for the absent second input and leaves out the phase, so the F and G routines must
// not share a tag.
double saturated_at_t(routine_tag tag, const equations& by, side phase, double T) {
  return memoised(memo_level::phase, tag, T, 0, [&] { return saturated(by, phase, PSATT(T), T); });
}

// TSATP returns exactly 662 °F when it lands within 1e-11 of it, so rounding cannot push that
// state into sub-region 3.
double saturated_at_p(routine_tag tag, const equations& by, side phase, double p) {
  return memoised(memo_level::phase, tag, p, 0, [&] { return saturated(by, phase, p, TSATP(p)); });
}

}  // namespace

double VPTL(double p, double T) { return liquid("VPTL", v_by, p, T); }
double HPTL(double p, double T) { return liquid("HPTL", h_by, p, T); }
double SPTL(double p, double T) { return liquid("SPTL", s_by, p, T); }
double CPPTL(double p, double T) {
  // On the boundary itself cp, unlike v, h and s, is that of sub-region 3.
  if (T == subregion3_temperature) return CPVT3(VPT3(volume_kind::liquid, p, T), T);
  return liquid("CPPTL", cp_by, p, T);
}

double VPTD(double p, double T) { return vapour("VPTD", v_by, p, T); }
double HPTD(double p, double T) { return vapour("HPTD", h_by, p, T); }
double SPTD(double p, double T) { return vapour("SPTD", s_by, p, T); }
double CPPTD(double p, double T) { return vapour("CPPTD", cp_by, p, T); }

double VFT(double T) { return saturated_at_t("VFT", v_by, side::liquid, T); }
double VGT(double T) { return saturated_at_t("VGT", v_by, side::vapour, T); }
double HFT(double T) { return saturated_at_t("HFT", h_by, side::liquid, T); }
double HGT(double T) { return saturated_at_t("HGT", h_by, side::vapour, T); }
double SFT(double T) { return saturated_at_t("SFT", s_by, side::liquid, T); }
double SGT(double T) { return saturated_at_t("SGT", s_by, side::vapour, T); }

double VFP(double p) { return saturated_at_p("VFP", v_by, side::liquid, p); }
double VGP(double p) { return saturated_at_p("VGP", v_by, side::vapour, p); }
double HFP(double p) { return saturated_at_p("HFP", h_by, side::liquid, p); }
double HGP(double p) { return saturated_at_p("HGP", h_by, side::vapour, p); }
double SFP(double p) { return saturated_at_p("SFP", s_by, side::liquid, p); }
double SGP(double p) { return saturated_at_p("SGP", s_by, side::vapour, p); }

}  // namespace kalvetra::ifc67
