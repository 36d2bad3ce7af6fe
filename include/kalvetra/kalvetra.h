/* Kalvetra: the properties of water and steam by four published formulations.
 *
 *   library  formulation  exports
 *   kvif97   IAPWS-IF97   kalvetra_tsatA, kalvetra_tsatA_str, ...
 *   kvif67   IFC-67       the same, without kalvetra_configA
 *   kvsf95   IAPWS-95     kalvetra_tsat, kalvetra_tsat_str, ...
 *   kvnb84   NBS/NRC-84   the same
 *
 * Link at most one library of each family of names; load any others at run time.
 *
 * Calls into one library must not overlap: a host with several threads makes them one at a time.
 * The state and constant functions leave the calling thread's MXCSR register at 0x1F80 (all
 * floating-point exceptions masked, round to nearest, flags clear).
 */
#ifndef KALVETRA_KALVETRA_H
#define KALVETRA_KALVETRA_H

#ifndef KALVETRA_API
#define KALVETRA_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* What every function but kalvetra_info returns. The out-parameter is written only with
 * KALVETRA_OK, except that kvnb84 writes 0 when it refuses a property of a mixture. */
enum kalvetra_status {
  KALVETRA_OK = 0,
  KALVETRA_OUT_OF_RANGE = 1,  /* a bad argument, or a state outside the formulation's range */
  KALVETRA_FAILED = 2,        /* a search did not converge, or any other failure */
  KALVETRA_NOT_APPLICABLE = 3 /* the state, or the library, has no meaningful value to give */
};

/* Any value but 0 selects the English set. */
enum kalvetra_units { KALVETRA_UNITS_SI = 0, KALVETRA_UNITS_ENGLISH = 1 };

/* The last word of each name is what the _str functions take, in either case.
 *
 * At the far ends of kvsf95 and kvnb84 some equations lose their meaning, and the status is
 * KALVETRA_NOT_APPLICABLE: for MU, KT and PR above 10000 bar; for CV, CP, W, JT, GAMMA and PR where
 * cv would not be above 0; and for a DC below 1, except that kvsf95 gives 0 at 228 K and below. */
/* clang-format off */
enum kalvetra_property {
  /*                                                             SI            English */
  KALVETRA_PROP_T = 0,      /* temperature                       deg C         deg F */
  KALVETRA_PROP_P = 1,      /* pressure                          bar           psia */
  KALVETRA_PROP_V = 2,      /* specific volume                   m3/kg         ft3/lbm */
  KALVETRA_PROP_D = 3,      /* density                           kg/m3         lbm/ft3 */
  KALVETRA_PROP_Z = 4,      /* compressibility factor            1             1 */
  KALVETRA_PROP_A = 5,      /* Helmholtz energy                  kJ/kg         Btu/lbm */
  KALVETRA_PROP_S = 6,      /* entropy                           kJ/(kg K)     Btu/(lbm R) */
  KALVETRA_PROP_U = 7,      /* internal energy                   kJ/kg         Btu/lbm */
  KALVETRA_PROP_H = 8,      /* enthalpy                          kJ/kg         Btu/lbm */
  KALVETRA_PROP_G = 9,      /* Gibbs energy                      kJ/kg         Btu/lbm */
  KALVETRA_PROP_CV = 10,    /* isochoric heat capacity           kJ/(kg K)     Btu/(lbm R) */
  KALVETRA_PROP_CP = 11,    /* isobaric heat capacity            kJ/(kg K)     Btu/(lbm R) */
  KALVETRA_PROP_W = 12,     /* speed of sound                    m/s           ft/s */
  KALVETRA_PROP_ALPHA = 13, /* isobaric expansion coefficient    1/K           1/R */
  KALVETRA_PROP_KAPPA = 14, /* isothermal compressibility        1/bar         1/psi */
  KALVETRA_PROP_DPDT = 15,  /* dp/dT at constant v               bar/K         psi/R */
  KALVETRA_PROP_DVDT = 16,  /* dv/dT at constant p               m3/(kg K)     ft3/(lbm R) */
  KALVETRA_PROP_DVDP = 17,  /* dv/dp at constant T               m3/(kg bar)   ft3/(lbm psi) */
  KALVETRA_PROP_MU = 18,    /* dynamic viscosity                 micro Pa s    lbm/(ft h) */
  KALVETRA_PROP_KT = 19,    /* thermal conductivity              W/(m K)       Btu/(h ft R) */
  KALVETRA_PROP_ST = 20,    /* surface tension                   N/m           N/m */
  KALVETRA_PROP_PR = 21,    /* Prandtl number                    1             1 */
  KALVETRA_PROP_DC = 22,    /* static dielectric constant        1             1 */
  KALVETRA_PROP_IJT = 23,   /* dh/dp at constant T               MJ/(kg bar)   1000 Btu/(lbm psi) */
  KALVETRA_PROP_JT = 24,    /* Joule-Thomson: dT/dp at const. h  K/bar         R/psi */
  KALVETRA_PROP_Q = 25,     /* quality, or a kalvetra_phase      1             1 */
  KALVETRA_PROP_GAMMA = 26, /* isentropic exponent               1             1 */
  KALVETRA_PROP_HV = 27     /* heat of vaporisation              kJ/kg         Btu/lbm */
};
/* clang-format on */

/* What KALVETRA_PROP_Q gives for a single phase. kvif67 and kvnb84 give only the first. */
enum kalvetra_phase {
  KALVETRA_PHASE_SINGLE = -1, /* T or p lies outside the span of the saturation line */
  KALVETRA_PHASE_VAPOUR = -2,
  KALVETRA_PHASE_LIQUID = -3
};

/* The two inputs of kalvetra_xyss, in order, each in the unit of its property. */
enum kalvetra_pair {
  KALVETRA_PAIR_TP = 0,
  KALVETRA_PAIR_TV = 1,
  KALVETRA_PAIR_TH = 2,
  KALVETRA_PAIR_TS = 3,
  KALVETRA_PAIR_TU = 4,
  KALVETRA_PAIR_PV = 5,
  KALVETRA_PAIR_PH = 6,
  KALVETRA_PAIR_PS = 7,
  KALVETRA_PAIR_PU = 8,
  KALVETRA_PAIR_HS = 9 /* kvnb84 gives KALVETRA_FAILED */
};

enum kalvetra_constant {
  KALVETRA_CONST_MOLAR_MASS = 0, /* g/mol in both unit sets */
  KALVETRA_CONST_CRITICAL_T = 1,
  KALVETRA_CONST_CRITICAL_P = 2,
  KALVETRA_CONST_CRITICAL_V = 3,
  KALVETRA_CONST_CRITICAL_D = 4,
  KALVETRA_CONST_CRITICAL_Z = 5,
  KALVETRA_CONST_TRIPLE_T = 6,
  KALVETRA_CONST_TRIPLE_P = 7,
  /* The reference state, which is the liquid at the triple point: kvif97 and kvsf95 only. */
  KALVETRA_CONST_REFERENCE_T = 12,
  KALVETRA_CONST_REFERENCE_P = 13,
  KALVETRA_CONST_REFERENCE_H = 14,
  KALVETRA_CONST_REFERENCE_S = 15
};

enum kalvetra_config_mode { KALVETRA_CONFIG_READ = 0, KALVETRA_CONFIG_WRITE = 1 };

/* Three integers that are stored for the host. The libraries give them no meaning. */
enum kalvetra_config_key {
  KALVETRA_KEY_UNITS = 0,
  KALVETRA_KEY_FORMULATION = 1,
  KALVETRA_KEY_NOTE = 2
};

enum kalvetra_info_code {
  KALVETRA_INFO_TITLE = 0,
  KALVETRA_INFO_VERSION = 1,
  KALVETRA_INFO_BUILD_TOOL = 2,
  KALVETRA_INFO_PLATFORM = 3,
  KALVETRA_INFO_BUILD_DATE = 4
};

/* ---- kvsf95 and kvnb84 ---- */

/* A property of the saturated state or mixture of quality x (0 to 1) at the temperature t. */
KALVETRA_API int kalvetra_tsat(double t, double x, unsigned property, unsigned units, double* out);

/* The same at the pressure p. */
KALVETRA_API int kalvetra_psat(double p, double x, unsigned property, unsigned units, double* out);

/* A property of the state that has the inputs a and b of a kalvetra_pair. */
KALVETRA_API int kalvetra_xyss(double a, double b, unsigned pair, unsigned property, unsigned units,
                               double* out);

/* The three above with the property as its name ("h", "CP") or as its code in decimal digits. */
KALVETRA_API int kalvetra_tsat_str(double t, double x, const char* property, unsigned units,
                                   double* out);
KALVETRA_API int kalvetra_psat_str(double p, double x, const char* property, unsigned units,
                                   double* out);
KALVETRA_API int kalvetra_xyss_str(double a, double b, unsigned pair, const char* property,
                                   unsigned units, double* out);

/* A kalvetra_constant. */
KALVETRA_API int kalvetra_const(unsigned which, unsigned units, double* out);

/* Reads (0 if absent) or writes a setting in the section [Kalvetra] of WIN.INI; off Windows, of
 * kalvetra/win.ini under $XDG_CONFIG_HOME or ~/.config. */
KALVETRA_API int kalvetra_config(int mode, int key, int* value);

/* The text of a kalvetra_info_code, or "". It belongs to the library and lasts while it is loaded.
 */
KALVETRA_API const char* kalvetra_info(int which);

/* ---- kvif97 and kvif67: the same functions ---- */

KALVETRA_API int kalvetra_tsatA(double t, double x, unsigned property, unsigned units, double* out);
KALVETRA_API int kalvetra_psatA(double p, double x, unsigned property, unsigned units, double* out);
KALVETRA_API int kalvetra_xyssA(double a, double b, unsigned pair, unsigned property,
                                unsigned units, double* out);
KALVETRA_API int kalvetra_tsatA_str(double t, double x, const char* property, unsigned units,
                                    double* out);
KALVETRA_API int kalvetra_psatA_str(double p, double x, const char* property, unsigned units,
                                    double* out);
KALVETRA_API int kalvetra_xyssA_str(double a, double b, unsigned pair, const char* property,
                                    unsigned units, double* out);
KALVETRA_API int kalvetra_constA(unsigned which, unsigned units, double* out);
KALVETRA_API int kalvetra_configA(int mode, int key, int* value); /* kvif97 only */
KALVETRA_API const char* kalvetra_infoA(int which);

#ifdef __cplusplus
}
#endif

#endif
