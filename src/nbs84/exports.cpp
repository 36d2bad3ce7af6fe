// kvnb84: what the NBS/NRC-84 formulation supplies to the frame.
#include <optional>

#include "common/formulation.hpp"
#include "common/platform/fp_guard.hpp"
#include "nbs84/derived.hpp"
#include "nbs84/properties.hpp"
#include "nbs84/saturation.hpp"
#include "nbs84/solve_pair.hpp"

namespace kalvetra::formulation {
namespace {

using namespace nbs84;

// The critical constants come from the vapour at critical_tau, where the power law's half-width is
// 0 and both phases have critical_rho. If either saturation line comes back empty, value() throws.
water_constants init_constants() {
  constexpr double triple_temperature = 273.16;
  const saturation triple = sat_at_t(triple_temperature / temperature_unit).value();
  const state_record critical = sat_at_t(critical_tau).value().vapour();
  return {.molar_mass = 18.01528,
          .critical_temperature = critical.t,
          .critical_pressure = critical.p,
          .critical_volume = critical.v(),
          .critical_density = critical.rho,
          .critical_compressibility = compressibility_factor(critical),
          .triple_temperature = triple_temperature,
          .triple_pressure = pressure_unit * triple.p,
          .reference_enthalpy = std::nullopt};
}

const water_constants water = computed_at_load(init_constants);

answer saturated_value(const std::optional<saturation>& line, double x, property_code property) {
  if (!line) return status_code::failed;
  // A pure phase needs only its own record. HV goes on to the mixture even at x = 0 or 1, so that
  // both phases are at hand.
  if ((x == 0 || x == 1) && property != property_code::HV) {
    state_record phase = x == 0 ? line->liquid() : line->vapour();
    phase.x = x;
    return property_value(phase, property);
  }
  state_record vapour = line->vapour(), liquid = line->liquid();
  vapour.x = x;
  // In a mixture each record's x is its own share: x = 0.25 gives the vapour 0.25 and the liquid
  // 0.75. A lone liquid, above, carries 0 instead.
  liquid.x = 1 - x;
  return mixture_value(vapour, liquid, property);
}

}  // namespace

answer at_tsat(double T, double x, property_code property) {
  const double tau = T / temperature_unit;
  if (!is_saturation_input(tau)) return status_code::out_of_range;
  return saturated_value(sat_at_t(tau), x, property);
}

answer at_psat(double p, double x, property_code property) {
  if (!is_saturation_p(p / pressure_unit)) return status_code::out_of_range;
  const std::optional<saturation> line = sat_at_p(p / pressure_unit);
  // Under the power law the liquid's record has a slightly different pressure.
  if (line && property == property_code::P) return p;
  return saturated_value(line, x, property);
}

answer at_pair(input_pair pair, double a, double b, property_code property) {
  state_record r;
  const status_code status = solve_pair(a, b, pair, r);
  if (status != status_code::ok) return status;

  // This relies on the order of input_pair: a is taken as a temperature for the pairs before PV
  // and as a pressure from PV on.
  const bool by_temperature = pair < input_pair::PV;
  // With two phases, only x is used from r; the value is computed afresh on the saturation line at
  // a.
  if (!r.is_single_phase()) return (by_temperature ? at_tsat : at_psat)(a, r.x, property);
  // The input goes back as given, without the rounding of a trip through reduced units.
  if (property == (by_temperature ? property_code::T : property_code::P)) return a;
  return property_value(r, property);
}

const unit_set& factors(unit_system units) { return unit_factors(units); }

const water_constants& constants() { return water; }

const library_texts texts{"Kalvetra V4.0.0 (NBS/NRC-84)", "4.0.0", "Fri Dec 27 14:29:54 2013"};

}  // namespace kalvetra::formulation
