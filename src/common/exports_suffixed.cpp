// The exports of kvif97 and kvif67, but for kalvetra_configA, which only kvif97 has.
// No export calls another: in a host that loads two libraries it might reach the other one's.
#include <kalvetra/kalvetra.h>

#include "common/frame.hpp"
#include "common/property_names.hpp"

using namespace kalvetra;

int kalvetra_tsatA(double t, double x, unsigned property, unsigned units, double* out) {
  return frame::tsat(t, x, property, units, out);
}

int kalvetra_psatA(double p, double x, unsigned property, unsigned units, double* out) {
  return frame::psat(p, x, property, units, out);
}

int kalvetra_xyssA(double a, double b, unsigned pair, unsigned property, unsigned units,
                   double* out) {
  return frame::xyss(a, b, pair, property, units, out);
}

int kalvetra_tsatA_str(double t, double x, const char* property, unsigned units, double* out) {
  return frame::tsat(t, x, parse_property(property), units, out);
}

int kalvetra_psatA_str(double p, double x, const char* property, unsigned units, double* out) {
  return frame::psat(p, x, parse_property(property), units, out);
}

int kalvetra_xyssA_str(double a, double b, unsigned pair, const char* property, unsigned units,
                       double* out) {
  return frame::xyss(a, b, pair, parse_property(property), units, out);
}

int kalvetra_constA(unsigned which, unsigned units, double* out) {
  return frame::constant(which, units, out);
}

const char* kalvetra_infoA(int which) { return frame::info(which); }
