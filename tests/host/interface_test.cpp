// Codes, names, texts and settings.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/host.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kalvetra::test {
namespace {

// Its value is the untouched default, so comparing with it also proves that the call wrote
// nothing.
constexpr reply refused{KALVETRA_OUT_OF_RANGE};

TEST_P(EachLibrary, RefusesBadCodesAndNullPointers) {
  for (const query& state : {query{TX, 100, 0}, query{PX, 1, 0}, query{TP, 100, 10}}) {
    // 28 is the first code after HV, which is 27; the other two would be negative as signed
    // numbers.
    for (const unsigned code : {28U, 1U << 31, ~0U}) EXPECT_EQ(library.ask(state, code), refused);
    // 4294967296 is 2 to the power 32 and would become 0, the code of T, if it were cut to 32
    // bits.
    for (const char* name :
         {"", "enthalpy", "28", "4294967296", static_cast<const char*>(nullptr)}) {
      EXPECT_EQ(library.ask(state, name), refused);
    }
  }
  // Qualities outside 0 to 1, and temperatures and pressures off either end of the saturation
  // line.
  for (const query& state : {query{TX, 100, -0.1}, query{PX, 1, 1.1}, query{TX, 400, 0},
                             query{TX, -1, 0}, query{PX, 222, 0}, query{PX, 0, 0}}) {
    EXPECT_EQ(library.ask(state, H), refused) << state;
  }

  // One variable serves the calls that follow, so a single check at the end shows that none of
  // them wrote to it. Pair 10 is the first number after the ten pairs.
  double out = untouched;
  for (const unsigned pair : {10U, ~0U}) EXPECT_EQ(library.xyss(100, 10, pair, H, SI, &out), 1);
  for (const unsigned which : {8U, 11U, row.has_reference_constants ? 16U : 12U, ~0U}) {
    EXPECT_EQ(library.constant(which, SI, &out), 1) << which;
  }
  EXPECT_EQ(out, untouched);
  EXPECT_EQ(library.tsat(100, 0, H, SI, nullptr), 1);
  EXPECT_EQ(library.psat(1, 0, H, SI, nullptr), 1);
  EXPECT_EQ(library.xyss(100, 10, TP, H, SI, nullptr), 1);
  EXPECT_EQ(library.constant(0, SI, nullptr), 1);
}

TEST_P(EachLibrary, AnswersByNameAsByCode) {
  for (const query& state : {query{TX, 100, 0}, query{PX, 1, 0.5}, query{PH, 100, 1400, ENGLISH}}) {
    for (unsigned code = 0; code < property_count; ++code) {
      // Whole replies are compared, so a property that is refused by code must be refused by name
      // with the same status.
      EXPECT_EQ(library.ask(state, name_of(property{code})), library.ask(state, code)) << code;
    }
  }
}

TEST_P(EachLibrary, AnswersWhatAppliesToTheState) {
  for (unsigned code = 0; code < property_count; ++code) {
    SCOPED_TRACE(name_of(property{code}));
    const int of_phase = std::ranges::count(row.never_answered, code) > 0 ? 3 : 0;
    EXPECT_EQ(library.ask({TX, 100, 0}, code).status,
              code == GAMMA && !row.has_liquid_gamma ? 3 : of_phase);
    EXPECT_EQ(library.ask({PX, 190, 1}, code).status, of_phase);
    if (code == Z) continue;  // of a mixture, the libraries differ
    // In a mixture, the codes from CV to JT are refused; this relies on the order of the enum. Q,
    // GAMMA and HV come after JT and must be answered.
    EXPECT_EQ(library.ask({PH, 1, 1500}, code).status, code >= CV && code <= JT ? 3 : 0);
  }
  // 500 °C is above the critical temperature, so there is no vaporisation.
  EXPECT_EQ(library.ask({TP, 500, 100}, HV).status, KALVETRA_NOT_APPLICABLE);
}

TEST_P(EachLibrary, MarksThePhase) {
  // Here -3 is liquid, -2 vapour, and -1 a state above the critical temperature or pressure. Water
  // boils at about 187 bar at 360 °C and 210 bar at 370 °C, so 200 bar gives liquid at the first
  // and vapour at the second.
  const std::pair<point, double> cases[] = {{{25, 1}, -3},    {{150, 1}, -2},  {{360, 200}, -3},
                                            {{370, 200}, -2}, {{400, 10}, -1}, {{25, 250}, -1}};
  for (const auto& [at, marker] : cases) {
    EXPECT_EQ(library.get({TP, at.t, at.p}, Q), row.has_side_markers ? marker : -1) << at.t;
  }
}

TEST_P(EachLibrary, GivesItsTexts) {
  EXPECT_STREQ(library.info(KALVETRA_INFO_TITLE), row.texts[0]);
  EXPECT_STREQ(library.info(KALVETRA_INFO_VERSION), row.texts[1]);
  EXPECT_STRNE(library.info(KALVETRA_INFO_BUILD_TOOL), "");
  EXPECT_STREQ(library.info(KALVETRA_INFO_PLATFORM), "Win32");
  EXPECT_STREQ(library.info(KALVETRA_INFO_BUILD_DATE), row.texts[2]);
  // An unknown number gives an empty text, not a null pointer, which would fail this check.
  EXPECT_STREQ(library.info(5), "");
  EXPECT_STREQ(library.info(-1), "");
}

/// A profile without our section, which the test may change.
class scratch_profile {
 public:
#ifdef _WIN32
  // The WIN.INI of the Wine prefix that the tests run in.
  scratch_profile() { WriteProfileStringW(L"Kalvetra", nullptr, nullptr); }
  static bool holds(const std::string& key, const std::string& text) {
    char stored[32];
    GetProfileStringA("Kalvetra", key.c_str(), "", stored, sizeof stored);
    return text == stored;
  }
#else
  // An earlier run may have left the folder behind, as nothing removes it afterwards.
  scratch_profile() {
    std::filesystem::remove_all(folder_);
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  bool holds(const std::string& key, const std::string& text) const {
    std::string contents;
    // With a NUL as the delimiter, getline reads the whole file at once.
    std::getline(std::ifstream(folder_ / "kalvetra/win.ini"), contents, '\0');
    return contents.starts_with("[Kalvetra]\n") && contents.find(key + '=' + text) != contents.npos;
  }

 private:
  std::filesystem::path folder_ = std::filesystem::absolute("scratch-profile");
#endif
};

TEST(Settings, AreStoredForTheHost) {
  for (const auto& row : libraries()) {
    SCOPED_TRACE(row);
    const host library(row.name);
    // A library without settings has a null pointer here, so the test must stop before calling
    // through it.
    ASSERT_EQ(library.config != nullptr, row.has_config);
    if (!row.has_config) continue;

    // Made anew for each library, because the first read of every key below expects 0.
    const scratch_profile profile;
    const std::pair<const char*, int> settings[] = {
        {"Units", 42}, {"Formulation", INT_MAX}, {"Note", -7}};
    for (int key = 0; auto [name, written] : settings) {
      int value = -1;
      EXPECT_EQ(library.config(KALVETRA_CONFIG_READ, key, &value), KALVETRA_OK);
      EXPECT_EQ(value, 0);
      EXPECT_EQ(library.config(KALVETRA_CONFIG_WRITE, key, &written), KALVETRA_OK);
      EXPECT_TRUE(profile.holds(name, std::to_string(written)));
      // The key moves on only here, in the last call that needs it.
      EXPECT_EQ(library.config(KALVETRA_CONFIG_READ, key++, &value), KALVETRA_OK);
      EXPECT_EQ(value, written);
    }

    int value = 5;
    EXPECT_EQ(library.config(2, 0, &value), 1);
    EXPECT_EQ(library.config(0, 3, &value), 1);
    EXPECT_EQ(library.config(0, -1, &value), 1);
    EXPECT_EQ(library.config(0, 0, nullptr), 1);
    EXPECT_EQ(value, 5);
#ifndef _WIN32
    // /dev/null is not a folder, so nothing can be created below it. The next scratch_profile sets
    // the variable again.
    setenv("XDG_CONFIG_HOME", "/dev/null/no-folder", 1);
    EXPECT_EQ(library.config(KALVETRA_CONFIG_WRITE, 0, &value), KALVETRA_FAILED);
#endif
  }
}

}  // namespace
}  // namespace kalvetra::test
