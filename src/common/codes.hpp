// The codes of the public header, as types.
#pragma once

#include <kalvetra/kalvetra.h>

namespace kalvetra {

// The values are those of the public header, so a cast to int is all the frame needs to return
// one.
enum class status_code : int {
  ok = KALVETRA_OK,
  out_of_range = KALVETRA_OUT_OF_RANGE,
  failed = KALVETRA_FAILED,
  not_applicable = KALVETRA_NOT_APPLICABLE,
};

// Not tied to the header's numbers: the frame maps 0 to si and any other code to english.
enum class unit_system { si, english };

// The fixed underlying type lets a raw code be converted with braces. That conversion checks
// nothing, so the range must be tested first.
enum class property_code : unsigned {
  T = KALVETRA_PROP_T,
  P = KALVETRA_PROP_P,
  V = KALVETRA_PROP_V,
  D = KALVETRA_PROP_D,
  Z = KALVETRA_PROP_Z,
  A = KALVETRA_PROP_A,
  S = KALVETRA_PROP_S,
  U = KALVETRA_PROP_U,
  H = KALVETRA_PROP_H,
  G = KALVETRA_PROP_G,
  CV = KALVETRA_PROP_CV,
  CP = KALVETRA_PROP_CP,
  W = KALVETRA_PROP_W,
  ALPHA = KALVETRA_PROP_ALPHA,
  KAPPA = KALVETRA_PROP_KAPPA,
  DPDT = KALVETRA_PROP_DPDT,
  DVDT = KALVETRA_PROP_DVDT,
  DVDP = KALVETRA_PROP_DVDP,
  MU = KALVETRA_PROP_MU,
  KT = KALVETRA_PROP_KT,
  ST = KALVETRA_PROP_ST,
  PR = KALVETRA_PROP_PR,
  DC = KALVETRA_PROP_DC,
  IJT = KALVETRA_PROP_IJT,
  JT = KALVETRA_PROP_JT,
  Q = KALVETRA_PROP_Q,
  GAMMA = KALVETRA_PROP_GAMMA,
  HV = KALVETRA_PROP_HV,
};

// inputs_of_pair in frame.cpp is indexed by these values, so a new pair needs an entry there at
// the same position.
enum class input_pair : unsigned {
  TP = KALVETRA_PAIR_TP,
  TV = KALVETRA_PAIR_TV,
  TH = KALVETRA_PAIR_TH,
  TS = KALVETRA_PAIR_TS,
  TU = KALVETRA_PAIR_TU,
  PV = KALVETRA_PAIR_PV,
  PH = KALVETRA_PAIR_PH,
  PS = KALVETRA_PAIR_PS,
  PU = KALVETRA_PAIR_PU,
  HS = KALVETRA_PAIR_HS,
};

/// What stands for the quality of a single phase.
namespace phase_marker {
// Doubles, because they are returned in place of a quality. Being negative, they can't be confused
// with a real one, which lies within 0 to 1.
inline constexpr double single = KALVETRA_PHASE_SINGLE;
inline constexpr double vapour = KALVETRA_PHASE_VAPOUR;
inline constexpr double liquid = KALVETRA_PHASE_LIQUID;
}  // namespace phase_marker

}  // namespace kalvetra
