// The saturation line, the volume in sub-region 3, and the choice of a sub-region.
#include "ifc67/phases.hpp"

#include <cmath>

#include "ifc67/saturation.hpp"
#include "ifc67/subregions.hpp"
#include "ifc67/support.hpp"
#include "ifc67/volume3.hpp"

namespace kalvetra::ifc67 {
namespace {

using namespace test;
using enum status_code;
using enum volume_kind;

TEST(Saturation, GivesKnownValues) {
  expect_printed({
      {PSATT(212), "14.695987"},
      {PSATT(32.018), "0.08865351"},
      {PSATT(662), "2398.216986"},
      {PSL1(212).slope, "0.2914711"},
      {P23T(662), "2398.216986"},
      {P23T(1000), "10419.51"},
      {TSATP(14.695987), "212.0000008"},
      {TSATP(1000), "544.5805"},
  });
  // These are exact on purpose: the critical point must map both ways without rounding, and so
  // must 662 °F, where the sub-regions meet.
  EXPECT_EQ(PSATT(705.47), critical_pressure);
  EXPECT_EQ(TSATP(critical_pressure), 705.47);
  EXPECT_EQ(TSATP(PSATT(662)), 662);
}

TEST(Saturation, InvertsFromEndToEnd) {
  EXPECT_NEAR(TSATP(lowest_saturation_pressure), 25, 1e-9);
  // Shrinking by 3 % a step crowds the points towards the critical temperature. The last are about
  // 1e-12 °F from it, where neighbouring doubles are some 1e-13 apart.
  for (double below = 680; below > 1e-12; below *= 0.97) {
    const double T = critical_temperature - below;
    EXPECT_NEAR(TSATP(PSATT(T)), T, 1e-10) << below;
  }
  EXPECT_EQ(status_of(TSATP, 0.066), failed);
  // This lies just above the critical pressure of about 3208.23, so no temperature has it, yet it
  // counts as a failure and not as out of range.
  EXPECT_EQ(status_of(TSATP, 3208.3), failed);
  EXPECT_EQ(status_of(TSATP, 3208.31), out_of_range);
}

TEST(Volume3, GivesKnownValues) {
  // The second and third rows share p and T: there the kind alone decides which root is returned.
  expect_printed({
      {VPT3(by_pressure, 3000, 690), "0.03132807"},
      {VPT3(saturated_liquid, 2895.683, 690), "0.0325582"},
      {VPT3(saturated_vapour, 2895.683, 690), "0.0945874"},
      {VPT3(by_pressure, 8000, 1000), "0.06701322"},
  });
  EXPECT_EQ(status_of(VPT3, by_pressure, 2000, 700), out_of_range);
  EXPECT_EQ(status_of(VPT3, by_pressure, 2500, 700), failed);
  // At 690 °F saturation is at 2895.683 psia, so a saturated kind is refused at 2890.
  EXPECT_EQ(status_of(VPT3, saturated_liquid, 2890, 690), out_of_range);
  EXPECT_EQ(status_of(VPT3, liquid, 2500, 700), failed);  // only a vapour has this pressure
}

// The isotherm's loop has a third, unstable root, and at the very top misses the K-function.
TEST(Volume3, KeepsEachSaturatedPhaseOnItsOwnBranch) {
  for (double below = 43; below > 1e-8; below *= 0.9) {
    SCOPED_TRACE(below);
    const double T = critical_temperature - below;
    EXPECT_LT(VFT(T), critical_volume);
    EXPECT_GT(VGT(T), critical_volume);
    for (const double v : {VFT(T), VGT(T)}) {
      EXPECT_NEAR(PVT3(v, T), PSATT(T), below > 0.003 ? 1e-8 : 1e-5);
      // The unstable root would pass the pressure check too. A positive heat capacity rules it
      // out.
      EXPECT_GT(CPVT3(v, T), 0);
    }
  }
  for (const double v :
       {VFT(705.47), VGT(705.47), VFP(critical_pressure), VGP(critical_pressure)}) {
    EXPECT_EQ(v, critical_volume);
  }
}

TEST(Phases, ChooseTheSubregion) {
  expect_printed({
      {VFT(212), "0.0167186"},
      {VGT(212), "26.79884"},
      {HFP(14.695987), "180.1654"},
      {HGP(14.695987), "1150.477"},
      {VPTL(3000, 690), "0.03132807"},
  });
  EXPECT_EQ(VPTL(3000, 662), VPT1(3000, 662));
  // On 662 °F itself the volume comes from sub-region 1 but the heat capacity from sub-region 3.
  EXPECT_EQ(CPPTL(3000, 662), CPVT3(VPT3(liquid, 3000, 662), 662));
  EXPECT_EQ(SPTD(8000, 1000), SPT2(8000, 1000));
  // P23T(1000) is about 10420 psia, so 8000 falls to sub-region 2 and 11000 to sub-region 3.
  EXPECT_EQ(SPTD(11000, 1000), SVT3(VPT3(vapour, 11000, 1000), 1000));
  EXPECT_EQ(HPTD(PSATT(662), 662), HGT(662));
  EXPECT_EQ(VPTD(16000, 1124.452), VPT2(16000, 1124.452));
}

}  // namespace
}  // namespace kalvetra::ifc67
