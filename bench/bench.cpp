// Times the workloads through the exports of every library, in nanoseconds a call. An argument
// selects the figures whose name contains it, such as kvif97, ph_ or kvsf95/psat.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/loaded_library.hpp"
#include "support/random.hpp"

namespace {

using kalvetra::test::loaded_library;
using kalvetra::test::random_source;

constexpr std::array library_names{"kvif97", "kvsf95", "kvif67", "kvnb84"};
constexpr std::size_t state_count = 4096;  // more than any cache holds

/// In K and MPa, with a quality for the saturated states.
struct state_box {
  double min_T, max_T, min_p, max_p;
  double min_x = -1, max_x = -1;
};
constexpr state_box liquid{280, 550, 10, 50}, vapour{600, 1000, 0.01, 10}, dense{650, 700, 35, 60};
constexpr state_box boiling{0, 0, 0.01, 15, 0, 0}, wet{0, 0, 0.01, 15, 0.05, 0.95};

struct workload {
  const char* name;
  state_box box;
  unsigned first, second, pair;  ///< the inputs; a second of Q means kalvetra_psat
  unsigned wanted;
  std::array<double, 4> budget;  ///< in exps, in the order of library_names; 0 for none
  bool repeated = false;         ///< time a further property of a state that was just asked for
};

constexpr unsigned T = KALVETRA_PROP_T, P = KALVETRA_PROP_P, H = KALVETRA_PROP_H;
constexpr unsigned S = KALVETRA_PROP_S, Q = KALVETRA_PROP_Q;

constexpr auto workloads = std::to_array<workload>({
    {"tp_liquid", liquid, T, P, KALVETRA_PAIR_TP, H, {25, 2000, 60, 3000}},
    {"tp_vapour", vapour, T, P, KALVETRA_PAIR_TP, H, {30, 1500, 60, 1500}},
    {"tp_dense", dense, T, P, KALVETRA_PAIR_TP, H, {200, 3500, 400, 1500}},
    {"psat", boiling, P, Q, 0, H, {35, 20000, 150, 3000}},
    {"ph_liquid", liquid, P, H, KALVETRA_PAIR_PH, T, {300, 4000, 400, 6000}},
    {"ph_vapour", vapour, P, H, KALVETRA_PAIR_PH, T, {350, 4000, 400, 6000}},
    {"ph_wet", wet, P, H, KALVETRA_PAIR_PH, Q, {130, 5800, 400, 4000}},
    {"hs_vapour", vapour, H, S, KALVETRA_PAIR_HS, P, {5000, 36000, 1500, 0}},
    {"second", liquid, T, P, KALVETRA_PAIR_TP, S, {0, 150, 0, 50}, true},
});

struct inputs {
  double a, b;
};

std::vector<inputs> states_of(const workload& work, const loaded_library& library) {
  const state_box& box = work.box;
  random_source random(1);
  std::vector<inputs> states(state_count);
  for (auto& [a, b] : states) {
    const double t = random.uniform(box.min_T, box.max_T) - 273.15;
    const double p = 10 * random.uniform(box.min_p, box.max_p);
    const double x = random.uniform(box.min_x, box.max_x);
    const auto value_of = [&](unsigned property) {
      double value = NAN;
      x < 0 ? library.xyss(t, p, KALVETRA_PAIR_TP, property, KALVETRA_UNITS_SI, &value)
            : library.psat(p, x, property, KALVETRA_UNITS_SI, &value);
      return value;
    };
    a = value_of(work.first);
    b = value_of(work.second);
  }
  return states;
}

/// Nanoseconds a call, where `pass` makes state_count calls. Whatever else the machine is doing can
/// only add time, so the quickest round counts.
template <class Pass>
double best_time(const Pass& pass) {
  using namespace std::chrono;
  constexpr int rounds = 5;
  constexpr auto shortest_round = 100ms;
  double best = INFINITY;
  for (int round = 0; round < rounds; ++round) {
    const auto start = steady_clock::now();
    duration<double, std::nano> elapsed{};
    double calls = 0;
    for (; elapsed < shortest_round; elapsed = steady_clock::now() - start) {
      pass();
      calls += state_count;
    }
    best = std::min(best, elapsed.count() / calls);
  }
  return best;
}

/// 0 if the library refuses a state.
double time_workload(const workload& work, const loaded_library& library) {
  const std::vector<inputs> states = states_of(work, library);
  // A repeated state changes now and then, so that the figure is not that of one lucky state.
  const std::size_t calls_per_state = work.repeated ? state_count / 4 : 1;
  int statuses = KALVETRA_OK;
  const double time = best_time([&] {
    double value = 0;
    for (std::size_t i = 0; i < state_count; i += calls_per_state) {
      const auto [a, b] = states[i];
      for (std::size_t call = 0; call < calls_per_state; ++call) {
        statuses |= work.second == Q
                        ? library.psat(a, b, work.wanted, KALVETRA_UNITS_SI, &value)
                        : library.xyss(a, b, work.pair, work.wanted, KALVETRA_UNITS_SI, &value);
      }
    }
  });
  return statuses == KALVETRA_OK ? time : 0;
}

double time_exp() {
  random_source random(1);
  std::vector<double> arguments(state_count);
  for (double& x : arguments) x = random.uniform(-5, 5);
  return best_time([&] {
    double sum = 0;
    for (const double x : arguments) sum += std::exp(x);
    [[maybe_unused]] const volatile double kept = sum;
  });
}

using time_table = std::array<std::array<double, library_names.size()>, workloads.size()>;

/// The times as multiples of `unit`.
void print(const time_table& times, double unit, bool with_budgets) {
  std::printf("\n%-10s", "");
  for (const char* library : library_names) std::printf("%10s%9s", library, "");
  for (std::size_t row = 0; row < workloads.size(); ++row) {
    std::printf("\n%-10s", workloads[row].name);
    for (std::size_t column = 0; column < library_names.size(); ++column) {
      const double cost = times[row][column] / unit, budget = workloads[row].budget[column];
      const std::string limit = " (" + std::to_string(std::lround(budget)) + ")";
      cost > 0 ? std::printf("%10.0f", cost) : std::printf("%10s", "-");
      std::printf("%-9s", with_budgets && budget > 0 ? limit.c_str() : "");
    }
  }
  std::printf("\n");
}

// The budgets' unit is the exp of Linux. A slower one would only flatter the DLLs, which are held
// to the nanoseconds of the Linux libraries instead.
#ifdef _WIN32
constexpr bool has_budgets = false;
#else
constexpr bool has_budgets = true;
#endif

}  // namespace

int main(int argc, char** argv) {
  const std::string selection = argc > 1 ? argv[1] : "";
  time_table times{};
  for (std::size_t column = 0; column < library_names.size(); ++column) {
    const loaded_library library(library_names[column]);
    for (std::size_t row = 0; row < workloads.size(); ++row) {
      const std::string name = std::string(library_names[column]) + '/' + workloads[row].name;
      if (name.find(selection) == name.npos) continue;
      times[row][column] = time_workload(workloads[row], library);
    }
  }

  std::printf("Nanoseconds a call:\n");
  print(times, 1, false);
  if (has_budgets) {
    const double unit = time_exp();
    std::printf("\nThe same in exps of %.2f ns (budget):\n", unit);
    print(times, unit, true);
  }
}
