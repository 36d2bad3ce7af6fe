// Seeded states over each library's whole range, given back through every pair.
#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "host/host.hpp"
#include "support/random.hpp"

namespace kalvetra::test {
namespace {

/// What a library says of one state.
class measured_state {
 public:
  measured_state(const host& library, const query& state) {
    for (const property code : {T, P, V, S, U, H, Q}) values_[code] = library.get(state, code);
  }

  double operator[](property code) const { return values_[code]; }
  point at() const { return {values_[T], values_[P]}; }
  bool is_mixture() const { return values_[Q] > 0 && values_[Q] < 1; }
  bool is_dense() const { return values_[V] < 0.0031; }

  /// How far off a value of that property is, relative to a size that cannot vanish.
  double error(property code, double value) const {
    double size = std::abs(values_[code]);
    if (code == T) size = values_[T] + kelvin_offset;
    if (code == P && is_dense())
      size += 1000;  // on which a liquid's other properties hardly depend
    if (code == H || code == U) size = std::max(size, 1000.0);
    if (code == Q) size = 1;
    if (code == S) size = std::max(size, 3.0);
    return std::abs(value - values_[code]) / size;
  }

 private:
  std::array<double, property_count> values_{};
};

/// Whether water has only this state with those inputs, and they fix it well.
bool is_unique(route way, const measured_state& state) {
  const bool mixture = state.is_mixture();
  const double z = 100 * state[P] * state[V] / (0.4615 * (state[T] + kelvin_offset));
  switch (way) {
    // Compressing a liquid can raise its h and u into the span of the mixtures, and those of an
    // ideal gas do not depend on the pressure.
    case TH:
    case TU: return mixture || (!state.is_dense() && z < 0.95);
    // Below its density maximum, water expands on cooling and gains entropy on compression.
    case PV:
    case TS: return mixture || !state.is_dense() || state[T] > 10;
    default: return true;
  }
}

class sweep {
 public:
  sweep(const library_row& row, const host& library, double tolerance)
      : row_(row), library_(library), tolerance_(tolerance) {}

  /// Prints the worst point, which is what the reference page quotes.
  ~sweep() {
    std::cout << "worst: " << row_.name << ' '
              << testing::UnitTest::GetInstance()->current_test_info()->name() << ' '
              << std::setprecision(2) << worst_ << ' ' << worst_place_ << '\n';
  }

  /// The answer always has the inputs; where they are unique, it is the state that they came from.
  void give_back(const query& origin) {
    if (testing::Test::HasFailure()) return;
    SCOPED_TRACE(origin);
    const measured_state state(library_, origin);
    const bool near_step = row_.near_step != nullptr && row_.near_step(state.at());

    for (const route way : {TV, TH, TS, TU, PV, PH, PS, PU, HS}) {
      if (!row_.serves(way, state.at(), state[Q])) continue;
      const auto [first, second] = inputs_of(way);
      const query inputs{way, state[first], state[second]};
      ASSERT_EQ(library_.ask(inputs, T).status, KALVETRA_OK) << inputs;
      const measured_state found(library_, inputs);

      // A compressed liquid may come back as a mixture, and then has a mixture's accuracy.
      double allowed = tolerance_;
      if (found.is_mixture()) allowed = std::max(allowed, row_.tolerance.mixture);
      if (near_step) allowed = std::max(allowed, row_.tolerance.step);

      const bool unique =
          is_unique(way, state) && !(row_.has_twin != nullptr && row_.has_twin(way, state.at()));

      // The volume of a nearly liquid mixture magnifies an error in its quality a thousandfold.
      const property extent = state.is_mixture() && second != V ? Q : V;
      for (const property code : {T, P, extent, S, U, H}) {
        if (code != first && code != second && !unique) continue;
        const double error = state.error(code, found[code]);
        EXPECT_LE(error, allowed) << name_of(code) << " from " << inputs;
        if (allowed == tolerance_) note(error, code, inputs);
      }
    }
  }

 private:
  void note(double error, property code, const query& inputs) {
    if (error <= worst_) return;
    worst_ = error;
    std::ostringstream place;
    place << "in " << name_of(code) << " from " << inputs;
    worst_place_ = place.str();
  }

  const library_row& row_;
  const host& library_;
  double tolerance_;
  double worst_ = 0;
  std::string worst_place_;
};

constexpr int states_per_sweep = 1000;

TEST_P(EachLibrary, RoundTripsSinglePhases) {
  sweep trips(row, library, row.tolerance.single_phase);
  random_source random(1);
  for (int i = 0; i < 2 * states_per_sweep; ++i) {
    const double t =
        random.logarithmic(row.min_t + kelvin_offset, row.max_t + kelvin_offset) - kelvin_offset;
    const double top = row.max_p(t);
    trips.give_back(
        {TP, t, i % 2 == 0 ? random.logarithmic(row.min_p, top) : random.uniform(row.min_p, top)});
  }
}

TEST_P(EachLibrary, RoundTripsTheEdgesOfItsRange) {
  sweep trips(row, library, row.tolerance.single_phase);
  random_source random(2);
  for (int i = 0; i < states_per_sweep / 4; ++i) {
    for (const double t : {row.min_t, row.max_t}) {
      trips.give_back({TP, t, random.logarithmic(row.min_p, row.max_p(t))});
    }
    const double t = random.uniform(row.min_t, row.max_t);
    trips.give_back({TP, t, row.max_p(t)});
  }
}

TEST_P(EachLibrary, RoundTripsNextToTheSaturationLine) {
  sweep trips(row, library, row.tolerance.single_phase);
  random_source random(3);
  for (int i = 0; i < states_per_sweep; ++i) {
    const double t = random.uniform(0.02, 373);
    const double p = library.get({TX, t, 0}, P);
    trips.give_back({TP, t, p * (1 + random.sign() * random.logarithmic(1e-6, 1e-2))});
  }
}

TEST_P(EachLibrary, RoundTripsMixtures) {
  sweep trips(row, library, row.tolerance.mixture);
  random_source random(4);
  for (int i = 0; i < states_per_sweep / 2; ++i) {
    trips.give_back({TX, random.uniform(0.02, 373.9), random.uniform(0.001, 0.999)});
    trips.give_back({PX, random.logarithmic(0.0062, 220.5), random.uniform(0.001, 0.999)});
  }
}

TEST_P(EachLibrary, RoundTripsAroundTheCriticalPoint) {
  const double tc = library.get_constant(KALVETRA_CONST_CRITICAL_T);
  const double pc = library.get_constant(KALVETRA_CONST_CRITICAL_P);
  constexpr double slope = 2.68;  // bar/K, of the saturation line and the critical isochore
  sweep trips(row, library, row.tolerance.critical);
  random_source random(5);
  for (int i = 0; i < states_per_sweep; ++i) {
    const double dt = random.sign() * random.logarithmic(1e-4, 10);
    const double dp = random.sign() * random.logarithmic(1e-3, 10);
    trips.give_back({TP, tc + dt, pc + slope * dt + dp});
  }
}

TEST_P(EachLibrary, RoundTripsAcrossItsInnerBoundaries) {
  if (row.inner_boundary == nullptr) return;
  sweep trips(row, library, row.tolerance.step);
  random_source random(6);
  for (int i = 0; i < states_per_sweep; ++i) {
    const auto [t, p] = row.inner_boundary(random.uniform(0, 1));
    trips.give_back({TP, t + (i % 4 == 0 ? 0 : random.sign() * random.logarithmic(1e-9, 0.1)), p});
  }
}

}  // namespace
}  // namespace kalvetra::test
