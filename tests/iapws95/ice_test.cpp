/*
 * Checks the pressures at which ice sublimes and melts, and the inverse functions that return a
 * temperature. The pressure functions are first held to known end points, and their results are
 * then fed to the inverses. The last tests cover the joint between the two melting functions and
 * the inputs that must be refused.
 */
#include "iapws95/ice.hpp"

#include <stdexcept>

#include "support/matchers.hpp"

namespace kalvetra::iapws95::ice {
namespace {

using test::RelativelyNear;
using test::ToLastDigit;

// Each equation starts from one triple point and was fitted to reach the next.
TEST(Ice, LinesReachTheirFarEnds) {
  EXPECT_THAT(subl_pressure(190), ToLastDigit("3.2262863e-8"));
  EXPECT_THAT(low_melt_pressure(251.165).value, ToLastDigit("209.8985"));
  EXPECT_THAT(high_melt_pressure(256.164).value, ToLastDigit("350.109"));
  EXPECT_THAT(high_melt_pressure(273.31).value, ToLastDigit("632.4"));
  EXPECT_THAT(high_melt_pressure(355).value, ToLastDigit("2216"));
  EXPECT_THAT(high_melt_pressure(715).value, ToLastDigit("20617.8128"));
}

TEST(Ice, TemperaturesInvertThePressures) {
  // The last value lies a hair below 273.16, which subl_pressure refuses.
  for (const double T : {190.0, 230.0, 273.15999999999997}) {
    EXPECT_THAT(subl_temperature(subl_pressure(T)), RelativelyNear(T, 1e-8));
  }
  using enum modification;
  for (const auto& [phase, T] :
       {melt_point{Ih, 273.1}, {Ih, 252}, {III, 254}, {V, 265}, {VI, 320}, {VII, 550}}) {
    const melt_point point = phase == Ih ? low_melt_pressure(T) : high_melt_pressure(T);
    EXPECT_EQ(point.phase, phase);
    EXPECT_EQ(melt_temperature(point.value).phase, phase);
    EXPECT_THAT(melt_temperature(point.value).value, RelativelyNear(T, 1e-8));
  }
}

TEST(Ice, MeltingLineHasNoGaps) {
  // The lower line ends at 209.8985 and the upper one starts near 209.9. Pressures between them
  // must still give the shared temperature.
  for (const double p : {209.8984, 209.899, 209.9, 209.9001}) {
    EXPECT_THAT(melt_temperature(p).value, ToLastDigit("251.165")) << p;
  }
  // The line ends at 20617.8128, so this pressure, slightly above it, is brought back to 715
  // exactly.
  EXPECT_EQ(melt_temperature(20618).value, 715);
}

TEST(Ice, RefusesWhatIsOffItsLines) {
  EXPECT_THROW(subl_pressure(273.16), std::domain_error);
  // This is just below the pressure at 190 K, 3.2262863e-8, where the line ends.
  EXPECT_THROW(subl_temperature(3.2e-8), std::domain_error);
  EXPECT_THROW(low_melt_pressure(251), std::domain_error);
  EXPECT_THROW(high_melt_pressure(716), std::domain_error);
  EXPECT_THROW(melt_temperature(6e-4), std::domain_error);
}

}  // namespace
}  // namespace kalvetra::iapws95::ice
