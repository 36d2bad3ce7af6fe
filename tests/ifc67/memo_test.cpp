/*
 * Checks that a remembered result is reused only for the same routine and inputs, and that reuse
 * never alters an outcome, whether a value or a failure. The first test watches a single entry;
 * the second runs real routines in many orders.
 */
#include "ifc67/memo.hpp"

#include <functional>

#include "ifc67/backward.hpp"
#include "ifc67/phases.hpp"
#include "ifc67/saturation.hpp"
#include "ifc67/subregions.hpp"
#include "ifc67/support.hpp"

namespace kalvetra::ifc67 {
namespace {

using namespace test;

TEST(Memo, HitsOnlyTheSameRoutineWithTheSameInputs) {
  memo_entry entry;
  int computed = 0;
  const auto call = [&](routine_tag tag, double x1, double x2) {
    // The running count is itself the result, so a hit shows as an old number and a miss as the
    // next one.
    return memoised(entry, tag, x1, x2, [&] { return double(++computed); });
  };
  EXPECT_EQ(call("VPT1", 0, 0), 1);
  // Negative zero equals zero and must hit, while 1e-300 below must miss: inputs are compared
  // without a tolerance.
  EXPECT_EQ(call("VPT1", -0.0, 0), 1);
  EXPECT_EQ(call("HPT1", 0, 0), 2);
  EXPECT_EQ(call("HPT1", 0, 1e-300), 3);
}

// These share inputs, so that they meet in the levels and in the halves of the term blocks.
TEST(Memo, LeavesEveryOutcomeIndependentOfTheOrderOfCalls) {
  // The failing calls matter because one that throws half-way must leave nothing behind that a
  // later call would take for a finished result.
  const std::vector<std::function<double()>> calls{
      [] { return HPT1(3000, 680); },  [] { return HPT1(3000, 100); },
      [] { return SPT1(2800, 680); },  [] { return HPT1(3000, 690); },  // fails
      [] { return HPT2(3000, 680); },  [] { return VPT2(2800, 680); },
      [] { return HVT3(0.03, 680); },  [] { return HVT3(0.03, 100); },      // fails
      [] { return VPTL(3000, 680); },  [] { return VPTD(3000, 680); },      // fails
      [] { return TSATP(3000); },      [] { return TSATP(3208.3); },  // fails
      [] { return TPHD(3000, 1100); }, [] { return TPHD(3000, 680); },       // fails
      [] { return TPHL(3000, 680); },  [] { return VPH(3000, 900); },
      [] { return HFP(680); },         [] { return HFT(680); },
      [] { return PHS(1100, 1.6); },   [] { return PHS(1100, 0.5); },  // fails
  };
  const auto outcome = [&](std::size_t i) {
    // The value stays 0 when the call throws, so that two failures with the same code compare
    // equal.
    double value = 0;
    const status_code status = status_of([&] { value = calls[i](); });
    return std::pair{status, value};
  };
  std::vector<std::pair<status_code, double>> first;
  for (std::size_t i = 0; i < calls.size(); ++i) first.push_back(outcome(i));

  // Each of the 20 calls is run right after every one of them, itself included, which makes 400
  // pairs. Equality is exact, since a remembered value must be the computed one to the last bit.
  for (std::size_t before = 0; before < calls.size(); ++before) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
      outcome(before);
      EXPECT_EQ(outcome(i), first[i]) << "call " << i << " after call " << before;
    }
  }
}

}  // namespace
}  // namespace kalvetra::ifc67
