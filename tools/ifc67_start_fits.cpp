// Makes src/ifc67/start_tables.hpp: least-squares fits of T and 1/cp to the library's own forward
// routines, in the form that src/ifc67/start_fit.hpp defines.
//
//   cmake --build --preset release --target ifc67_start_tables
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ifc67/backward.hpp"
#include "ifc67/phases.hpp"
#include "ifc67/saturation.hpp"
#include "ifc67/start_fit.hpp"

namespace {

using namespace kalvetra::ifc67;

struct table {
  const char* name;
  const char* routine;
  side phase;
  double (*property)(side, double p, double T);
  interval range;  ///< of the property
  fit_point (*point)(double p, double value);
  std::size_t blocks;
  std::vector<double> leading;  ///< the first coefficients of its first fit, which are fixed
};

const std::array<table, 4> tables{{
    {"tphd_fits",
     "TPHD",
     side::vapour,
     enthalpy,
     vapour_enthalpies,
     tphd_point,
     3,
     {0.00042013621, -0.41932327, 151.41077, -2252.0652}},
    {"tpsd_fits",
     "TPSD",
     side::vapour,
     entropy,
     vapour_entropies,
     tpsd_point,
     3,
     {-5.5599547, 84.393608, 3318.8124, 4172.9928}},
    {"tphl_fits",
     "TPHL",
     side::liquid,
     enthalpy,
     liquid_enthalpies,
     tphl_point,
     1,
     {2.1407282, -59.860018}},
    {"tpsl_fits",
     "TPSL",
     side::liquid,
     entropy,
     liquid_entropies,
     tpsl_point,
     1,
     {8126.8196, -44863.246}},
}};

struct state {
  fit_point point;
  double T, slope;
};

/// A grid over the table's side: even in T, and both even and geometric in p.
std::vector<state> states_of(const table& table, std::size_t block) {
  constexpr int pressures = 300, temperatures = 200;
  constexpr interval fitted{0.1, pressure_range.high};
  std::vector<state> states;
  for (int i = 0; i <= pressures; ++i) {
    const double share = double(i) / pressures;
    for (const double p : {std::lerp(fitted.low, fitted.high, share),
                           fitted.clamp(fitted.low * std::pow(fitted.high / fitted.low, share))}) {
      const auto [coldest, hottest] = temperatures_of(table.phase, p);
      for (int j = 0; j <= temperatures; ++j) {
        const double T = std::lerp(coldest, hottest, double(j) / temperatures);
        const double value = table.property(table.phase, p, T);
        const fit_point point = table.point(p, value);
        if (point.block != block || !table.range.contains(value)) continue;
        states.push_back({point, T, 1 / heat_capacity(table.phase, p, T)});
      }
    }
  }
  return states;
}

double to_eight_digits(double x) {
  std::array<char, 32> text;
  std::snprintf(text.data(), text.size(), "%.7e", x);
  return std::strtod(text.data(), nullptr);
}

using column = std::vector<double>;

double dot(const column& a, const column& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
  return sum;
}

void subtract(column& a, double factor, const column& b) {
  for (std::size_t i = 0; i < a.size(); ++i) a[i] -= factor * b[i];
}

/// Least squares by modified Gram-Schmidt, from the last term to the first. Back substitution then
/// runs from the first to the last, and each coefficient is fixed or rounded before the next is
/// found. So the later ones make up for it, which matters: the terms cancel to many digits.
fit least_squares(const std::vector<state>& states, double state::*target,
                  const std::vector<double>& leading) {
  constexpr std::size_t n = std::tuple_size_v<fit>;
  std::array<column, n + 1> columns;  // the target, then one for each term
  for (const state& s : states) {
    columns[0].push_back(s.*target);
    for (std::size_t k = 0; k < n; ++k) {
      fit term{};
      term[k] = 1;
      columns[k + 1].push_back(s.point.evaluate(term));
    }
  }

  std::array<std::array<double, n + 1>, n + 1> along{};  // [k][j]: column j's share of column k
  for (std::size_t k = n; k > 0; --k) {
    const double length2 = dot(columns[k], columns[k]);
    for (std::size_t j = 0; j < k; ++j) {
      along[k][j] = dot(columns[j], columns[k]) / length2;
      subtract(columns[j], along[k][j], columns[k]);
    }
  }

  fit c{};
  for (std::size_t k = 0; k < n; ++k) {
    double best = along[k + 1][0];
    for (std::size_t j = 0; j < k; ++j) best -= along[k + 1][j + 1] * c[j];
    c[k] = k < leading.size() ? leading[k] : to_eight_digits(best);
  }
  return c;
}

void write_fit(std::FILE* out, const char* title, const char* unit,
               const std::vector<state>& states, double state::*target,
               const std::vector<double>& leading) {
  const fit c = least_squares(states, target, leading);
  double worst = 0, squares = 0;
  for (const state& s : states) {
    const double error = s.point.evaluate(c) - s.*target;
    worst = std::max(worst, std::abs(error));
    squares += error * error;
  }
  std::fprintf(out, "    // %s: error %.2g rms, %.2g at most (%s)\n    {", title,
               std::sqrt(squares / states.size()), worst, unit);
  for (std::size_t k = 0; k < c.size(); ++k) {
    const char* after = k + 1 == c.size() ? "},\n" : k % 4 == 3 ? ",\n     " : ", ";
    std::fprintf(out, "%14.7e%s", c[k], after);
  }
}

void write_table(std::FILE* out, const table& table) {
  std::fprintf(out, "\n// %s\ninline constexpr std::array<fit_pair, %zu> %s{{\n", table.routine,
               table.blocks, table.name);
  for (std::size_t block = 0; block < table.blocks; ++block) {
    const std::vector<state> states = states_of(table, block);
    std::fprintf(out, "  {  // block %zu, over %zu states\n", block + 1, states.size());
    write_fit(out, "T", "°F", states, &state::T, block == 0 ? table.leading : column{});
    write_fit(out, "1/cp", "lbm·°R/Btu", states, &state::slope, {});
    std::fputs("  },\n", out);
  }
  std::fputs("}};\n", out);
}

}  // namespace

int main(int argc, char** argv) {
  std::FILE* const out = argc == 2 ? std::fopen(argv[1], "w") : nullptr;
  if (out == nullptr) {
    std::fputs("usage: ifc67_start_fits <file that can be written>\n", stderr);
    return EXIT_FAILURE;
  }
  std::fputs(
      R"(// The start fits of the searches for T. Do not edit: tools/ifc67_start_fits.cpp makes this file,
//
//   cmake --build --preset release --target ifc67_start_tables
//
// The errors are those of the start values, measured from 0.1 to 16000 psia. They decide how many
// steps a search takes, not where it ends.
#pragma once

#include <array>

#include "ifc67/start_fit.hpp"

namespace kalvetra::ifc67 {
// clang-format off
)",
      out);
  for (const table& table : tables) write_table(out, table);
  std::fputs("\n// clang-format on\n}  // namespace kalvetra::ifc67\n", out);
  return std::fclose(out) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
