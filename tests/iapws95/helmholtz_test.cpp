// The Helmholtz function against the release's check values, and against its own differences.
#include "iapws95/steam95.hpp"
#include "iapws95/thermo95.hpp"
#include "support/matchers.hpp"

namespace kalvetra::iapws95 {
namespace {

using test::derivative;
using test::RelativelyNear;
using test::ToLastDigit;

// Takes the reduced density, rho / 322, and the inverse reduced temperature, 647.096 / T. Each
// call starts from a new object, so nothing carries over between points.
thermo95 thermo_at(double delta, double tau) {
  thermo95 thermo;
  thermo.set(delta, tau);
  return thermo;
}

// IAPWS-95, Table 6.
TEST(Helmholtz95, MeetsThePublishedDerivatives) {
  // The state is 500 K and 838.025 kg/m³, which gives a delta of about 2.6026 and a tau of
  // 1.294192.
  auto [ideal, residual] = thermo_at(838.025 / 322, 647.096 / 500).parts();
  EXPECT_THAT(ideal.phi(), ToLastDigit("2.04797733"));
  EXPECT_THAT(ideal.phi_d(), ToLastDigit("0.384236747"));
  EXPECT_THAT(ideal.phi_dd(), ToLastDigit("-0.147637878"));
  EXPECT_THAT(ideal.phi_t(), ToLastDigit("9.04611106"));
  EXPECT_THAT(ideal.phi_tt(), ToLastDigit("-1.93249185"));
  // The ideal part is a logarithm of delta plus a function of tau alone, so its mixed derivative
  // is exactly zero and needs no tolerance.
  EXPECT_EQ(ideal.phi_dt(), 0);
  EXPECT_THAT(residual.phi(), ToLastDigit("-3.42693206"));
  EXPECT_THAT(residual.phi_d(), ToLastDigit("-0.364366650"));
  EXPECT_THAT(residual.phi_dd(), ToLastDigit("0.856063701"));
  EXPECT_THAT(residual.phi_t(), ToLastDigit("-5.81403435"));
  EXPECT_THAT(residual.phi_tt(), ToLastDigit("-2.23440737"));
  EXPECT_THAT(residual.phi_dt(), ToLastDigit("-1.12176915"));
}

// IAPWS-95, Table 7.
TEST(Helmholtz95, MeetsThePublishedSinglePhases) {
  // The expected values are strings because the number of printed digits sets the precision asked
  // for. A trailing zero, as in 4.13018112 against 1.66422350, must not be dropped.
  const struct {
    double T, rho;
    const char *p, *cv, *w, *s;
  } published[] = {
      {300, 996.5560, "0.0992418352", "4.13018112", "1501.51914", "0.393062643"},
      {300, 1005.308, "20.0022515", "4.06798347", "1534.92501", "0.387405401"},
      {300, 1188.202, "700.004704", "3.46135580", "2443.57992", "0.132609616"},
      {500, 0.435, "0.0999679423", "1.50817541", "548.314253", "7.94488271"},
      {500, 4.532, "0.999938125", "1.66991025", "535.739001", "6.82502725"},
      {500, 838.025, "10.0003858", "3.22106219", "1271.28441", "2.56690919"},
      {500, 1084.564, "700.000405", "3.07437693", "2412.00877", "2.03237509"},
      {647, 358, "22.0384756", "6.18315728", "252.145078", "4.32092307"},
      {900, 0.241, "0.100062559", "1.75890657", "724.027147", "9.16653194"},
      {900, 52.615, "20.0000690", "1.93510526", "698.445674", "6.59070225"},
      {900, 870.769, "700.000006", "2.66422350", "2019.33608", "4.17223802"},
  };
  // One object for all, so that a sum left over from the last point would show.
  thermo95 water;
  for (const auto& row : published) {
    SCOPED_TRACE(row.rho);
    water.set(row.rho / 322, 647.096 / row.T);
    EXPECT_THAT(water.pressure(), ToLastDigit(row.p));
    EXPECT_THAT(water.cv(), ToLastDigit(row.cv));
    EXPECT_THAT(water.w(), ToLastDigit(row.w));
    EXPECT_THAT(water.s(), ToLastDigit(row.s));
  }
}

// IAPWS-95, Table 8.
TEST(Helmholtz95, MeetsThePublishedSaturatedStates) {
  // Index 0 is the liquid and index 1 the vapour, so the index also serves as the quality passed
  // to the setters.
  const struct {
    double T;
    const char *p, *rho[2], *h[2], *s[2];
  } published[] = {
      {275,
       "6.98451167e-4",
       {"999.887406", "5.50664919e-3"},
       {"7.75972202", "2504.28995"},
       {"0.0283094670", "9.10660121"}},
      {450,
       "0.932203564",
       {"890.341250", "4.81200360"},
       {"749.161585", "2774.41078"},
       {"2.10865845", "6.60921221"}},
      {625,
       "16.9082693",
       {"567.090385", "118.290280"},
       {"1686.26976", "2550.71625"},
       {"3.80194683", "5.18506121"}},
  };
  for (const auto& row : published) {
    for (const int x : {0, 1}) {
      SCOPED_TRACE(row.rho[x]);
      steam95 by_t, by_p;
      by_t.at_tsat(row.T, x);
      // The pressure goes in unrounded, as the first search found it. The printed one has nine
      // digits and could not bring the temperature back to 1e-13.
      by_p.at_psat(by_t.p(), x);
      EXPECT_THAT(by_t.p(), ToLastDigit(row.p));
      EXPECT_THAT(by_p.t(), RelativelyNear(row.T, 1e-13));
      // Both objects are compared with the table, because they reached the same state through
      // different searches.
      for (steam95* phase : {&by_t, &by_p}) {
        EXPECT_THAT(1 / phase->v(), ToLastDigit(row.rho[x]));
        EXPECT_THAT(phase->h(), ToLastDigit(row.h[x]));
        EXPECT_THAT(phase->s(), ToLastDigit(row.s[x]));
      }
    }
  }
}

// Only one published state lies where terms 52 to 56 count, and none at the critical density.
TEST(Helmholtz95, HasTheDerivativesOfItsOwnValues) {
  const std::pair<double, double> points[] = {{1, 0.99},   {1, 0.9},   {0.8, 0.998}, {1.3, 1.01},
                                              {0.3, 1.05}, {1.9, 1.1}, {3.2, 2.4},   {0.02, 0.2}};
  using parts = kvt::helmholtz<kvt::ideal95, kvt::residual95>;
  for (const auto& point : points) {
    const double delta = point.first, tau = point.second;
    SCOPED_TRACE(testing::PrintToString(point));
    // Builds a matcher from the numerical slope of f along delta, with tau held fixed. The step is
    // a fraction of delta, so at delta = 0.02 it is 2e-6 and stays well away from zero density.
    const auto by_delta = [&](double (parts::*f)()) {
      const auto at = [&](double x) { return (thermo_at(x, tau).parts().*f)(); };
      return RelativelyNear(derivative(at, delta, 1e-4 * delta), 1e-6);
    };
    // The same along tau, with delta held fixed.
    const auto by_tau = [&](double (parts::*f)()) {
      const auto at = [&](double x) { return (thermo_at(delta, x).parts().*f)(); };
      return RelativelyNear(derivative(at, tau, 1e-4 * tau), 1e-6);
    };
    parts here = thermo_at(delta, tau).parts();
    // Each derivative is held against the differences of the function one order below it. An error
    // in phi that its derivatives share would pass here, which is why the published tables are
    // needed too.
    EXPECT_THAT(here.phi_d(), by_delta(&parts::phi));
    EXPECT_THAT(here.phi_dd(), by_delta(&parts::phi_d));
    EXPECT_THAT(here.phi_t(), by_tau(&parts::phi));
    EXPECT_THAT(here.phi_tt(), by_tau(&parts::phi_t));
    // The mixed derivative is reached from phi_d by a step in tau, so this line also ties the two
    // directions together.
    EXPECT_THAT(here.phi_dt(), by_tau(&parts::phi_d));
  }
}

TEST(Helmholtz95, IsFiniteAndLevelAtTheCriticalPoint) {
  // At delta = 1 and tau = 1 the terms built on powers of (delta - 1)² can turn into 0 / 0, so the
  // point needs care that its neighbours do not.
  thermo95 water = thermo_at(1, 1);
  EXPECT_THAT(water.pressure(), RelativelyNear(22.064, 1e-12));
  // The critical isotherm is level at this point. The expected value is zero, so the tolerance has
  // to be absolute.
  EXPECT_NEAR(water.reduced_dpdrho(), 0, 1e-12);
  // A tau that is off by 1e-13 avoids the exact point. Nearly equal enthalpies show that any
  // special treatment there joins on smoothly.
  EXPECT_THAT(water.h(), RelativelyNear(thermo_at(1, 1 - 1e-13).h(), 1e-9));
}

}  // namespace
}  // namespace kalvetra::iapws95
