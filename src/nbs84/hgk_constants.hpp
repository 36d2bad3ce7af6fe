// The coefficients of the equation of Haar, Gallagher and Kell (NBS/NRC Steam Tables, 1984), in the
// reduced variables of reduced.hpp.
#pragma once

#include <array>
#include <limits>

#include "nbs84/reduced.hpp"

namespace kalvetra::nbs84::hgk_constants {

/// R T* ρ*/p*, with R = 0.461522 kJ/(kg·K).
inline constexpr double R = 4.2923415;

// The base function's α, β and γ.
inline constexpr double base_alpha = 11;
inline constexpr double base_beta = 133.0 / 3;
inline constexpr double base_gamma = 3.5;

// The covolume: b = b0 + b1 ln τ + b3 τ^-3 + b5 τ^-5.
inline constexpr double b0 = 0.059402227;
inline constexpr double b1 = -0.028128238;
inline constexpr double b3 = 0.00056826674;
inline constexpr double b5 = -0.00027987451;

// The second virial term, from τ^1 down to τ^-3.
inline constexpr std::array virial{1.5383053, -0.81048367, -6.8305748, 0.0, 0.86756271};

/// ρ* in g/cm³.
inline constexpr double residual_decay = 0.317763;

/// g τ^-l (1 - exp(-residual_decay ρ))^k
struct residual_term {
  int k, l;
  double g;
};

// The residual function. Each g is the published one, which follows it in J/g, times
// (647.073/647.27)^l / (k p*/ρ*).
inline constexpr auto residual_terms = std::to_array<residual_term>({
    {1, 1, -7.6221190138079e+00},  // -5.3062968529023e2
    {1, 2, 3.2661493707555e+01},   // 2.2744901424408e3
    {1, 4, 1.1305763156821e+01},   // 7.8779333020687e2
    {1, 6, -1.0015404767712e+00},  // -6.9830527374994e1
    {2, 1, 1.2830064355028e+02},   // 1.7863832875422e4
    {2, 2, -2.8371416789846e+02},  // -3.9514731563338e4
    {2, 4, 2.4256279839182e+02},   // 3.3803884280753e4
    {2, 6, -9.9357645626725e+01},  // -1.3855050202703e4
    {3, 1, -1.2275453013171e+03},  // -2.5637436613260e5
    {3, 2, 2.3077622506234e+03},   // 4.8212575981415e5
    {3, 4, -1.6352219929859e+03},  // -3.4183016969660e5
    {3, 6, 5.8436648297764e+02},   // 1.2223156417448e5
    {4, 1, 4.2365441415641e+03},   // 1.1797433655832e6
    {4, 2, -7.8027526961828e+03},  // -2.1734810110373e6
    {4, 4, 3.8855645739589e+03},   // 1.0829952168620e6
    {4, 6, -9.1225112529381e+02},  // -2.5441998064049e5
    {5, 1, -9.0143895703666e+03},  // -3.1377774947767e6
    {5, 2, 1.5196214817734e+04},   // 5.2911910757704e6
    {5, 4, -3.9616651358508e+03},  // -1.3802577177877e6
    {5, 6, -7.2027511617558e+02},  // -2.5109914369001e5
    {6, 1, 1.1147126705990e+04},   // 4.6561826115608e6
    {6, 2, -1.7412065252210e+04},  // -7.2752773275387e6
    {6, 4, 9.9918281207782e+02},   // 4.1774246148294e5
    {6, 6, 3.3504807153854e+03},   // 1.4016358244614e6
    {7, 1, -6.4752644922631e+03},  // -3.1555231392127e6
    {7, 2, 9.8323730907847e+03},   // 4.7929666384584e6
    {7, 4, 8.3877854108422e+02},   // 4.0912664781209e5
    {7, 6, -2.7919349903103e+03},  // -1.3626369388386e6
    {9, 1, 1.1112410081192e+03},   // 6.9625220862664e5
    {9, 2, -1.7287587261807e+03},  // -1.0834900096447e6
    {9, 4, -3.6233262795423e+02},  // -2.2722827401688e5
    {9, 6, 6.1139429010144e+02},   // 3.8365486000660e5
    {3, 0, 3.2968064728562e+01},   // 6.8833257944332e3
    {3, 3, 1.0411239605066e+02},   // 2.1757245522644e4
    {1, 3, -3.8225874712590e+01},  // -2.6627944829770e3
    {5, 3, -2.0307478607599e+02},  // -7.0730418082074e4
});
static_assert(residual_terms.size() == 36);
inline constexpr int highest_k = 9;
inline constexpr int highest_l = 6;

/// g δ^KM exp(-alpha δ^K - beta θ²), with δ = (ρ - rho)/rho and θ = (τ - tau)/tau.
struct critical_term {
  double rho, tau, alpha, beta;
  int K, KM;
  double g;
  interval used;  ///< of τ: outside it the term is left out, so the function steps at its ends
};

inline constexpr interval critical_terms_span{0.96, 1.05};
inline constexpr interval everywhere{0, std::numeric_limits<double>::infinity()};

// The four additional terms: three around the critical point, one for the cold, dense liquid.
inline constexpr auto critical_terms = std::to_array<critical_term>({
    {1.0038928, 0.98876821, 34, 20000, 2, 0, -0.0032329494, critical_terms_span},
    {1.0038928, 0.98876821, 40, 20000, 2, 2, -0.024139355, critical_terms_span},
    {1.0038928, 0.99124013, 30, 40000, 2, 0, 0.00079027651, critical_terms_span},
    {4.8778492, 0.41713659, 1050, 25, 4, 0, -1.3362857, everywhere},
});
static_assert(critical_terms.size() == 4);

// The ideal gas: (c1 + c2 τ) ln τ + Σ c_i τ^(i-5). Its c5 and c6 give the liquid at the triple
// point no internal energy and no entropy.
inline constexpr double ideal_c1 = -13.0840393653;
inline constexpr double ideal_c2 = -85.702042094;
inline constexpr int ideal_lowest_power = -2;
inline constexpr auto ideal_c3_to_c18 = std::to_array<double>({
    0.00765192919131,
    -0.620600116069,
    -10.6924329402,
    -2.80671377296,
    119.843634845,
    -82.3907389256,
    55.5864146443,
    -31.069812298,
    13.6200239305,
    -4.57116129409,
    1.15382128188,
    -0.214242224683,
    0.0282800597384,
    -0.00250384152737,
    0.000132952679669,
    -3.19277411208e-06,
});
static_assert(ideal_c3_to_c18.size() == 16);

// The auxiliary vapour-pressure equation: A1 to A8.
inline constexpr auto vapour_pressure_a = std::to_array<double>({
    -7.8889166,
    2.5514255,
    -6.716169,
    33.239495,
    -105.38479,
    174.35319,
    -148.39348,
    48.631602,
});
static_assert(vapour_pressure_a.size() == 8);

}  // namespace kalvetra::nbs84::hgk_constants
