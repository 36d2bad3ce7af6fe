// The coefficients of the IAPWS Formulation 1995, in the published order.
#pragma once

#include <array>

namespace kalvetra::iapws95 {

// Table 1: the ideal-gas part, with n1 and n2 of the revised release.
inline constexpr double ideal_n1 = -8.3204464837497;
inline constexpr double ideal_n2 = 6.6832105275932;
inline constexpr double ideal_n3 = 3.00632;

/// n ln(1 - exp(-γ τ))
struct vibration_term {
  double n, gamma;
};

// Table 1, terms 4 to 8.
inline constexpr auto vibration_terms = std::to_array<vibration_term>({
    {0.012436, 1.28728967},
    {0.97315, 3.53734222},
    {1.2795, 7.74073708},
    {0.96956, 9.24437796},
    {0.24873, 27.5075105},
});
static_assert(vibration_terms.size() == 5);

/// n δ^d τ^t
struct polynomial_term {
  int d;
  double t, n;
};

// Table 2, terms 1 to 7.
inline constexpr auto polynomial_terms = std::to_array<polynomial_term>({
    {1, -0.5, 0.012533547935523},
    {1, 0.875, 7.8957634722828},
    {1, 1, -8.7803203303561},
    {2, 0.5, 0.31802509345418},
    {2, 0.75, -0.26145533859358},
    {3, 0.375, -0.0078199751687981},
    {4, 1, 0.0088089493102134},
});
static_assert(polynomial_terms.size() == 7);

/// n δ^d τ^t exp(-δ^c)
struct exponential_term {
  int c, d, t;
  double n;
};

// Table 2, terms 8 to 51.
inline constexpr auto exponential_terms = std::to_array<exponential_term>({
    {1, 1, 4, -0.66856572307965},     {1, 1, 6, 0.20433810950965},
    {1, 1, 12, -6.6212605039687e-05}, {1, 2, 1, -0.19232721156002},
    {1, 2, 5, -0.25709043003438},     {1, 3, 4, 0.16074868486251},
    {1, 4, 2, -0.040092828925807},    {1, 4, 13, 3.9343422603254e-07},
    {1, 5, 9, -7.5941377088144e-06},  {1, 7, 3, 0.00056250979351888},
    {1, 9, 4, -1.5608652257135e-05},  {1, 10, 11, 1.1537996422951e-09},
    {1, 11, 4, 3.6582165144204e-07},  {1, 13, 13, -1.3251180074668e-12},
    {1, 15, 1, -6.2639586912454e-10}, {2, 1, 7, -0.10793600908932},
    {2, 2, 1, 0.017611491008752},     {2, 2, 9, 0.22132295167546},
    {2, 2, 10, -0.40247669763528},    {2, 3, 10, 0.58083399985759},
    {2, 4, 3, 0.0049969146990806},    {2, 4, 7, -0.031358700712549},
    {2, 4, 10, -0.74315929710341},    {2, 5, 10, 0.4780732991548},
    {2, 6, 6, 0.020527940895948},     {2, 6, 10, -0.13636435110343},
    {2, 7, 10, 0.014180634400617},    {2, 9, 1, 0.0083326504880713},
    {2, 9, 2, -0.029052336009585},    {2, 9, 3, 0.038615085574206},
    {2, 9, 4, -0.020393486513704},    {2, 9, 8, -0.0016554050063734},
    {2, 10, 6, 0.0019955571979541},   {2, 10, 9, 0.00015870308324157},
    {2, 12, 8, -1.638856834253e-05},  {3, 3, 16, 0.043613615723811},
    {3, 4, 22, 0.034994005463765},    {3, 4, 23, -0.076788197844621},
    {3, 5, 23, 0.022446277332006},    {4, 14, 10, -6.2689710414685e-05},
    {6, 3, 50, -5.5711118565645e-10}, {6, 6, 44, -0.19905718354408},
    {6, 6, 46, 0.31777497330738},     {6, 6, 50, -0.11841182425981},
});
static_assert(exponential_terms.size() == 44);

/// n δ^d τ^t exp(-α (δ - ε)² - β (τ - γ)²)
struct gaussian_term {
  static constexpr double alpha = 20, epsilon = 1;
  int d, t;
  double n, beta, gamma;
};

// Table 2, terms 52 to 54.
inline constexpr auto gaussian_terms = std::to_array<gaussian_term>({
    {3, 0, -31.306260323435, 150, 1.21},
    {3, 1, 31.546140237781, 150, 1.21},
    {3, 4, -2521.3154341695, 250, 1.25},
});
static_assert(gaussian_terms.size() == 3);

/// n Δ^b δ ψ, with ψ = exp(-C (δ - 1)² - D (τ - 1)²), Δ = θ² + B ((δ - 1)²)^a
/// and θ = 1 - τ + A ((δ - 1)²)^(1/(2β))
struct critical_term {
  static constexpr double a = 3.5, B = 0.2, A = 0.32, beta = 0.3;
  double b, n, C, D;
};

// Table 2, terms 55 and 56.
inline constexpr auto critical_terms = std::to_array<critical_term>({
    {0.85, -0.14874640856724, 28, 700},
    {0.95, 0.31806110878444, 32, 800},
});
static_assert(critical_terms.size() == 2);

}  // namespace kalvetra::iapws95
