// The verification values of IAPWS-IF97 (1997) and its supplementary releases of 2003 and 2005.
#include "if97/backward.hpp"
#include "if97/gibbs.hpp"
#include "if97/region3.hpp"
#include "if97/regions.hpp"
#include "if97/steam97.hpp"
#include "if97/volume3.hpp"
#include "support/matchers.hpp"

namespace kalvetra::if97 {
namespace {

using test::ToLastDigit;

// Gives evaluators of different types one plain function signature, so a table can hold them side
// by side. The arguments are temperature and then pressure, while set takes the pressure first.
// The order of the results must match the strings in the table below.
template <class Evaluator>
std::array<double, 6> values_of(double T, double p) {
  Evaluator water;
  water.set(p, T);
  return {water.v(), water.h(), water.u(), water.s(), water.cp(), water.w()};
}

TEST(Published, GibbsRegions) {
  constexpr auto region1 = values_of<region1_evaluator>, region2 = values_of<region2_evaluator>;
  constexpr auto metastable = values_of<metastable_evaluator>;
  constexpr auto region5 = values_of<region5_evaluator>;
  const struct {
    // The equation is named in the row and not chosen from T and p. This matters for the
    // metastable vapour, since a choice by state would give the stable phase.
    std::array<double, 6> (*equation)(double, double);
    double T, p;
    std::array<const char*, 6> v_h_u_s_cp_w;
  } published[] = {
      {region1,
       300,
       3,
       {"1.00215168e-3", "115.331273", "112.324818", "0.392294792", "4.17301218", "1507.73921"}},
      {region1,
       300,
       80,
       {"9.71180894e-4", "184.142828", "106.448356", "0.368563852", "4.01008987", "1634.69054"}},
      {region1,
       500,
       3,
       {"1.20241800e-3", "975.542239", "971.934985", "2.58041912", "4.65580682", "1240.71337"}},
      {region2,
       300,
       0.0035,
       {"39.4913866", "2549.91145", "2411.69160", "8.52238967", "1.91300162", "427.920172"}},
      {region2,
       700,
       0.0035,
       {"92.3015898", "3335.68375", "3012.62819", "10.1749996", "2.08141274", "644.289068"}},
      {region2,
       700,
       30,
       {"5.42946619e-3", "2631.49474", "2468.61076", "5.17540298", "10.3505092", "480.386523"}},
      {metastable,
       450,
       1,
       {"0.192516540", "2768.81115", "2576.29461", "6.56660377", "2.76349265", "498.408101"}},
      {metastable,
       440,
       1,
       {"0.186212297", "2740.15123", "2553.93894", "6.50218759", "2.98166443", "489.363295"}},
      {metastable,
       450,
       1.5,
       {"0.121685206", "2721.34539", "2538.81758", "6.29170440", "3.62795578", "481.941819"}},
      {region5,
       1500,
       0.5,
       {"1.38455354", "5219.76332", "4527.48654", "9.65408431", "2.61610228", "917.071933"}},
      {region5,
       1500,
       8,
       {"0.0865156616", "5206.09634", "4513.97105", "8.36546724", "2.64453866", "919.708859"}},
      {region5,
       2000,
       8,
       {"0.115743146", "6583.80291", "5657.85774", "9.15671044", "2.85306750", "1054.35806"}},
  };
  for (const auto& [equation, T, p, printed] : published) {
    const auto values = equation(T, p);
    for (std::size_t i = 0; i < values.size(); ++i) {
      // The strings carry the precision, so 1.20241800e-3 is compared to its last printed zero.
      EXPECT_THAT(values[i], ToLastDigit(printed[i])) << T << " K, " << p << " MPa";
    }
  }
}

// Region 3 is an equation in density and temperature, so the table gives rho where the other
// regions give p. The test computes the pressure first and then has the full class find its way
// back to the density.
TEST(Published, Region3) {
  const struct {
    double T, rho;
    const char *p, *h, *u, *s, *cp, *w;
  } published[] = {
      {650, 500, "25.5837018", "1863.43019", "1812.26279", "4.05427273", "13.8935717",
       "502.005554"},
      {650, 200, "22.2930643", "2375.12401", "2263.65868", "4.85438792", "44.6579342",
       "383.444594"},
      {750, 500, "78.3095639", "2258.68845", "2102.06932", "4.46971906", "6.34165359",
       "760.696041"},
  };
  for (const auto& row : published) {
    SCOPED_TRACE(row.p);
    steam97 water;
    region3_evaluator direct;
    // The evaluator takes the reduced density and the inverse reduced temperature, in that order.
    direct.set(row.rho / critical_density, critical_temperature / row.T);
    EXPECT_THAT(direct.pressure(), ToLastDigit(row.p));

    // The computed pressure is used, not the printed one. Close to the critical point the fluid is
    // so compressible that rounding the pressure to nine digits would shift the density
    // noticeably, and the check at 1e-9 could fail.
    water.at_tp(row.T, direct.pressure());
    // At 650 K, for instance, 25.5837 MPa must lead back to 500 kg/m³. A root on the wrong branch
    // would show here before the other properties are compared.
    EXPECT_THAT(1 / water.v(), test::RelativelyNear(row.rho, 1e-9));
    EXPECT_THAT(water.h(), ToLastDigit(row.h));
    EXPECT_THAT(water.u(), ToLastDigit(row.u));
    EXPECT_THAT(water.s(), ToLastDigit(row.s));
    EXPECT_THAT(water.cp(), ToLastDigit(row.cp));
    EXPECT_THAT(water.w(), ToLastDigit(row.w));
  }
}

TEST(Published, SaturationLineAndBoundaries) {
  const struct {
    // One signature covers lines of different kinds. The given number is a temperature for
    // sat_pressure and b23_pressure and a pressure for the others, and the result is a
    // temperature, a pressure or, for h2bc and h3ab, an enthalpy.
    double (*line)(double);
    double given;
    const char* result;
  } published[] = {
      {sat_pressure, 300, "3.53658941e-3"},
      {sat_pressure, 500, "2.63889776"},
      {sat_pressure, 600, "12.3443146"},
      {sat_temperature, 0.1, "372.755919"},
      {sat_temperature, 1, "453.035632"},
      {sat_temperature, 10, "584.149488"},
      {b23_pressure, 623.15, "16.5291643"},
      {b23_temperature, 16.5291643, "623.150000"},
      {h2bc, 100, "3516.004323"},
      {h3ab, 25, "2095.936454"},
      {t3ab, 40, "693.0341408"},
      {t3cd, 25, "649.3659208"},
      {t3ef, 40, "713.9593992"},
      {t3gh, 23, "649.8873759"},
      {t3ij, 23, "651.5778091"},
      {t3jk, 23, "655.8338344"},
      {t3mn, 22.8, "649.6054133"},
      {t3op, 22.8, "650.0106943"},
      {t3qu, 22, "645.6355027"},
      {t3rx, 22, "648.2622754"},
      {t3uv, 22.3, "647.7996121"},
      {t3wx, 22.3, "648.2049480"},
  };
  // The two b23 rows are inverses of each other, 623.15 K against 16.5291643 MPa, so a change to
  // one function without the other fails.
  for (const auto& [line, given, result] : published) EXPECT_THAT(line(given), ToLastDigit(result));
}

TEST(Published, BackwardTemperatures) {
  const struct {
    // The pressure comes first here, unlike in v3_pt. The second argument is an enthalpy for the
    // functions ending in ph and an entropy for those ending in ps.
    double (*equation)(double, double);
    double p, h_or_s;
    const char* T;
  } published[] = {
      {t1_ph, 3, 500, "391.798509"},     {t1_ph, 80, 500, "378.108626"},
      {t1_ph, 80, 1500, "611.041229"},   {t2_ph, 0.001, 3000, "534.433241"},
      {t2_ph, 3, 3000, "575.373370"},    {t2_ph, 3, 4000, "1010.77577"},
      {t2_ph, 5, 3500, "801.299102"},    {t2_ph, 5, 4000, "1015.31583"},
      {t2_ph, 25, 3500, "875.279054"},   {t2_ph, 40, 2700, "743.056411"},
      {t2_ph, 60, 2700, "791.137067"},   {t2_ph, 60, 3200, "882.756860"},
      {t3_ph, 20, 1700, "629.3083892"},  {t3_ph, 50, 2000, "690.5718338"},
      {t3_ph, 100, 2100, "733.6163014"}, {t3_ph, 20, 2500, "641.8418053"},
      {t3_ph, 50, 2400, "735.1848618"},  {t3_ph, 100, 2700, "842.0460876"},
      {t1_ps, 3, 0.5, "307.842258"},     {t1_ps, 80, 0.5, "309.979785"},
      {t1_ps, 80, 3, "565.899909"},      {t2_ps, 0.1, 7.5, "399.517097"},
      {t2_ps, 0.1, 8, "514.127081"},     {t2_ps, 2.5, 8, "1039.84917"},
      {t2_ps, 8, 6, "600.484040"},       {t2_ps, 8, 7.5, "1064.95556"},
      {t2_ps, 90, 6, "1038.01126"},      {t2_ps, 20, 5.75, "697.992849"},
      {t2_ps, 80, 5.25, "854.011484"},   {t2_ps, 80, 5.75, "949.017998"},
      {t3_ps, 20, 3.8, "628.2959869"},   {t3_ps, 50, 3.6, "629.7158726"},
      {t3_ps, 100, 4.0, "705.6880237"},  {t3_ps, 20, 5.0, "640.1176443"},
      {t3_ps, 50, 4.5, "716.3687517"},   {t3_ps, 100, 5.0, "847.4332825"},
  };
  for (const auto& [equation, p, h_or_s, T] : published) {
    // A single function covers a region that the standard divides into several equations, so its
    // rows also test the choice between them. The nine rows for t2_ph fall three each into
    // subregions 2a, 2b and 2c, and t3_ph has three for 3a and three for 3b. When a row fails,
    // look at the boundary between the subregions as well as at the coefficients.
    EXPECT_THAT(equation(p, h_or_s), ToLastDigit(T));
  }
}

TEST(Published, BackwardVolumesOfRegion3) {
  // There are two points for each of the 26 subregions. Many of them lie close together near the
  // critical point, where a small error in a boundary is enough to pick the neighbour.
  const struct {
    char subregion;
    double T, p;
    const char* v;
  } published[] = {
      {'a', 630, 50.0, "1.470853100e-03"},    {'a', 670, 80.0, "1.503831359e-03"},
      {'b', 710, 50.0, "2.204728587e-03"},    {'b', 750, 80.0, "1.973692940e-03"},
      {'c', 630, 20.0, "1.761696406e-03"},    {'c', 650, 30.0, "1.819560617e-03"},
      {'d', 656, 26.0, "2.245587720e-03"},    {'d', 670, 30.0, "2.506897702e-03"},
      {'e', 661, 26.0, "2.970225962e-03"},    {'e', 675, 30.0, "3.004627086e-03"},
      {'f', 671, 26.0, "5.019029401e-03"},    {'f', 690, 30.0, "4.656470142e-03"},
      {'g', 649, 23.6, "2.163198378e-03"},    {'g', 650, 24.0, "2.166044161e-03"},
      {'h', 652, 23.6, "2.651081407e-03"},    {'h', 654, 24.0, "2.967802335e-03"},
      {'i', 653, 23.6, "3.273916816e-03"},    {'i', 655, 24.0, "3.550329864e-03"},
      {'j', 655, 23.5, "4.545001142e-03"},    {'j', 660, 24.0, "5.100267704e-03"},
      {'k', 660, 23.0, "6.109525997e-03"},    {'k', 670, 24.0, "6.427325645e-03"},
      {'l', 646, 22.6, "2.117860851e-03"},    {'l', 646, 23.0, "2.062374674e-03"},
      {'m', 648.6, 22.6, "2.533063780e-03"},  {'m', 649.3, 22.8, "2.572971781e-03"},
      {'n', 649.0, 22.6, "2.923432711e-03"},  {'n', 649.7, 22.8, "2.913311494e-03"},
      {'o', 649.1, 22.6, "3.131208996e-03"},  {'o', 649.9, 22.8, "3.221160278e-03"},
      {'p', 649.4, 22.6, "3.715596186e-03"},  {'p', 650.2, 22.8, "3.664754790e-03"},
      {'q', 640, 21.1, "1.970999272e-03"},    {'q', 643, 21.8, "2.043919161e-03"},
      {'r', 644, 21.1, "5.251009921e-03"},    {'r', 648, 21.8, "5.256844741e-03"},
      {'s', 635, 19.1, "1.932829079e-03"},    {'s', 638, 20.0, "1.985387227e-03"},
      {'t', 626, 17.0, "8.483262001e-03"},    {'t', 640, 20.0, "6.227528101e-03"},
      {'u', 644.6, 21.5, "2.268366647e-03"},  {'u', 646.1, 22.0, "2.296350553e-03"},
      {'v', 648.6, 22.5, "2.832373260e-03"},  {'v', 647.9, 22.3, "2.811424405e-03"},
      {'w', 647.5, 22.15, "3.694032281e-03"}, {'w', 648.1, 22.3, "3.622226305e-03"},
      {'x', 648, 22.11, "4.528072649e-03"},   {'x', 649, 22.3, "4.556905799e-03"},
      {'y', 646.84, 22.0, "2.698354719e-03"}, {'y', 647.05, 22.064, "2.717655648e-03"},
      {'z', 646.89, 22.0, "3.798732962e-03"}, {'z', 647.15, 22.064, "3.701940010e-03"},
  };
  for (const auto& [subregion, T, p, v] : published) {
    SCOPED_TRACE(subregion);
    // The subregions are numbered from 1 in the order of the alphabet, so c must be 3 and z must
    // be 26. Reordering the enumeration breaks this line. It is checked apart from the volume, so
    // that a wrong choice can be told from a wrong equation.
    EXPECT_EQ(static_cast<int>(v3_subregion(T, p)), subregion - 'a' + 1);
    // The result is optional, and an empty one fails the match like a wrong number. Ten digits are
    // asked for, so an equation from a neighbouring subregion, which agrees only roughly near the
    // boundary, does not pass.
    EXPECT_THAT(v3_pt(T, p), testing::Optional(ToLastDigit(v)));
  }
}

}  // namespace
}  // namespace kalvetra::if97
