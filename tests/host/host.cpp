/*
 * Turns a query into a call of the loaded library and hands back status and value as one reply.
 * Tables indexed by property and route supply the names and the inputs of each route; with them a
 * failed check prints a readable state, and by() can restate a state through another route. The
 * checking helpers build on ask() and report failures to the running test themselves.
 */
#include "host/host.hpp"

#include <algorithm>
#include <cmath>
#include <iomanip>

namespace kalvetra::test {

const char* name_of(property code) {
  // The order must follow the property enum, since the code is the index; at() throws for a code
  // past the end.
  constexpr std::array<const char*, property_count> names{
      "T",  "P",  "V",  "D",     "Z",     "A",    "S",     "U",    "H",  "G",
      "CV", "CP", "W",  "ALPHA", "KAPPA", "DPDT", "DVDT",  "DVDP", "MU", "KT",
      "ST", "PR", "DC", "IJT",   "JT",    "Q",    "GAMMA", "HV"};
  return names.at(code);
}

std::pair<property, property> inputs_of(route way) {
  // Also indexed by its enum, route. The two saturation routes take the quality Q as their second
  // input.
  constexpr std::array<std::pair<property, property>, route_count> inputs{{{T, P},
                                                                           {T, V},
                                                                           {T, H},
                                                                           {T, S},
                                                                           {T, U},
                                                                           {P, V},
                                                                           {P, H},
                                                                           {P, S},
                                                                           {P, U},
                                                                           {H, S},
                                                                           {T, Q},
                                                                           {P, Q}}};
  return inputs.at(way);
}

std::ostream& operator<<(std::ostream& out, const query& state) {
  const auto [first, second] = inputs_of(state.way);
  // With 17 digits a printed double reads back exactly, so a failing state can be tried again as
  // it was.
  return out << std::setprecision(17) << name_of(first) << " = " << state.a << ", "
             << name_of(second) << " = " << state.b << (state.units == SI ? "" : " (English)");
}

std::ostream& operator<<(std::ostream& out, const reply& result) {
  return out << "status " << result.status << ", value " << std::setprecision(17) << result.value;
}

std::ostream& operator<<(std::ostream& out, const library_row& row) { return out << row.name; }

reply host::ask(const query& state, unsigned code) const {
  const auto& [way, a, b, units] = state;
  double value = untouched;
  // The route number doubles as the library's pair code up to HS. TX and PX have functions of
  // their own, so they must stay last in the enum.
  const int status = way < TX ? xyss(a, b, way, code, units, &value)
                              : (way == TX ? tsat : psat)(a, b, code, units, &value);
  return {status, value};
}

reply host::ask(const query& state, const char* name) const {
  const auto& [way, a, b, units] = state;
  double value = untouched;
  const int status = way < TX ? xyss_str(a, b, way, name, units, &value)
                              : (way == TX ? tsat_str : psat_str)(a, b, name, units, &value);
  return {status, value};
}

double host::get(const query& state, property code) const {
  const auto [status, value] = ask(state, code);
  // EXPECT lets the test go on after a failure; the NaN then equals nothing it is compared with.
  EXPECT_EQ(status, KALVETRA_OK) << name_of(code) << " at " << state;
  return status == KALVETRA_OK ? value : std::nan("");
}

double host::get_constant(unsigned which, unsigned units) const {
  double value = std::nan("");
  EXPECT_EQ(constant(which, units, &value), KALVETRA_OK) << "constant " << which;
  return value;
}

void host::expect_refused(const query& state, const std::vector<property>& codes) const {
  for (unsigned code = 0; code <= GAMMA; ++code) {
    // The loop ends at GAMMA, so HV is left unchecked.
    if (std::ranges::count(codes, code) == 0) {
      get(state, property{code});
    } else {
      // The expected reply holds the untouched value, so a refusal that still wrote a number fails
      // too.
      EXPECT_EQ(ask(state, code), reply{KALVETRA_NOT_APPLICABLE})
          << name_of(property{code}) << " at " << state;
    }
  }
}

query host::by(route way, const query& state) const {
  const auto [first, second] = inputs_of(way);
  // The library itself computes the new inputs, in the units of the state, which makes asking
  // again a round trip.
  return {way, get(state, first), get(state, second), state.units};
}

const std::vector<query>& ordinary_states() {
  static const std::vector<query> states{
      {TP, 25, 1},     {TP, 250, 150},   {TP, 500, 100}, {TP, 400, 350},  {TX, 100, 0},
      {TX, 200, 1},    {TX, 150, 0.4},   {PX, 10, 0},    {PX, 190, 1},    {PX, 180, 0.7},
      {TV, 400, 0.05}, {TH, 300, 2950},  {TS, 120, 1.5}, {TU, 200, 1500}, {PV, 50, 0.06},
      {PH, 160, 900},  {PH, 0.05, 2200}, {PS, 40, 7},    {PU, 250, 2700},
  };
  return states;
}

// The test names come from the operator<< for library_row above, so each row's name must be unique
// and fit for a test name.
INSTANTIATE_TEST_SUITE_P(, EachLibrary, testing::ValuesIn(libraries()),
                         testing::PrintToStringParamName());

}  // namespace kalvetra::test
