// p and T from (h, s).
//
// As dh = T ds + v dp, s falls with p at constant h and h rises with p at constant s: there is one
// root, and the slope at any point is known.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "ifc67/backward.hpp"
#include "ifc67/memo.hpp"
#include "ifc67/phases.hpp"
#include "ifc67/saturation.hpp"
#include "ifc67/search.hpp"
#include "kvt/polynomial.hpp"

namespace kalvetra::ifc67 {
namespace {

using kvt::polynomial;

// ---- The vapour ----

/// The vapour of enthalpy h at p. Beyond the ends of the vapour side its entropy is continued by
/// ds = dh/T, so that a search can pass through there and still be led the right way.
struct isenthalp_point {
  isenthalp_point(double pressure, double h)
      : p(pressure),
        T(nearest_vapour_temperature(p, h)),
        s(SPTD(p, T) + (h - HPTD(p, T)) / rankine(T)) {}

  /// -d(ln p)/ds
  double true_gain() const { return rankine(T) / (J * p * VPTD(p, T)); }

  double p, T, s;
};

/// Steps of gain × residual in ln p, with a fitted gain: a little longer while the residual keeps
/// its sign, a little shorter when it changes.
std::optional<double> vapour_pressure_by_steps(double h, double s, interval pressures) {
  constexpr int max_steps = 60;
  const bool dense = h < 1200 && s < 1.6;
  const double gain = (dense ? 31 : 21) * (6000 / (s + 4) / (h + 950));
  double p = pressures.high;
  if (!dense) {
    constexpr std::array above{-15.789006, 0.044537925, -4.7685218e-5, 2.1794554e-8,
                               -3.0128279e-12};
    constexpr std::array below{1.0, -0.0018413685, 9.7990702e-7};
    p = pressures.clamp(std::exp(polynomial(above, h) / polynomial(below, h) + (1.9 - s) * gain));
  }

  double last = 0;
  for (int n = 1; n <= max_steps; ++n) {
    const isenthalp_point here(p, h);
    double F = here.s - s;
    if (std::abs(F) <= entropy_tolerance) {
      return pressures.clamp(p * std::exp(here.true_gain() * F));
    }
    if (kvt::same_sign(last, F)) F *= n == 2 ? 1.05 * 1.1 : 1.05;
    if (kvt::opposite_sign(last, F)) F *= 0.9;
    last = F;

    const double next = p * std::exp(gain * F);
    p = next > pressures.high ? p + 0.95 * (pressures.high - p) : std::max(next, pressures.low);
  }
  return std::nullopt;
}

double vapour_pressure(double h, double s) {
  // Even at 25 °F the entropy is beyond its range here.
  constexpr double lowest_pressure = 1e-5;
  // Below the critical pressure a vapour has more than the critical enthalpy.
  const interval pressures{h < HGT(critical_temperature) ? critical_pressure : lowest_pressure,
                           pressure_range.high};
  if (const auto p = vapour_pressure_by_steps(h, s, pressures)) return *p;

  const auto pressure = [&](double ln_p) { return pressures.clamp(std::exp(ln_p)); };
  const auto root = root_of([&](double ln_p) { return isenthalp_point(pressure(ln_p), h).s - s; },
                            std::log(pressures.low), std::log(pressures.high), entropy_resolution);
  if (!root) throw status_code::out_of_range;
  return pressure(root->x);
}

// ---- The mixture ----

/// The mixture of entropy s at the saturation temperature T, by the lever rule.
struct isentrope_point {
  isentrope_point(double T, double s) {
    const double vf = VFT(T), hf = HFT(T), sf = SFT(T);
    const double vg = VGT(T), hg = HGT(T), sg = SGT(T);
    const bool one_phase = sg <= sf;  // at the critical point, where dh = T ds stands in
    x = one_phase ? 0 : (s - sf) / (sg - sf);
    v = vf + x * (vg - vf);
    h = hf + (one_phase ? rankine(T) * (s - sf) : x * (hg - hf));
  }

  double x, v, h;
};

/// The temperature at which the isentrope leaves the two-phase region, if it passes through it.
std::optional<double> wet_limit(double s) {
  const auto line = s < SFT(critical_temperature) ? SFT : SGT;
  const auto root = root_of([=](double T) { return line(T) - s; }, triple_temperature,
                            critical_temperature, entropy_resolution / 10);
  if (!root) return std::nullopt;
  // This near the critical point the dew line wavers, and an isentrope may cross it again.
  constexpr double wavering = 1e-3;
  return line == SGT && root->x > critical_temperature - wavering ? critical_temperature : root->x;
}

/// A temperature at which the mixture of entropy s has at least the enthalpy h, if there is one.
///
/// That enthalpy rises with T up to `limit`, the wet_limit, except below 55 °F. There the liquid
/// and the vapour differ enough in their Gibbs energies for it to peak just before the bubble line.
std::optional<double> warm_enough(double h, double s, double limit) {
  constexpr double peak_height = 1e-6, peak_width = 0.1;  // Btu/lbm, °F: thrice the largest
  kvt::function_of excess([=](double T) { return isentrope_point(T, s).h - h; });
  const double at_limit = excess(limit);
  if (at_limit >= -enthalpy_resolution) return limit;
  if (at_limit < -peak_height) return std::nullopt;
  const auto peak = kvt::find_crossing(excess, saturation_line.clamp(limit - peak_width), limit,
                                       at_limit, enthalpy_resolution);
  return peak ? std::optional(peak->x) : std::nullopt;
}

bool is_wet(double h, double s) {
  if (h > highest_wet_enthalpy) return false;

  // A fit of the saturated vapour's enthalpy decides, where it holds and the state is clear of it.
  constexpr interval fitted_entropies{1.15, 2.18};
  constexpr double fit_margin = 2;
  if (fitted_entropies.contains(s)) {
    constexpr std::array above{-2764.6397, 8609.4758, -11059.326, 7504.2872,
                               -2827.2377, 560.93094, -45.863755};
    constexpr std::array below{1.0, -1.3806761, 0.51378357};
    const double superheat = h - (1000 + polynomial(above, s) / polynomial(below, s));
    if (std::abs(superheat) > fit_margin) return superheat < 0;
  }
  const auto limit = wet_limit(s);
  return limit && warm_enough(h, s, *limit);
}

/// A first pressure, from two maps over h*, the enthalpy that the mixture would have at s = 1.5.
std::optional<double> wet_start_pressure(double h, double s) {
  constexpr int max_passes = 16;
  constexpr std::array temperature_map{-163.409, 1.32775, -0.000948775, 4.74595e-7};
  constexpr std::array ln_pressure_map{-49.071297, 0.12819008, -0.00012481385, 6.2486862e-8,
                                       -1.2600857e-11};
  double T = 750;
  for (int pass = 0; pass < max_passes; ++pass) {
    const double h_star = h + T * (1.5 - s);
    const double next = polynomial(temperature_map, h_star);
    if (std::abs(next - T) < 10) {
      return std::min(std::exp(polynomial(ln_pressure_map, h_star)), critical_pressure);
    }
    T = next;
  }
  return std::nullopt;
}

/// Secant steps in ln p on HPSW, which is nearly straight in it. Nothing if they leave the
/// saturation line or do not settle, as next to its two ends.
std::optional<double> wet_pressure_by_steps(double h, double s) {
  constexpr int max_steps = 7;
  constexpr double second_start = 0.95;  // of the first
  constexpr interval pressures{lowest_saturation_pressure, critical_pressure};
  const auto start = wet_start_pressure(h, s);
  if (!start || !pressures.contains(second_start * *start)) return std::nullopt;

  kvt::sample last{*start, HPSW(*start, s)};
  double p = second_start * *start;
  for (int n = 0; n < max_steps; ++n) {
    const kvt::sample now{p, HPSW(p, s)};
    p = last.x * std::pow(now.x / last.x, (h - last.f) / (now.f - last.f));
    if (!pressures.contains(p)) break;
    if (n > 0 && std::abs(h - now.f) < enthalpy_tolerance) return p;
    last = now;
  }
  return std::nullopt;
}

/// HPSW takes both phases to have one Gibbs energy, which IFC-67 gives them only to 0.06 Btu/lbm.
/// One Newton step, with dh = v dp, moves its root to that of the lever rule. Nothing where that
/// step cannot be trusted.
std::optional<double> corrected_to_lever_rule(double p, double h, double s) {
  // Relative. It leaves an error of about its square, as the other searches do.
  constexpr double longest_step = 1e-3;
  // In a wetter mixture v is too small to be the slope; a drier one might step across the dew line.
  constexpr interval inner_qualities{0.01, 0.999};
  // The saturated phases step where sub-region 3 begins.
  static const interval smooth{PSATT(triple_temperature), PSATT(subregion3_temperature)};

  const isentrope_point here(TSATP(p), s);
  const double step = (h - here.h) / (J * p * here.v);
  const double corrected = p * (1 + step);
  const bool trusted = std::abs(step) <= longest_step && inner_qualities.contains(here.x) &&
                       smooth.contains(corrected);
  return trusted ? std::optional(corrected) : std::nullopt;
}

/// Brent's method on the lever rule itself, from the triple point to where the isentrope leaves the
/// two-phase region. Nothing if no mixture has h and s.
std::optional<double> bracketed_wet_temperature(double h, double s) {
  const auto limit = wet_limit(s);
  const auto warm = limit ? warm_enough(h, s, *limit) : std::nullopt;
  if (!warm) return std::nullopt;
  const auto miss = [=](double T) { return isentrope_point(T, s).h - h; };
  if (std::abs(miss(*warm)) <= enthalpy_resolution) return warm;
  auto root = root_of(miss, triple_temperature, *warm, enthalpy_resolution);
  // Of the two roots around a peak, the colder may lie below the triple point.
  if (!root) root = root_of(miss, *warm, *limit, enthalpy_resolution);
  return root ? std::optional(root->x) : std::nullopt;
}

/// The steps are quick and serve the steam of a turbine; the bracket serves every mixture.
double wet_pressure(double h, double s) {
  if (const auto rough = wet_pressure_by_steps(h, s)) {
    if (const auto p = corrected_to_lever_rule(*rough, h, s)) return *p;
  }
  if (const auto T = bracketed_wet_temperature(h, s)) return PSATT(*T);
  throw status_code::out_of_range;
}

}  // namespace

double PHSD(double h, double s) {
  return memoised(memo_level::pressure, "PHSD", h, s, [=] {
    vapour_enthalpies.require(h);
    vapour_entropies.require(s);
    const double p = vapour_pressure(h, s);
    // The root may lie beyond an end of the vapour side. Where sub-region 3 meets the dew line, the
    // step between the sub-regions can put a true vapour there.
    constexpr double step = 0.11;
    const double T = nearest_vapour_temperature(p, h);
    const double allowed = std::abs(T - subregion3_temperature) < 1 ? step : enthalpy_tolerance;
    const bool at_an_end = T == temperatures_of(side::vapour, p).low || T == temperature_range.high;
    if (at_an_end && std::abs(h - HPTD(p, T)) > allowed) throw status_code::out_of_range;
    return p;
  });
}

double THSD(double h, double s) { return nearest_vapour_temperature(PHSD(h, s), h); }

double PHSW(double h, double s) {
  return memoised(memo_level::pressure, "PHSW", h, s, [=] {
    interval{enthalpy_range.low, highest_wet_enthalpy}.require(h);
    entropy_range.require(s);
    return wet_pressure(h, s);
  });
}

double PHS(double h, double s) {
  return memoised(memo_level::hs, "PHS", h, s,
                  [=] { return is_wet(h, s) ? PHSW(h, s) : PHSD(h, s); });
}

// A mixture has the temperature of the vapour side's cold end.
double THS(double h, double s) {
  return is_wet(h, s) ? nearest_vapour_temperature(PHSW(h, s), h) : THSD(h, s);
}

}  // namespace kalvetra::ifc67
