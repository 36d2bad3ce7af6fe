#include "nbs84/properties.hpp"

#include <algorithm>
#include <cmath>

#include "nbs84/derived.hpp"
#include "nbs84/solve_pair.hpp"
#include "nbs84/transport85_nbs.hpp"

namespace kalvetra::nbs84 {
namespace {

using enum property_code;

/// -(v/p) (∂p/∂v)s. Where the guard makes cp and (∂v/∂p)T zero, it would be 0/0.
answer isentropic_exponent(const state_record& r) {
  if (r.dpdrho <= least_dpdrho) return status_code::not_applicable;
  return cp_of(r) / r.cv * (r.rho / r.p) * r.dpdrho;
}

/// The same for a mixture, from an isentropic compression by a thousandth of the pressure.
answer mixture_exponent(double p, double v, double s) {
  const double raised = p + 0.001 * p;
  state_record compressed;
  const status_code status = solve_pair(raised, s, input_pair::PS, compressed);
  if (status != status_code::ok) return status;
  const double shrinkage = std::log(compressed.v() / v);
  if (shrinkage == 0) return status_code::not_applicable;
  return std::log(p / raised) / shrinkage;
}

/// False where the equations would give a number that no matter has.
bool is_meaningful(const state_record& r, property_code property) {
  switch (property) {
    // Just below the critical point, the power law puts the saturated vapour on a falling part of
    // the isotherm.
    case ALPHA:
    case KAPPA:
    case DVDT: return r.dpdrho >= 0;
    // Where water is ice, the extrapolated cv changes sign.
    case CV:
    case CP:
    case W:
    case JT:
    case GAMMA: return r.cv > 0;
    case MU:
    case KT: return transport::covers_pressure(r.p);
    case PR: return r.cv > 0 && transport::covers_pressure(r.p);
    case DC: return dielectric_constant(r.reduced_rho(), r.tau()) >= 1;
    default: return true;
  }
}

// A search may end beyond a limit by search_slack, but the host must be able to give T and p back.
double temperature_of(const state_record& r) { return temperature_range.nearest(r.t); }
double pressure_of(const state_record& r) { return std::min(r.p, highest_pressure); }

}  // namespace

answer property_value(state_record& r, property_code property) {
  if (!is_meaningful(r, property)) return status_code::not_applicable;
  switch (property) {
    case T: return temperature_of(r);
    case P: return pressure_of(r);
    case V: return r.v();
    case D: return r.rho;
    case Z: return compressibility_factor(r);
    case A: return r.a;
    case S: return r.s;
    case U: return r.u();
    case H: return r.h();
    case G: return r.g();
    case CV: return r.cv;
    case CP: return cp_of(r);
    case W: return speed_of_sound(r);
    case ALPHA: return expansion_coefficient(r);
    case KAPPA: return 1 / (r.dpdrho * r.rho);
    case DPDT: return r.dpdt;
    case DVDT: return dvdt_p(r);
    case DVDP: return dvdp_t(r);
    case MU: return store_transport(r).mu;
    case KT: return store_transport(r).lambda;
    case ST: return surface_tension(r);
    case PR: return prandtl(r);
    case DC: return dielectric_constant(r.reduced_rho(), r.tau());
    case IJT: return throttling_coefficient(r);
    case JT: return joule_thomson(r);
    case Q: return r.x;
    case GAMMA: return isentropic_exponent(r);
    case HV: break;
  }
  return status_code::not_applicable;
}

answer mixture_value(const state_record& vapour, const state_record& liquid,
                     property_code property) {
  const auto mixed = [&](double of_vapour, double of_liquid) {
    return vapour.x * of_vapour + liquid.x * of_liquid;
  };
  const double v = mixed(vapour.v(), liquid.v()), s = mixed(vapour.s, liquid.s);
  switch (property) {
    case T: return temperature_of(vapour);
    case P: return vapour.p;
    case V: return v;
    case D: return 1 / v;
    case A: return mixed(vapour.a, liquid.a);
    case S: return s;
    case U: return mixed(vapour.u(), liquid.u());
    case H: return mixed(vapour.h(), liquid.h());
    case G: return mixed(vapour.g(), liquid.g());
    case Q: return vapour.x;
    case GAMMA: return mixture_exponent(vapour.p, v, s);
    case HV: return vapour.h() - liquid.h();
    default: return answer::refused_with_zero();
  }
}

}  // namespace kalvetra::nbs84
