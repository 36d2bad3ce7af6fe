// The exports of kvsf95 and kvnb84.
// No export calls another: in a host that loads two libraries it might reach the other one's.
#include <kalvetra/kalvetra.h>

#include "common/config.hpp"
#include "common/frame.hpp"
#include "common/property_names.hpp"

using namespace kalvetra;

// The frame functions are noexcept and do the checking, so nothing is tested or caught here.
int kalvetra_tsat(double t, double x, unsigned property, unsigned units, double* out) {
  return frame::tsat(t, x, property, units, out);
}

int kalvetra_psat(double p, double x, unsigned property, unsigned units, double* out) {
  return frame::psat(p, x, property, units, out);
}

int kalvetra_xyss(double a, double b, unsigned pair, unsigned property, unsigned units,
                  double* out) {
  return frame::xyss(a, b, pair, property, units, out);
}

// The name is parsed before the frame is entered, and so before its fp_guard exists. The resulting
// code then passes the same range check as a numeric one.
int kalvetra_tsat_str(double t, double x, const char* property, unsigned units, double* out) {
  return frame::tsat(t, x, parse_property(property), units, out);
}

int kalvetra_psat_str(double p, double x, const char* property, unsigned units, double* out) {
  return frame::psat(p, x, parse_property(property), units, out);
}

// Only the property has a text form; the pair remains a number.
int kalvetra_xyss_str(double a, double b, unsigned pair, const char* property, unsigned units,
                      double* out) {
  return frame::xyss(a, b, pair, parse_property(property), units, out);
}

int kalvetra_const(unsigned which, unsigned units, double* out) {
  return frame::constant(which, units, out);
}

// This goes straight to config and not through the frame, so no fp_guard is involved.
int kalvetra_config(int mode, int key, int* value) { return config(mode, key, value); }

// The pointer is handed on as it is, and the caller must not free it.
const char* kalvetra_info(int which) { return frame::info(which); }
