/*
 * Tests the equations of sub-regions 1, 2 and 3 directly, without the routines that choose between
 * them. Besides known values it uses two checks that need no table: within a sub-region, the
 * properties must be derivatives of one potential, and along a boundary, neighbours must agree
 * within a tolerance. Sub-region 3 takes volume and temperature, so VPT3 has to find the volume
 * wherever a pressure is given.
 */
#include "ifc67/subregions.hpp"

#include <cmath>

#include "ifc67/saturation.hpp"
#include "ifc67/support.hpp"
#include "ifc67/volume3.hpp"

namespace kalvetra::ifc67 {
namespace {

using namespace test;
using enum status_code;

TEST(Subregions, GiveKnownValues) {
  expect_printed({
      {VPT1(14.695987, 212), "0.0167186"},
      {HPT1(14.695987, 212), "180.1654"},
      {SPT1(14.695987, 212), "0.3121407"},
      {VPT1(1000, 100), "0.01608128"},
      {HPT1(1000, 100), "70.63195"},
      {SPT1(1000, 100), "0.1289258"},
      {VPT2(14.695987, 212), "26.79884"},
      {HPT2(14.695987, 212), "1150.477"},
      {SPT2(14.695987, 212), "1.756802"},
      {VPT2(1000, 1000), "0.8295438"},
      {HPT2(1000, 1000), "1505.444"},
      {SPT2(1000, 1000), "1.653048"},
      {PVT3(critical_volume, critical_temperature), "3208.2348"},
  });
}

TEST(Subregions, HaveTheirZeroAtTheTriplePoint) {
  const double T = triple_temperature, p = PSATT(T);
  EXPECT_NEAR(SPT1(p, T), 0, 1e-12);
  // The zero is that of the internal energy, h - J p v, and not of the enthalpy. J brings pressure
  // times volume into the unit of enthalpy.
  EXPECT_NEAR(HPT1(p, T) - J * p * VPT1(p, T), 0, 1e-9);
}

// g = h - T s is the potential, so that v = ∂g/∂p and s = -∂g/∂T.
TEST(Subregions, OneAndTwoAreDerivativesOfTheirGibbsFunctions) {
  using routine = double (*)(double, double);
  const struct {
    routine v, h, s, cp;
    std::vector<std::pair<double, double>> states;
  } subregions[] = {
      {VPT1, HPT1, SPT1, CPPT1, {{200, 33}, {15000, 40}, {1000, 302}, {2600, 655}, {15000, 660}}},
      {VPT2, HPT2, SPT2, CPPT2, {{1, 110}, {900, 540}, {2380, 663}, {6500, 900}, {15000, 1150}}},
  };
  for (const auto& in : subregions) {
    for (const auto& state : in.states) {
      const double p = state.first, T = state.second;
      SCOPED_TRACE(testing::Message() << p << " psia, " << T << " °F");
      // Both h and s enter g, so an error in either upsets the comparison with v as well as the
      // one with s.
      const auto g = [&](double at_p, double at_T) {
        return in.h(at_p, at_T) - rankine(at_T) * in.s(at_p, at_T);
      };
      const auto by_T = [&](const auto& f) {
        return derivative([&](double t) { return f(p, t); }, T, 0.1);
      };
      // The step grows with p because the states reach from 1 to 15000 psia: 0.002 psi at the
      // lowest, 30 psi at the highest.
      const double dg_dp = derivative([&](double x) { return g(x, T); }, p, p / 500);
      EXPECT_THAT(J * in.v(p, T), RelativelyNear(dg_dp, 1e-6));
      EXPECT_NEAR(in.s(p, T), -by_T(g), 1e-6);
      EXPECT_THAT(in.cp(p, T), RelativelyNear(by_T(in.h), 1e-5));
    }
  }
}

// a = h - p v - T s is the potential, so that p = -∂a/∂v and s = -∂a/∂T.
TEST(Subregions, ThreeIsDerivativesOfItsHelmholtzFunction) {
  const auto a = [](double v, double T) {
    return HVT3(v, T) - J * PVT3(v, T) * v - rankine(T) * SVT3(v, T);
  };
  const std::pair<double, double> states[] = {{0.022, 663}, {0.028, 670}, {0.032, 695},
                                              {0.12, 680},  {0.05, 720},  {0.06, 1000}};
  for (const auto& state : states) {
    const double v = state.first, T = state.second, p = PVT3(v, T);
    SCOPED_TRACE(testing::Message() << v << " ft³/lbm, " << T << " °F");
    // The heat capacity is the slope of enthalpy at constant pressure, so the volume must be
    // solved anew at each temperature. Holding v fixed would give a different derivative.
    const auto isobar = [&](double t) { return HVT3(VPT3(volume_kind::by_pressure, p, t), t); };
    EXPECT_THAT(J * p,
                RelativelyNear(-derivative([&](double x) { return a(x, T); }, v, v / 1000), 1e-7));
    EXPECT_NEAR(SVT3(v, T), -derivative([&](double t) { return a(v, t); }, T, 0.02), 1e-8);
    EXPECT_THAT(CPVT3(v, T), RelativelyNear(derivative(isobar, T, 0.02), 1e-6));
  }
}

// The sub-regions were fitted to meet, so a slip in any one term shows here.
TEST(Subregions, MeetAlongTheirBoundaries) {
  // The divisions bring metric tolerances into the units of the routines, about 0.107 for enthalpy
  // and 0.00012 for entropy. The factor of 1.1 loosens all three limits by a tenth, to 6.6e-4 for
  // the relative volume.
  constexpr double h_step = 0.25 / 2.326, s_step = 0.0005 / 4.1868, about = 1.1;
  const auto expect_meeting = [&](volume_kind kind, double p, double T, double v, double h,
                                  double s) {
    SCOPED_TRACE(testing::Message() << p << " psia, " << T << " °F");
    // Enthalpy and entropy are taken at the volume found here and not at the neighbour's, so a
    // mismatch in pressure shows in them too.
    const double v3 = VPT3(kind, p, T);
    EXPECT_THAT(v3, RelativelyNear(v, about * 6e-4));
    EXPECT_NEAR(HVT3(v3, T), h, about * h_step);
    EXPECT_NEAR(SVT3(v3, T), s, about * s_step);
  };
  // As published, the formulation ends at 1000 bar.
  for (double p = 2400; p < 14504; p += 200) {
    expect_meeting(volume_kind::liquid, p, 662, VPT1(p, 662), HPT1(p, 662), SPT1(p, 662));
  }
  // From 662 °F upwards the boundary is a curve, so p follows from T and the vapour root is the
  // one that meets sub-region 2.
  for (double T = 662; T <= 1094; T += 4) {
    const double p = P23T(T);
    expect_meeting(volume_kind::vapour, p, T, VPT2(p, T), HPT2(p, T), SPT2(p, T));
  }
}

TEST(Subregions, KeepToTheirBoxes) {
  // The box reaches 20 °F past the boundary at 662 °F, so an accepted state need not belong to the
  // sub-region; choosing it is left to the caller.
  EXPECT_EQ(status_of(VPT1, 3000, 682), ok);
  EXPECT_EQ(status_of(VPT1, 3000, 682.0001), out_of_range);
  EXPECT_EQ(status_of(HPT2, 16000.1, 1500), out_of_range);
  EXPECT_EQ(status_of(PVT3, 0.05, 1124.45), ok);
  EXPECT_EQ(status_of(PVT3, 0.05, 636), out_of_range);
}

}  // namespace
}  // namespace kalvetra::ifc67
