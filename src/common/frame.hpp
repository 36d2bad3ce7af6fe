// The bodies of the exports, which are the same in all four libraries. The arguments and results
// are those of the public header.
#pragma once

namespace kalvetra::frame {

int tsat(double t, double x, unsigned property, unsigned units, double* out) noexcept;
int psat(double p, double x, unsigned property, unsigned units, double* out) noexcept;
int xyss(double a, double b, unsigned pair, unsigned property, unsigned units,
         double* out) noexcept;
int constant(unsigned which, unsigned units, double* out) noexcept;
const char* info(int which) noexcept;

}  // namespace kalvetra::frame
