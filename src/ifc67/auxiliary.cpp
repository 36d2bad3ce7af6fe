#include "ifc67/auxiliary.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "ifc67/backward.hpp"
#include "ifc67/phases.hpp"
#include "ifc67/saturation.hpp"
#include "kvt/polynomial.hpp"
#include "transport/dielectric.hpp"
#include "transport/surface_tension.hpp"
#include "transport/transport85.hpp"

namespace kalvetra::ifc67 {
namespace {

// The correlations are published in SI units.
double kelvin(double T) { return rankine(T) / 1.8; }
double si_density(side phase, double p, double T) {
  return 16.018463373960138 / volume(phase, p, T);
}

/// The IAPS equation of 1985 for industrial use: W/(m·K) at T (K) and rho (kg/m³).
double industrial_conductivity(double T, double rho) {
  constexpr std::array a{0.0102811, 0.0299621, 0.0156146, -0.00422464};
  constexpr double b0 = -0.39707, b1 = 0.400302, b2 = 1.06, B1 = -0.171587, B2 = 2.39219;
  constexpr double d1 = 0.0701309, d2 = 0.011852, d3 = 0.00169937, d4 = -1.02;
  constexpr double C1 = 0.642857, C2 = -4.11717, C3 = -6.17937;
  constexpr double C4 = 0.00308976, C5 = 0.0822994, C6 = 10.0932;
  constexpr double lowest_exponent = -690;
  using std::exp, std::pow;

  const double Tr = T / 647.3, rhor = rho / 317.7;
  const double dilute = std::sqrt(Tr) * kvt::polynomial(a, Tr);
  const double dense = b0 + b1 * rhor + b2 * exp(B1 * (rhor + B2) * (rhor + B2));

  const double dT = std::abs(Tr - 1) + C4;
  const double Q = 2 + C5 / pow(dT, 0.6);
  const double S = Tr >= 1 ? 1 / dT : C6 / pow(dT, 0.6);
  const double critical =
      (d1 / pow(Tr, 10) + d2) * pow(rhor, 1.8) * exp(C1 * (1 - pow(rhor, 2.8))) +
      d3 * S * pow(rhor, Q) * exp(Q / (1 + Q) * (1 - pow(rhor, 1 + Q))) +
      d4 * exp(std::max(C2 * pow(Tr, 1.5) + C3 / pow(rhor, 5), lowest_exponent));
  return dilute + dense + critical;
}

/// cp by a five-point difference of h over ±4 °F, if the side has those four enthalpies. Its
/// routines go on beyond the saturation line as far as the phase is mechanically stable.
std::optional<double> differenced_heat_capacity(side phase, double p, double T) {
  const auto h = [=](double offset) { return enthalpy(phase, p, T + offset); };
  try {
    // Above the critical temperature the liquid's routines answer for the vapour too.
    if (phase == side::liquid && VPTL(p, T + 4) > critical_volume) return std::nullopt;
    return ((h(2) - h(-2)) * 0.6666666 + (h(-4) - h(4)) * 0.08333333) / 2;
  } catch (status_code) {
    return std::nullopt;
  }
}

/// Whether `value` of the property is below what the liquid side has at its hot end.
bool is_liquid_value(double (*property)(double p, double T), double p, double value) {
  return p >= lowest_saturation_pressure &&
         value < property(p, temperatures_of(side::liquid, p).high);
}

bool is_wet_value(double (*saturated_vapour)(double p), double p, double value) {
  return p >= lowest_saturation_pressure && p < critical_pressure && value < saturated_vapour(p);
}

/// The exponent of p v^γ = const over a compression by 5 % from (p, v) at the entropy s. Nothing if
/// that ends on the liquid side.
std::optional<double> exponent_from(double p, double v, double s,
                                    double (*volume_at)(double p, double s)) {
  const double p2 = p + double{0.05f} * p;
  pressure_range.require(p2);
  if (is_liquid_value(SPTL, p2, s)) return std::nullopt;
  return std::log(p / p2) / std::log(volume_at(p2, s) / v);
}

/// By the backward routines. They reach a mixture from the vapour, and miss by a few thousandths of
/// the vapour's volume. In a very wet mixture that is more than the compression does.
std::optional<double> customary_exponent(double p, double h) {
  const double s = SPH(p, h);
  return exponent_from(p, VPH(p, h), s, VPS);
}

double volume_by_lever_rule(double p, double s) {
  if (!is_wet_value(SGP, p, s)) return VPS(p, s);
  return std::lerp(VFP(p), VGP(p), (s - SFP(p)) / (SGP(p) - SFP(p)));
}

/// Of a mixture, however wet.
std::optional<double> exponent_by_lever_rule(double p, double h) {
  const double x = (h - HFP(p)) / (HGP(p) - HFP(p));
  return exponent_from(p, std::lerp(VFP(p), VGP(p), x), std::lerp(SFP(p), SGP(p), x),
                       volume_by_lever_rule);
}

/// The customary exponent, as long as it is within 1 % of that by the lever rule.
std::optional<double> mixture_exponent(double p, double h) {
  const std::optional<double> sound = exponent_by_lever_rule(p, h);
  if (!sound) return std::nullopt;
  const std::optional<double> customary = customary_exponent(p, h);
  return customary && std::abs(*customary - *sound) <= 0.01 * *sound ? customary : sound;
}

}  // namespace

double GAMMA(double p, double h) {
  if (is_liquid_value(HPTL, p, h)) throw status_code::not_applicable;
  const auto exponent = is_wet_value(HGP, p, h) ? mixture_exponent(p, h) : customary_exponent(p, h);
  if (!exponent) throw status_code::not_applicable;
  return *exponent;
}

double surface_tension(double T) {
  constexpr double vanishes_at = 1164.87;  // °R: 647.15 K
  if (rankine(T) > vanishes_at + 1e-6) throw status_code::out_of_range;
  return lbf_per_ft_in_n_per_m * transport::surface_tension(rankine(T) / vanishes_at);
}

double EPSPT(side phase, double p, double T) {
  return transport::dielectric_uematsu_franck(kelvin(T), si_density(phase, p, T));
}

double CONDV(side phase, double p, double T) {
  constexpr double per_w_per_m_k = 0.5777893165429981;
  pressure_range.require(p);
  temperature_range.require(T);
  return per_w_per_m_k * industrial_conductivity(kelvin(T), si_density(phase, p, T));
}

// IAPS 1985, on the temperature scale of its day and without the critical factor.
double VISCOS(side phase, double p, double T) {
  constexpr double reference_temperature = 647.27;                        // K
  constexpr double reference_viscosity = 6.719689751395067e-07 * 55.071;  // 55.071 µPa·s
  return reference_viscosity *
         transport::viscosity85_base(kelvin(T) / reference_temperature,
                                     si_density(phase, p, T) / transport::reference_density);
}

double PRANDL(side phase, double p, double T) {
  constexpr double seconds_per_hour = 3600;
  // The difference keeps within the temperatures of sub-regions 1 and 2.
  const double coldest = temperature_range.low + (phase == side::liquid ? 4 : 0);
  interval{coldest, temperature_range.high - 4}.require(T);
  const double per_cp = VISCOS(phase, p, T) * seconds_per_hour / CONDV(phase, p, T);
  const std::optional<double> cp = differenced_heat_capacity(phase, p, T);
  return (cp ? *cp : heat_capacity(phase, p, T)) * per_cp;
}

}  // namespace kalvetra::ifc67
