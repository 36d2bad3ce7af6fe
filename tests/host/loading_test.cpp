// Loading and unloading, alone and side by side.
#include <algorithm>
#include <list>
#include <optional>

#include "host/host.hpp"
#include "support/heap.hpp"
#include "support/hostile_environment.hpp"

namespace kalvetra::test {
namespace {

/// Every property of every ordinary state, by code and by name, and the constants.
/// `call` makes each call.
template <class Call>
std::vector<reply> all_answers(const host& library, const Call& call) {
  std::vector<reply> answers;
  for (const query& state : ordinary_states()) {
    for (unsigned code = 0; code < property_count; ++code) {
      answers.push_back(call([&] { return library.ask(state, name_of(property{code})); }));
      answers.push_back(call([&] { return library.ask(state, code); }));
    }
  }
  for (unsigned which = 0; which < 16; ++which) {
    answers.push_back(call([&] {
      reply constant{};
      constant.status = library.constant(which, ENGLISH, &constant.value);
      return constant;
    }));
  }
  return answers;
}

std::vector<reply> all_answers(const host& library) {
  return all_answers(library, [](const auto& call) { return call(); });
}

TEST(Loading, EachAnswersAmongTheOthersAsItDoesAlone) {
  std::vector<std::pair<const char*, std::vector<reply>>> alone;
  for (const auto& row : libraries()) alone.emplace_back(row.name, all_answers(host(row.name)));

  for (const bool global : {false, true}) {
    for (int order = 0; order < 2; ++order) {
      std::ranges::reverse(alone);
      std::list<host> together;
      for (const auto& [name, answers] : alone) together.emplace_back(name, global);
      auto library = together.begin();
      for (const auto& [name, answers] : alone) EXPECT_EQ(all_answers(*library++), answers) << name;
    }
  }
}

TEST(Loading, AHostWithTrapsOnGetsTheSameAnswersAndKeepsItsRegister) {
  for (const auto& row : libraries()) {
    SCOPED_TRACE(row);
    const auto expected = all_answers(host(row.name));
    ASSERT_FALSE(host::is_loaded(row.name));

    std::optional<host> library;
    bool intact = false;
    {
      const hostile_environment traps_on;
      library.emplace(row.name);
      intact = hostile_environment::is_intact();
    }
    EXPECT_TRUE(intact);
    const auto with_traps_on = [](const auto& call) {
      const hostile_environment traps_on;
      return call();
    };
    EXPECT_EQ(all_answers(*library, with_traps_on), expected);
  }
}

TEST(Loading, AgainAndAgainLeaksNothing) {
  for (const auto& row : libraries()) {
    SCOPED_TRACE(row);
    const auto cycle = [&](int times) {
      for (int i = 0; i < times; ++i) {
        all_answers(host(row.name));
        ASSERT_FALSE(host::is_loaded(row.name));
      }
    };
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer itself keeps a record of each static destructor that was ever registered.
    // Its check at exit finds what these loads leak.
    cycle(2);
#else
    // The loader's and the allocator's own tables grow at first, but only a leak grows every time.
    bool grows = true;
    for (int round = 0; round < 10 && grows; ++round) {
      const std::size_t before = heap_in_use();
      cycle(10);
      grows = heap_in_use() > before;
    }
    EXPECT_FALSE(grows);
#endif
  }
}

}  // namespace
}  // namespace kalvetra::test
