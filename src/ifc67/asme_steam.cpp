/*
 * Derives the further properties of a steam state from its phase indicator, p, t and h, which the
 * subclasses supply. Transport properties and cp go through phase(), which picks the liquid or
 * vapour routines and throws for a mixture. Saturated states blend v, h and s from the two
 * saturation curves.
 */
#include "ifc67/asme_steam.hpp"

#include "ifc67/auxiliary.hpp"
#include "ifc67/phases.hpp"
#include "ifc67/saturation.hpp"

namespace kalvetra::ifc67 {

side AsmeSteam::phase() {
  // Must come first: a mixture is not liquid either, so the next line would call it vapour.
  if (is_two_phase()) not_applicable();
  return is_liquid() ? side::liquid : side::vapour;
}

double AsmeSteam::gamma() { return is_liquid() ? not_applicable() : GAMMA(p(), h()); }

double AsmeSteam::dhv() {
  const double T = t();
  return saturation_line.contains(T) ? HGT(T) - HFT(T) : not_applicable();
}

double AsmeSteam::cp() { return heat_capacity(phase(), p(), t()); }

double AsmeSteam::st() {
  // surface_tension gives lbf/ft; the division undoes its conversion and returns N/m.
  return is_two_phase() ? not_applicable() : surface_tension(t()) / lbf_per_ft_in_n_per_m;
}

double AsmeSteam::mu() { return VISCOS(phase(), p(), t()); }
double AsmeSteam::kt() { return CONDV(phase(), p(), t()); }
double AsmeSteam::pr() { return PRANDL(phase(), p(), t()); }
double AsmeSteam::de() { return EPSPT(phase(), p(), t()); }

// At the critical point every quality is the same state, which counts as vapour.
double SaturatedSteam::gamma() {
  // Bypasses the base class's liquid test, which would throw for quality 0.
  return has_two_phases(t()) ? AsmeSteam::gamma()
                             : GAMMA(critical_pressure, HGP(critical_pressure));
}

double SaturatedSteam::mixed(double (*liquid)(double), double (*vapour)(double)) {
  if (is_liquid()) return liquid(input_);
  if (is_vapour()) return vapour(input_);
  // Quality 0.25 gives a quarter of the vapour value plus three quarters of the liquid's.
  return quality() * vapour(input_) + wetness() * liquid(input_);
}

double SaturatedSteamT::p() { return PSATT(input_); }
double SaturatedSteamT::v() { return mixed(VFT, VGT); }
double SaturatedSteamT::h() { return mixed(HFT, HGT); }
double SaturatedSteamT::s() { return mixed(SFT, SGT); }

double SaturatedSteamP::t() { return TSATP(input_); }
double SaturatedSteamP::v() { return mixed(VFP, VGP); }
double SaturatedSteamP::h() { return mixed(HFP, HGP); }
double SaturatedSteamP::s() { return mixed(SFP, SGP); }

}  // namespace kalvetra::ifc67
