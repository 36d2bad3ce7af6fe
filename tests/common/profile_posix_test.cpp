/*
 * Checks that changing one setting in an INI text leaves the rest of it intact, first on plain
 * strings, then on real files. The fixture points HOME at a folder named after the process, which
 * keeps the user's own settings out of play. Where writers compete or die, the writing happens in
 * forked children, and the parent reads the file only after it has collected them.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/platform/ini_text.hpp"
#include "common/platform/profile.hpp"

namespace kalvetra {
namespace {

namespace fs = std::filesystem;

TEST(IniText, ChangesOneValueAndNothingElse) {
  // A missing section goes to the end, after a line break if the text lacks one. A new key goes
  // before the blank line that closes its section, with the line ending in use there.
  const std::pair<const char*, const char*> cases[] = {
      {"", "[Kalvetra]\nUnits=7\n"},
      {"[Other]\nUnits=1", "[Other]\nUnits=1\n[Kalvetra]\nUnits=7\n"},
      {"[ KALVETRA ]\n;Units=2\n units = 1 \nx=y\n", "[ KALVETRA ]\n;Units=2\n units = 7 \nx=y\n"},
      {"[Kalvetra]\r\nx=1\r\n\r\n[B]\r\n", "[Kalvetra]\r\nx=1\r\nUnits=7\r\n\r\n[B]\r\n"},
      {"\xEF\xBB\xBF[Kalvetra]\nUnits=\n", "\xEF\xBB\xBF[Kalvetra]\nUnits=7\n"},
      {"[Kalvetra]\nUnitsX=1", "[Kalvetra]\nUnitsX=1\nUnits=7\n"},
  };
  for (const auto& [before, after] : cases) {
    EXPECT_EQ(with_ini_value(before, "Kalvetra", "Units", "7"), after);
    EXPECT_EQ(ini_value(after, "kalvetra", "UNITS"), "7") << after;
  }
}

class Profile : public testing::Test {
 protected:
  Profile() {
    fs::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
  }
  ~Profile() override { fs::remove_all(home); }

  template <class Work>
  static void in_child_process(const Work& work) {
    // _exit skips destructors and exit handlers, so a child cannot remove the folder that the
    // parent still uses.
    if (fork() == 0) _exit(work() ? 0 : 1);
  }
  // Collects whichever child ends first, so it must be called once for each child started.
  static bool child_succeeded() {
    int status = -1;
    wait(&status);
    return status == 0;
  }

  // file is built from home, so home must be declared first.
  const fs::path home = fs::absolute("profile-" + std::to_string(getpid()));
  const fs::path file = home / ".config/kalvetra/win.ini";
};

TEST_F(Profile, LivesUnderTheConfigurationFolder) {
  ASSERT_TRUE(write_profile_int("S", "k", 1));
  EXPECT_TRUE(fs::exists(file));

  setenv("XDG_CONFIG_HOME", (home / "elsewhere").c_str(), 1);
  EXPECT_EQ(get_profile_int("S", "k"), 0);
  ASSERT_TRUE(write_profile_int("S", "k", -2));
  std::ostringstream text;
  text << std::ifstream(home / "elsewhere/kalvetra/win.ini").rdbuf();
  EXPECT_EQ(text.str(), "[S]\nk=-2\n");
}

TEST_F(Profile, KeepsALinkAndItsPermissions) {
  // A writer that put a new file in the link's place would lose both the link and these
  // permissions.
  constexpr auto private_file = fs::perms::owner_read | fs::perms::owner_write;
  std::ofstream(home / "real.ini") << "[S]\nold=5\n";
  fs::permissions(home / "real.ini", private_file);
  fs::create_directories(file.parent_path());
  fs::create_symlink(home / "real.ini", file);

  ASSERT_TRUE(write_profile_int("S", "k", 1));
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(fs::status(file).permissions(), private_file);
  EXPECT_EQ(get_profile_int("S", "old"), 5);
}

TEST_F(Profile, LosesNothingToConcurrentWriters) {
  constexpr int writers = 4, keys = 25;
  for (int writer = 0; writer < writers; ++writer) {
    in_child_process([&] {
      for (int n = writer * keys; n < (writer + 1) * keys; ++n) {
        // Values start at 1 because a lost key reads as 0 and must not pass.
        if (!write_profile_int("S", std::to_string(n), n + 1)) return false;
      }
      return true;
    });
  }
  for (int writer = 0; writer < writers; ++writer) EXPECT_TRUE(child_succeeded());
  for (int n = 0; n < writers * keys; ++n)
    EXPECT_EQ(get_profile_int("S", std::to_string(n)), n + 1);
}

TEST_F(Profile, LosesNothingToAWriterThatDiesHalfway) {
  ASSERT_TRUE(write_profile_int("S", "k", 1));
  in_child_process([] {
    // The new text, "[S]\nk=2\n", has 8 bytes, so the limit of 5 stops the child in mid-write.
    const rlimit five_bytes{5, 5};
    setrlimit(RLIMIT_FSIZE, &five_bytes);
    std::signal(SIGXFSZ, [](int) { _exit(1); });
    return write_profile_int("S", "k", 2);
  });
  EXPECT_FALSE(child_succeeded());
  EXPECT_EQ(get_profile_int("S", "k"), 1);
  EXPECT_TRUE(write_profile_int("S", "k", 3));
}

}  // namespace
}  // namespace kalvetra
