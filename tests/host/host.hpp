// What the host-level tests share: the table of libraries, and a short way to ask one.
// Unless a call says otherwise, numbers are in the SI set: °C, bar, m³/kg, kJ/kg.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <utility>
#include <vector>

#include "support/loaded_library.hpp"

namespace kalvetra::test {

// The codes, by the short names that the tests' tables use.
// clang-format off
enum property : unsigned {
  T, P, V, D, Z, A, S, U, H, G, CV, CP, W, ALPHA, KAPPA, DPDT, DVDT, DVDP, MU, KT, ST, PR, DC, IJT,
  JT, Q, GAMMA, HV, property_count
};
// clang-format on
/// The ten pairs, then the two saturation functions.
enum route : unsigned { TP, TV, TH, TS, TU, PV, PH, PS, PU, HS, TX, PX, route_count };
enum unit_choice : unsigned { SI, ENGLISH };

const char* name_of(property code);
std::pair<property, property> inputs_of(route way);

inline constexpr double kelvin_offset = 273.15;

struct point {
  double t, p;
};

/// The inputs that fix a state.
struct query {
  route way;
  double a, b;
  unsigned units = SI;
};
std::ostream& operator<<(std::ostream& out, const query& state);

/// What the out-parameter holds before a call.
inline constexpr double untouched = -7777;

struct reply {
  int status;
  double value = untouched;
  bool operator==(const reply&) const = default;
};
std::ostream& operator<<(std::ostream& out, const reply& result);

/// A library, and what is promised of it.
struct library_row {
  const char* name;
  std::array<const char*, 3> texts;  ///< title, version, build date
  std::array<double, 8> constants;   ///< to five digits
  bool has_reference_constants;
  bool has_config;
  bool has_side_markers;  ///< Q tells liquid from vapour
  std::vector<property> never_answered;
  bool has_liquid_gamma = true;
  bool has_supersaturated_vapour =
      false;                      ///< below the triple point, where (T, p) gives the liquid
  double gas_constant = 0.46152;  ///< kJ/(kg·K), in Z

  double min_t, max_t;
  double min_p;  ///< of the sweeps
  double (*max_p)(double t);

  /// Whether the library serves that pair for a state at (t, p) with the quality or marker x.
  bool (*serves)(route way, point at, double x);

  /// A point on one of the boundaries between the formulation's regions, for u from 0 to 1.
  point (*inner_boundary)(double u) = nullptr;
  /// Whether the steps at those boundaries make a pair ambiguous at this point.
  bool (*near_step)(point at) = nullptr;
  /// Whether the formulation has, unlike water, a second state with this point's inputs.
  bool (*has_twin)(route way, point at) = nullptr;

  /// Relative errors that a round trip may have.
  struct {
    double single_phase, mixture, critical, step;
  } tolerance;
};
std::ostream& operator<<(std::ostream& out, const library_row& row);

const std::vector<library_row>& libraries();

class host : public loaded_library {
 public:
  using loaded_library::loaded_library;

  reply ask(const query& state, unsigned code) const;
  reply ask(const query& state, const char* name) const;

  /// The value; a failure of the test, and NaN, unless the status is 0.
  double get(const query& state, property code) const;
  double get_constant(unsigned which, unsigned units = SI) const;

  /// A failure of the test unless, of a single phase's properties up to GAMMA, just these are
  /// refused.
  void expect_refused(const query& state, const std::vector<property>& codes) const;

  /// The inputs of another route for the same state.
  query by(route way, const query& state) const;
};

/// States of every kind that all four libraries answer, by every route but (h, s).
const std::vector<query>& ordinary_states();

/// Each test of this fixture runs once for each library.
class EachLibrary : public testing::TestWithParam<library_row> {
 protected:
  const library_row& row = GetParam();
  const host library{row.name};
};

}  // namespace kalvetra::test
