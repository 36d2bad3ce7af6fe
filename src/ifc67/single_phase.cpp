/*
 * Works out what a state object was not given. The derived classes supply p and t, and the base
 * evaluates v, h and s from those and the phase. The searches try SteamTP candidates, so they do
 * not call back into the object being solved.
 */
#include "ifc67/single_phase.hpp"

#include "ifc67/backward.hpp"
#include "ifc67/phases.hpp"
#include "ifc67/saturation.hpp"
#include "ifc67/steam_solve.hpp"
#include "ifc67/subregions.hpp"

namespace kalvetra::ifc67 {

double SSSteam::v() { return volume(phase(), p(), t()); }
double SSSteam::h() { return enthalpy(phase(), p(), t()); }
double SSSteam::s() { return entropy(phase(), p(), t()); }

// The one slot solved_ holds either a pressure or a temperature, so a class may use only one of
// the two searches, and with one property.
double SSSteam::solved_pressure(getter property) {
  if (!solved_) solved_ = SteamSolveP(property, first_, second_, phase()).solve();
  return *solved_;
}

double SSSteam::solved_temperature(getter property) {
  if (!solved_) solved_ = SteamSolveT(property, first_, second_, phase()).solve();
  return *solved_;
}

// Outside the two-phase region the equation gives these pressures for no volume but the right one.
bool SteamTV::in_subregion3() {
  if (t() <= subregion3_temperature || !in_subregion3_box(v(), t())) return false;
  const double pressure = PVT3(v(), t());
  // A pressure equal to P23T is left to the search, which matches the vapour routines: they give
  // it to sub-region 2.
  return pressure > P23T(t()) && pressure <= pressure_range.high;
}

double SteamTV::p() { return in_subregion3() ? PVT3(v(), t()) : solved_pressure(&AsmeSteam::v); }
double SteamTV::h() { return in_subregion3() ? HVT3(v(), t()) : SSSteam::h(); }
double SteamTV::s() { return in_subregion3() ? SVT3(v(), t()) : SSSteam::s(); }
double SteamTV::cp() { return in_subregion3() ? CPVT3(v(), t()) : SSSteam::cp(); }

double SteamPH::t() { return is_liquid() ? TPHL(p(), h()) : TPHD(p(), h()); }
double SteamPS::t() { return is_liquid() ? TPSL(p(), s()) : TPSD(p(), s()); }

double SteamHS::t() { return THS(h(), s()); }
double SteamHS::p() { return PHS(h(), s()); }

}  // namespace kalvetra::ifc67
