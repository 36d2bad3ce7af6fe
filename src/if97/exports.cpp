// kvif97: what IAPWS-IF97 supplies to the frame.
//
// Each state function keeps a state object of its own from call to call, so that a further property
// of the same state finds its sums computed.
#include "common/config.hpp"
#include "common/dispatch.hpp"
#include "common/formulation.hpp"
#include "common/iapws_constants.hpp"
#include "if97/steam97.hpp"

namespace kalvetra::formulation {

using namespace if97;

answer at_tsat(double T, double x, property_code property) {
  static constinit steam97 state;
  state.at_tsat(T, x);
  return property_value(state, property);
}

answer at_psat(double p, double x, property_code property) {
  static constinit steam97 state;
  state.at_psat(p, x);
  return property_value(state, property);
}

answer at_pair(input_pair pair, double a, double b, property_code property) {
  static constinit steam97 state;
  set_from_pair(pair, a, b, state);
  return property_value(state, property);
}

const unit_set& factors(unit_system units) { return unit_factors(units); }

const water_constants& constants() {
  static constexpr water_constants water = constants_with(molar_mass, gas_constant);
  return water;
}

const library_texts texts{"Kalvetra V4.0.1 (IAPWS-IF97)", "4.0.1", "Fri Dec 27 13:14:42 2013"};

}  // namespace kalvetra::formulation

int kalvetra_configA(int mode, int key, int* value) { return kalvetra::config(mode, key, value); }
