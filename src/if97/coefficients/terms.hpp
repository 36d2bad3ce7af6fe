// The rows of the coefficient tables.
#pragma once

namespace kalvetra::if97 {

/// n x^I y^J
struct backward_term {
  int I, J;
  double n;
};

/// n x^I y^J, where I is a multiple of a quarter.
struct fractional_term {
  double I;
  int J;
  double n;
};

/// n y^J
struct power_term {
  static constexpr int I = 0;
  int J;
  double n;
};

}  // namespace kalvetra::if97
