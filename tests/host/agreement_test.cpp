// The four formulations describe the same water, as closely as their ages allow.
#include "host/host.hpp"
#include "support/matchers.hpp"

namespace kalvetra::test {
namespace {

// Relative differences from IAPWS-95. Before the 1990s the heat capacities of dense and of
// saturated steam were known to no better than 5 to 10 %, and two of the libraries have the older
// equations for the conductivity or the dielectric constant. A 0 marks what the library does not
// have.
constexpr std::array others{"kvif97", "kvif67", "kvnb84"};
const struct {
  std::vector<property> codes;
  std::array<double, others.size()> tolerance;
} agreement[] = {
    {{T, P, V, D, Z, A, S, U, H, G, HV, MU}, {1e-3, 5e-3, 3e-3}},
    {{ST}, {1e-2, 1e-2, 1e-2}},
    {{CP, PR, GAMMA}, {0.02, 0.1, 0.1}},
    {{KT, DC}, {5e-3, 0.07, 0.07}},
    {{CV, W, ALPHA, KAPPA, DPDT, DVDT, DVDP, IJT, JT}, {0.01, 0, 0.1}},
};

TEST(Formulations, AgreeOnEveryPropertyThatTheyShare) {
  const host scientific("kvsf95");
  for (std::size_t i = 0; i < others.size(); ++i) {
    const host other(others[i]);
    for (const auto& [codes, tolerance] : agreement) {
      for (const property code : codes) {
        int compared = 0;
        for (const query& state : ordinary_states()) {
          if (state.way != TP && state.way < TX) continue;  // other inputs magnify the differences
          const reply expected = scientific.ask(state, code), found = other.ask(state, code);
          if (expected.status != KALVETRA_OK || found.status != KALVETRA_OK) continue;
          EXPECT_THAT(found.value, RelativelyNear(expected.value, tolerance[i]))
              << others[i] << ": " << name_of(code) << " at " << state;
          ++compared;
        }
        EXPECT_EQ(compared > 0, tolerance[i] > 0) << others[i] << ": " << name_of(code);
      }
    }
    for (const query& wet : {query{PH, 0.05, 2200}, query{TU, 200, 1500}}) {
      EXPECT_NEAR(other.get(wet, Q), scientific.get(wet, Q), 2e-3) << others[i];
    }
  }
}

}  // namespace
}  // namespace kalvetra::test
