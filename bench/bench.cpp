// Times the workloads through the exports of every library, and prints each as a multiple of one
// std::exp call timed in the same run. Takes Google Benchmark's options, such as
// --benchmark_filter='exp|kvif97'.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <list>
#include <map>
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
  std::array<double, 4> budget;  ///< in the order of library_names; 0 for none
  bool repeated = false;         ///< time a further property of a state that was just asked for
};

constexpr unsigned T = KALVETRA_PROP_T, P = KALVETRA_PROP_P, H = KALVETRA_PROP_H;
constexpr unsigned S = KALVETRA_PROP_S, Q = KALVETRA_PROP_Q;

constexpr auto workloads = std::to_array<workload>({
    {"tp_liquid", liquid, T, P, KALVETRA_PAIR_TP, H, {25, 2000, 60, 3000}},
    {"tp_vapour", vapour, T, P, KALVETRA_PAIR_TP, H, {30, 1500, 60, 1500}},
    {"tp_dense", dense, T, P, KALVETRA_PAIR_TP, H, {200, 3500, 400, 1500}},
    {"psat", boiling, P, Q, 0, H, {35, 20000, 150, 3000}},
    {"ph_liquid", liquid, P, H, KALVETRA_PAIR_PH, T, {300, 30000, 400, 6000}},
    {"ph_vapour", vapour, P, H, KALVETRA_PAIR_PH, T, {350, 30000, 400, 6000}},
    {"ph_wet", wet, P, H, KALVETRA_PAIR_PH, Q, {130, 22000, 400, 4000}},
    {"hs_vapour", vapour, H, S, KALVETRA_PAIR_HS, P, {5000, 600000, 1500, 0}},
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

void time_workload(benchmark::State& timer, const workload& work, const loaded_library& library,
                   const std::vector<inputs>& states) {
  std::size_t next = 0;
  double value = 0;
  // A repeated state changes now and then, so that the figure is not that of one lucky state.
  const std::size_t calls_per_state = work.repeated ? 0x4000 : 1;
  for ([[maybe_unused]] auto iteration : timer) {
    const auto [a, b] = states[(work.repeated ? next++ / calls_per_state : next++) % state_count];
    const int status = work.second == Q
                           ? library.psat(a, b, work.wanted, KALVETRA_UNITS_SI, &value)
                           : library.xyss(a, b, work.pair, work.wanted, KALVETRA_UNITS_SI, &value);
    if (status != KALVETRA_OK) {
      timer.SkipWithError("a state was refused");
      break;
    }
  }
}

void time_exp(benchmark::State& timer) {
  random_source random(1);
  std::vector<double> arguments(state_count);
  for (double& x : arguments) x = random.uniform(-5, 5);
  while (timer.KeepRunningBatch(state_count)) {
    double sum = 0;
    for (const double x : arguments) sum += std::exp(x);
    benchmark::DoNotOptimize(sum);
  }
}

/// Keeps the best time of each benchmark, and prints the table at the end.
class table_reporter final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& /*context*/) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const double time = run.GetAdjustedCPUTime();
      double& best = nanoseconds_.try_emplace(run.run_name.function_name, time).first->second;
      best = std::min(best, time);
    }
  }

  void Finalize() override {
    const double unit = nanoseconds_["exp"];
    std::printf("One exp takes %.2f ns. Cost of a call in exps (budget):\n\n%-10s", unit, "");
    for (const char* library : library_names) std::printf("%10s%9s", library, "");
    for (const workload& work : workloads) {
      std::printf("\n%-10s", work.name);
      for (std::size_t i = 0; i < library_names.size(); ++i) {
        const double cost = nanoseconds_[name_of(library_names[i], work)] / unit;
        const std::string budget = " (" + std::to_string(std::lround(work.budget[i])) + ")";
        cost > 0 ? std::printf("%10.0f", cost) : std::printf("%10s", "-");
        std::printf("%-9s", work.budget[i] > 0 ? budget.c_str() : "");
      }
    }
    std::printf("\n");
  }

  static std::string name_of(const std::string& library, const workload& work) {
    return library + '/' + work.name;
  }

 private:
  std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const auto repeat = [](benchmark::internal::Benchmark* run) {
    run->MinTime(0.1)->Repetitions(5);
  };
  repeat(benchmark::RegisterBenchmark("exp", time_exp));

  std::list<loaded_library> libraries;
  for (const char* name : library_names) {
    const loaded_library& library = libraries.emplace_back(name);
    for (const workload& work : workloads) {
      repeat(benchmark::RegisterBenchmark(
          table_reporter::name_of(name, work).c_str(),
          [&, states = states_of(work, library)](benchmark::State& timer) {
            time_workload(timer, work, library, states);
          }));
    }
  }
  table_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
