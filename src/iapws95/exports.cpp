// kvsf95: what IAPWS-95 supplies to the frame.
//
// Each call has a state object of its own. A state that is asked again comes from the cache.
#include "common/dispatch.hpp"
#include "common/formulation.hpp"
#include "common/iapws_constants.hpp"
#include "iapws95/steam95.hpp"

namespace kalvetra::formulation {

using namespace iapws95;

answer at_tsat(double T, double x, property_code property) {
  steam95 state;
  state.at_tsat(T, x);
  return property_value(state, property);
}

answer at_psat(double p, double x, property_code property) {
  steam95 state;
  state.at_psat(p, x);
  return property_value(state, property);
}

answer at_pair(input_pair pair, double a, double b, property_code property) {
  steam95 state;
  set_from_pair(pair, a, b, state);
  return property_value(state, property);
}

const unit_set& factors(unit_system units) { return unit_factors(units); }

const water_constants& constants() {
  static constexpr water_constants water = constants_with(molar_mass, gas_constant);
  return water;
}

const library_texts texts{"Kalvetra V4.0.0 (IAPWS-95)", "4.0.0", "Fri Aug  2 15:44:03 2013"};

}  // namespace kalvetra::formulation
