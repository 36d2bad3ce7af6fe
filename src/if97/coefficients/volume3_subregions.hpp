// The reducing quantities and the boundaries of the 26 sub-regions of v(p, T) in region 3:
// IAPWS supplementary release of 2005.
#pragma once

#include <array>

#include "if97/coefficients/terms.hpp"

// clang-format off
namespace kalvetra::if97 {

// v/v* = [Σ n ((p/p* - a)^c)^I ((T/T* - b)^d)^J]^e, but in 3n the exponential of the sum.
struct volume_parameters {
  double v_star, p_star, T_star, a, b, c = 1, d = 1, e = 1;
};

inline constexpr auto v3_parameters = std::to_array<volume_parameters>({
    {0.0024, 100, 760, 0.085, 0.817, 1, 1, 1},  // 3a
    {0.0041, 100, 860, 0.28, 0.779, 1, 1, 1},  // 3b
    {0.0022, 40, 690, 0.259, 0.903, 1, 1, 1},  // 3c
    {0.0029, 40, 690, 0.559, 0.939, 1, 1, 4},  // 3d
    {0.0032, 40, 710, 0.587, 0.918, 1, 1, 1},  // 3e
    {0.0064, 40, 730, 0.587, 0.891, 0.5, 1, 4},  // 3f
    {0.0027, 25, 660, 0.872, 0.971, 1, 1, 4},  // 3g
    {0.0032, 25, 660, 0.898, 0.983, 1, 1, 4},  // 3h
    {0.0041, 25, 660, 0.91, 0.984, 0.5, 1, 4},  // 3i
    {0.0054, 25, 670, 0.875, 0.964, 0.5, 1, 4},  // 3j
    {0.0077, 25, 680, 0.802, 0.935, 1, 1, 1},  // 3k
    {0.0026, 24, 650, 0.908, 0.989, 1, 1, 4},  // 3l
    {0.0028, 23, 650, 1.0, 0.997, 1, 0.25, 1},  // 3m
    {0.0031, 23, 650, 0.976, 0.997},  // 3n
    {0.0034, 23, 650, 0.974, 0.996, 0.5, 1, 1},  // 3o
    {0.0041, 23, 650, 0.972, 0.997, 0.5, 1, 1},  // 3p
    {0.0022, 23, 650, 0.848, 0.983, 1, 1, 4},  // 3q
    {0.0054, 23, 650, 0.874, 0.982, 1, 1, 1},  // 3r
    {0.0022, 21, 640, 0.886, 0.99, 1, 1, 4},  // 3s
    {0.0088, 20, 650, 0.803, 1.02, 1, 1, 1},  // 3t
    {0.0026, 23, 650, 0.902, 0.988, 1, 1, 1},  // 3u
    {0.0031, 23, 650, 0.96, 0.995, 1, 1, 1},  // 3v
    {0.0039, 23, 650, 0.959, 0.995, 1, 1, 4},  // 3w
    {0.0049, 23, 650, 0.91, 0.988, 1, 1, 1},  // 3x
    {0.0031, 22, 650, 0.996, 0.994, 1, 1, 4},  // 3y
    {0.0038, 22, 650, 0.993, 0.994, 1, 1, 4},  // 3z
});
static_assert(v3_parameters.size() == 26);

// T3ab(p), in powers of ln π.
inline constexpr auto t3ab_terms = std::to_array<power_term>({
    {0, 1547.93642129415},
    {1, -187.661219490113},
    {2, 21.3144632222113},
    {-1, -1918.87498864292},
    {-2, 918.419702359447},
});
static_assert(t3ab_terms.size() == 5);

// T3cd(p), in powers of π.
inline constexpr auto t3cd_terms = std::to_array<power_term>({
    {0, 585.276966696349},
    {1, 2.78233532206915},
    {2, -0.0127283549295878},
    {3, 0.000159090746562729},
});
static_assert(t3cd_terms.size() == 4);

// T3gh(p), in powers of π.
inline constexpr auto t3gh_terms = std::to_array<power_term>({
    {0, -24928.4240900418},
    {1, 4281.43584791546},
    {2, -269.02917314013},
    {3, 7.51608051114157},
    {4, -0.0787105249910383},
});
static_assert(t3gh_terms.size() == 5);

// T3ij(p), in powers of π.
inline constexpr auto t3ij_terms = std::to_array<power_term>({
    {0, 584.814781649163},
    {1, -0.616179320924617},
    {2, 0.260763050899562},
    {3, -0.00587071076864459},
    {4, 5.15308185433082e-05},
});
static_assert(t3ij_terms.size() == 5);

// T3jk(p), in powers of π.
inline constexpr auto t3jk_terms = std::to_array<power_term>({
    {0, 617.229772068439},
    {1, -7.70600270141675},
    {2, 0.697072596851896},
    {3, -0.0157391839848015},
    {4, 0.000137897492684194},
});
static_assert(t3jk_terms.size() == 5);

// T3mn(p), in powers of π.
inline constexpr auto t3mn_terms = std::to_array<power_term>({
    {0, 535.339483742384},
    {1, 7.61978122720128},
    {2, -0.158365725441648},
    {3, 0.00192871054508108},
});
static_assert(t3mn_terms.size() == 4);

// T3op(p), in powers of ln π.
inline constexpr auto t3op_terms = std::to_array<power_term>({
    {0, 969.461372400213},
    {1, -332.500170441278},
    {2, 64.2859598466067},
    {-1, 773.845935768222},
    {-2, -1523.13732937084},
});
static_assert(t3op_terms.size() == 5);

// T3qu(p), in powers of π.
inline constexpr auto t3qu_terms = std::to_array<power_term>({
    {0, 565.603648239126},
    {1, 5.29062258221222},
    {2, -0.102020639611016},
    {3, 0.00122240301070145},
});
static_assert(t3qu_terms.size() == 4);

// T3rx(p), in powers of π.
inline constexpr auto t3rx_terms = std::to_array<power_term>({
    {0, 584.561202520006},
    {1, -1.02961025163669},
    {2, 0.243293362700452},
    {3, -0.00294905044740799},
});
static_assert(t3rx_terms.size() == 4);

// T3uv(p), in powers of π.
inline constexpr auto t3uv_terms = std::to_array<power_term>({
    {0, 528.199646263062},
    {1, 8.90579602135307},
    {2, -0.222814134903755},
    {3, 0.00286791682263697},
});
static_assert(t3uv_terms.size() == 4);

// T3wx(p), in powers of ln π.
inline constexpr auto t3wx_terms = std::to_array<power_term>({
    {0, 7.2805260914538},
    {1, 97.3505869861952},
    {2, 14.7370491183191},
    {-1, 329.196213998375},
    {-2, 873.371668682417},
});
static_assert(t3wx_terms.size() == 5);

}  // namespace kalvetra::if97
