// The published coefficients of the correlations that several formulations share.
#pragma once

#include <array>

namespace kalvetra::transport {

// IAPS 1985, viscosity: H_i of the dilute gas.
inline constexpr std::array viscosity_dilute_h{1.0, 0.978197, 0.579829, -0.202354};

// IAPS 1985, viscosity: H_ij, with row j for (ρ̄ - 1)^j and column i for (1/T̄ - 1)^i.
inline constexpr std::array<std::array<double, 6>, 7> viscosity_h{{
    {0.5132047, 0.3205656, 0, 0, -0.7782567, 0.1885447},
    {0.2151778, 0.7317883, 1.241044, 1.476783, 0, 0},
    {-0.2818107, -1.070786, -1.263184, 0, 0, 0},
    {0.1778064, 0.460504, 0.2340379, -0.4924179, 0, 0},
    {-0.0417661, 0, 0, 0.1600435, 0, 0},
    {0, -0.01578386, 0, 0, 0, 0},
    {0, 0, 0, -0.003629481, 0, 0},
}};

// IAPS 1985, thermal conductivity: L_i of the dilute gas.
inline constexpr std::array conductivity_dilute_l{1.0, 6.978267, 2.599096, -0.998254};

// IAPS 1985, thermal conductivity: L_ij, laid out as H_ij.
inline constexpr std::array<std::array<double, 5>, 6> conductivity_l{{
    {1.3293046, 1.7018363, 5.2246158, 8.7127675, -1.8525999},
    {-0.40452437, -2.2156845, -10.124111, -9.5000611, 0.93404690},
    {0.24409490, 1.6511057, 4.9874687, 4.3786606, 0},
    {0.018660751, -0.76736002, -0.27297694, -0.91783782, 0},
    {-0.12961068, 0.37283344, -0.43083393, 0, 0},
    {0.044809953, -0.11203160, 0.13333849, 0, 0},
}};

struct dielectric_term {
  int i;
  double j;
  double N;
};

// IAPWS 1997, static dielectric constant: terms 1 to 11 of the g-factor, then N_12.
inline constexpr auto dielectric_terms = std::to_array<dielectric_term>({
    {1, 0.25, 0.978224486826},
    {1, 1, -0.957771379375},
    {1, 2.5, 0.237511794148},
    {2, 1.5, 0.714692244396},
    {3, 1.5, -0.298217036956},
    {3, 2.5, -0.108863472196},
    {4, 2, 0.0949327488264},
    {5, 2, -0.00980469816509},
    {6, 5, 1.6516763497e-05},
    {7, 0.5, 9.37359795772e-05},
    {10, 10, -1.2317921872e-10},
});
static_assert(dielectric_terms.size() == 11);
inline constexpr double dielectric_n12 = 0.00196096504426;

// Uematsu and Franck, J. Phys. Chem. Ref. Data 9 (1980) 1291: A1 to A10.
inline constexpr auto uematsu_franck_a = std::to_array<double>({
    7.62571,
    244.003,
    -140.569,
    27.7841,
    -96.2805,
    41.7909,
    -10.2099,
    -45.2059,
    84.6395,
    -35.8644,
});
static_assert(uematsu_franck_a.size() == 10);

// IAPWS-IF97, Table 34: n1 to n10 of the saturation line.
inline constexpr auto saturation_n = std::to_array<double>({
    1167.0521452767,
    -724213.16703206,
    -17.073846940092,
    12020.82470247,
    -3232555.0322333,
    14.91510861353,
    -4823.2657361591,
    405113.40542057,
    -0.23855557567849,
    650.17534844798,
});
static_assert(saturation_n.size() == 10);

}  // namespace kalvetra::transport
