// What only kvif97 does.
#include <cmath>

#include "host/host.hpp"
#include "support/matchers.hpp"

namespace kalvetra::test {
namespace {

class Kvif97 : public testing::Test {
 protected:
  const host library{"kvif97"};
};

TEST_F(Kvif97, GivesKnownValuesInTheCallersUnits) {
  // The two JT rows are one state, as 932 °F is 500 °C and 1450.38 psi is 100 bar: 0.478011 K/bar
  // × 1.8 × 0.0689476 gives about 0.05932 °F/psi. At 1e-200 bar steam is an ideal gas, hence Z =
  // 1.
  const struct {
    query state;
    property code;
    const char* printed;
  } cases[] = {
      {{TP, 26.85, 30}, H, "115.331273"},
      {{TP, 1226.85, 80}, W, "919.708859"},
      {{PX, 1, 0}, T, "99.605919"},
      {{TP, 500, 100}, JT, "0.478011"},
      {{TP, 932, 1450.38, ENGLISH}, JT, "0.0593237"},
      {{TX, 100, 0}, ST, "0.0589179"},
      {{TX, 373.946, 0}, ST, "1.7774e-6"},
      {{TV, 25, 1 / 997.05}, DC, "78.409"},
      {{TP, 25, 1}, MU, "890.08"},
      {{TP, 25, 1}, KT, "0.60719"},
      {{TP, 500, 1e-200}, Z, "1.00000000"},
  };
  for (const auto& [state, code, printed] : cases) {
    EXPECT_THAT(library.get(state, code), ToLastDigit(printed)) << state;
  }
  EXPECT_EQ(library.get_constant(KALVETRA_CONST_CRITICAL_Z), 0.22943701822591112);
}

TEST_F(Kvif97, RefusesWhatIsNoState) {
  // Above 800 °C the range ends at 100 bar: 801 °C at 101 bar is refused, while a later test gets
  // answers at 800.001 °C and 2000 °C with 100 bar.
  const std::pair<query, int> cases[] = {
      {{TP, -0.01, 1}, 1},
      {{TP, 801, 101}, 1},
      {{TP, 20, 1001}, 1},
      {{TH, 26.85, 2600}, 1},
      {{PH, 1, 8000}, 1},
      {{PH, 200, 4500}, 1},
      {{PV, 10, 0}, 1},
      {{PS, 100, -0.1}, 1},
      {{HS, 2000, 9}, 1},
      {{HS, 4500, 6.5}, 1},
      {{HS, 50, -0.01}, 1},
      {{HS, 30.7608, 0.111472}, 1},  // a mixture at 0.008 bar
      // Between the phases, but below the triple point.
      {{TV, 0.005, 100}, 2},
      {{PH, 0.006114, 1000}, 2},
  };
  for (const auto& [state, status] : cases)
    EXPECT_EQ(library.ask(state, T), reply{status}) << state;
}

TEST_F(Kvif97, AtTheCriticalPointHasNoDerivatives) {
  for (const query& state : {query{TX, 373.946, 0}, query{PX, 220.64, 1}}) {
    EXPECT_EQ(library.get(state, D), 322);
    // The two phases have the same enthalpy here, so the heat of vaporisation is exactly 0, not
    // refused.
    EXPECT_EQ(library.get(state, HV), 0);
    for (const property code : {CV, CP, W, KAPPA, JT, MU, PR, GAMMA}) {
      EXPECT_EQ(library.ask(state, code), reply{KALVETRA_NOT_APPLICABLE}) << name_of(code);
    }
  }
  // Its enthalpy fixes the density, which its temperature and pressure hardly do.
  const double h = library.get({TX, 373.946, 0}, H);
  EXPECT_THAT(library.get({PH, 220.64, h}, D), RelativelyNear(322, 1e-6));
  EXPECT_THAT(library.get({TH, 373.946, h}, D), RelativelyNear(322, 1e-6));
}

TEST_F(Kvif97, WeighsTheMetastableVapourInMixturesUpTo100Bar) {
  // How far the enthalpy at x = 0.5 lies from the mean of the saturated liquid and vapour. A plain
  // mixture of the two gives 0.
  const auto from_lever = [&](double p) {
    return library.get({PX, p, 0.5}, H) -
           (library.get({PX, p, 0}, H) + library.get({PX, p, 1}, H)) / 2;
  };
  EXPECT_GT(std::abs(from_lever(100)), 1e-3);
  // The vapour is half of the mixture, so only half of its deviation shows, at most 0.0215 kJ/kg.
  EXPECT_LT(std::abs(from_lever(100)), 0.043 / 2);  // IAPWS-IF97, section 6.2
  EXPECT_NEAR(from_lever(101), 0, 1e-9);
  EXPECT_NEAR(from_lever(200), 0, 1e-9);
}

TEST_F(Kvif97, ChoosesBetweenStatesThatFitTheSameInputs) {
  // Compressing water at 100 °C to 500 bar raises its enthalpy above that of the saturated liquid,
  // so a mixture with a little steam fits as well.
  EXPECT_GT(library.get({TH, 100, library.get({TP, 100, 500}, H)}, Q), 0);    // the mixture
  // Water is densest near 4 °C, so the volume it has at 2 °C comes back at about 6 °C.
  EXPECT_GT(library.get({PV, 1, library.get({TP, 2, 1}, V)}, T), 4);          // the warmer water
  EXPECT_LT(library.get({TH, 300, library.get({TP, 300, 900}, H)}, P), 600);  // the lower pressure
}

TEST_F(Kvif97, AnswersATargetInTheStepBetweenTwoRegions) {
  // The formulation changes its equations at 350 °C and at 800 °C, and the two sides do not quite
  // meet.
  for (const point at : {point{350, 200}, point{350, 900}, point{800, 1}, point{800, 90}}) {
    for (const route way : {PV, PH, PS, PU}) {
      const property code = inputs_of(way).second;
      // The added 1e-9 °C crosses the border, so the mean of the two values lies inside the step,
      // where neither side need have a solution.
      const double between =
          (library.get({TP, at.t, at.p}, code) + library.get({TP, at.t + 1e-9, at.p}, code)) / 2;
      EXPECT_NEAR(library.get({way, at.p, between}, T), at.t, 0.05) << at.p << name_of(code);
    }
  }
}

TEST_F(Kvif97, FindsEnthalpyAndEntropyAtTheEndsOfTheirSearch) {
  // These states lie on or beside an edge: 0.01 bar, 0 °C, 800 °C and 2000 °C. At 1000 bar, region
  // 3 ends at 590 °C, just above 589.9992.
  for (const query& state : {query{PX, 0.01, 0.9}, query{PX, 0.01, 1e-4}, query{TP, 300, 0.01},
                             query{TP, 2000, 100}, query{TP, 800, 1000}, query{TP, 589.9992, 1000},
                             query{TP, 0, 200}, query{TP, 800.001, 100}}) {
    EXPECT_THAT(library.get(library.by(HS, state), P), RelativelyNear(library.get(state, P), 2e-4))
        << state;
  }
}

TEST_F(Kvif97, TellsColdWaterFromAMixtureByEnthalpyAndEntropy) {
  // This water is barely above its saturation pressure of about 0.0102 bar; -3 marks it as liquid.
  EXPECT_EQ(library.get(library.by(HS, {TP, 7.2546920568853368, 0.010197424430035473}), Q), -3);
}

TEST_F(Kvif97, GivesTheHeatOfVaporisationAtTheStatesTemperature) {
  const auto latent = [&](double t) {
    return library.get({TX, t, 1}, H) - library.get({TX, t, 0}, H);
  };
  // Water boils at about 311 °C at 100 bar, so taking the temperature from the pressure would give
  // another value.
  EXPECT_EQ(library.get({TP, 226.85, 100}, HV), latent(226.85));
  // The temperature alone does not decide: 300 bar is above the critical pressure.
  EXPECT_EQ(library.ask({TP, 226.85, 300}, HV), reply{KALVETRA_NOT_APPLICABLE});
  const double triple_p = library.get_constant(KALVETRA_CONST_TRIPLE_P);
  EXPECT_EQ(library.get({PX, triple_p, 0.5}, HV), latent(0.01));
}

TEST_F(Kvif97, GivesTheIsentropicExponent) {
  for (const query& state : {query{TP, 500, 100}, query{TP, 30, 10}, query{TP, 500, 1e-200}}) {
    // The factor 1e5 turns bar into Pa, so that w²/(p·v) has no unit.
    const double w = library.get(state, W),
                 pv = 1e5 * library.get(state, P) * library.get(state, V);
    EXPECT_THAT(library.get(state, GAMMA), RelativelyNear(w * w / pv, 1e-12)) << state;
  }
  const query wet{PX, 10, 0.5};
  // From 10 to 10.01 bar at constant entropy is a ratio of 1.001. The tolerance of 1e-9 ties the
  // exponent to a step of this size.
  const double v2 = library.get({PS, 10.01, library.get(wet, S)}, V);
  EXPECT_THAT(library.get(wet, GAMMA),
              RelativelyNear(std::log(1 / 1.001) / std::log(v2 / library.get(wet, V)), 1e-9));
}

}  // namespace
}  // namespace kalvetra::test
