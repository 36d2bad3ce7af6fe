// IFC-67, sub-region 3. With y = (1 - θ)/(1 - θ1), where θ1 is 350 °C:
//
//   ψ = C00 + C01 χ + Σ(ν=2…11) C0ν χ^(1-ν) + C012 ln χ
//     + [C11 χ + Σ(ν=2…6) C1ν χ^(1-ν) + C17 ln χ] (θ - 1)
//     + [C21 χ + Σ(ν=2…7) C2ν χ^(1-ν) + C28 ln χ] (θ - 1)²
//     + [C31 χ + Σ(ν=2…9) C3ν χ^(1-ν) + C310 ln χ] (θ - 1)³
//     + (C40 + C41 χ⁻⁵) θ⁻²³ (θ - 1) + C50 θ ln θ
//     + χ⁶ Σ(ν=0…4) C6ν θ^(-2-ν) + Σ(ν=0…8) C7ν (θ - 1)^(ν+1)
//     + Σ(μ=3,4) Σ(ν=0…4) Dμν y^μ χ^-ν + y³² Σ(ν=0…2) D5ν χ^ν
//
// The last line counts only for the liquid, θ < 1 and χ < 1, which IFC-67 calls sub-region 4.
// Below, in_C2 is the factor that the term with the C2ν has in θ, or in χ; and so on.
#include "ifc67/coefficients.hpp"
#include "ifc67/potential.hpp"
#include "ifc67/subregions.hpp"

namespace kalvetra::ifc67 {
namespace {

using namespace subregion3;

constexpr double one_minus_theta1 = 0.03730882125753135;

struct theta_terms {
  double theta;
  theta_jet alone, in_C1, in_C2, in_C3, in_C4, in_C6, in_D3, in_D4, in_D5;

  static theta_terms at(double T) {
    const auto theta = theta_jet::variable(reduced_temperature(T));
    const theta_jet excess = theta - 1, y = -1 / one_minus_theta1 * excess;
    return {
        .theta = theta.f,
        .alone = C50 * theta * ln(theta) +
                 polynomial(std::array{C00, C70, C71, C72, C73, C74, C75, C76, C77, C78}, excess),
        .in_C1 = excess,
        .in_C2 = power<2>(excess),
        .in_C3 = power<3>(excess),
        .in_C4 = power<-23>(theta) * excess,
        .in_C6 = polynomial(std::array{0.0, 0.0, C60, C61, C62, C63, C64}, power<-1>(theta)),
        .in_D3 = power<3>(y),
        .in_D4 = power<4>(y),
        .in_D5 = power<32>(y),
    };
  }
};

struct chi_terms {
  double chi;
  x_jet alone, in_C1, in_C2, in_C3, in_C4, in_C6, in_D3, in_D4, in_D5;

  static chi_terms at(double v) {
    const auto chi = x_jet::variable(v / critical_volume);
    const x_jet ln_chi = ln(chi), inverse = power<-1>(chi);
    const auto series = [&](auto... c) { return polynomial(std::array{c...}, inverse); };
    return {
        .chi = chi.f,
        .alone = C01 * chi + series(0.0, C02, C03, C04, C05, C06, C07, C08, C09, C010, C011) +
                 C012 * ln_chi,
        .in_C1 = C11 * chi + series(0.0, C12, C13, C14, C15, C16) + C17 * ln_chi,
        .in_C2 = C21 * chi + series(0.0, C22, C23, C24, C25, C26, C27) + C28 * ln_chi,
        .in_C3 = C31 * chi + series(0.0, C32, C33, C34, C35, C36, C37, C38, C39) + C310 * ln_chi,
        .in_C4 = C40 + C41 * power<5>(inverse),
        .in_C6 = power<6>(chi),
        .in_D3 = series(D30, D31, D32, D33, D34),
        .in_D4 = series(D40, D41, D42, D43, D44),
        .in_D5 = polynomial(std::array{D50, D51, D52}, chi),
    };
  }
};

using block3 = term_block<chi_terms, theta_terms>;

/// Inlined, so that each property computes only the derivatives that it reads.
KVT_INLINE surface psi(const block3& block) {
  const auto& [x, t] = block;
  const surface sum = t.alone + x.alone + t.in_C1 * x.in_C1 + t.in_C2 * x.in_C2 +
                      t.in_C3 * x.in_C3 + t.in_C4 * x.in_C4 + t.in_C6 * x.in_C6;
  if (t.theta >= 1 || x.chi >= 1) return sum;
  return sum + t.in_D3 * x.in_D3 + t.in_D4 * x.in_D4 + t.in_D5 * x.in_D5;
}

/// Brings the term block to (v, T).
KVT_FLATTEN const block3& COMT3(double v, double T) {
  static constinit block3 block;
  if (!in_subregion3_box(v, T)) throw status_code::out_of_range;
  block.update("COMT3", v, T);
  return block;
}

}  // namespace

// β = -∂ψ/∂χ
double PVT3(double v, double T) {
  return memoised(memo_level::subregion, "PVT3", v, T,
                  [=] { return critical_pressure * -psi(COMT3(v, T)).x; });
}

// ε = ψ + θσ + βχ
double HVT3(double v, double T) {
  return memoised(memo_level::subregion, "HVT3", v, T, [=] {
    const block3& block = COMT3(v, T);
    const surface d = psi(block);
    return enthalpy_from(d.f - block.of_theta.theta * d.t - block.of_x.chi * d.x);
  });
}

// σ = -∂ψ/∂θ
double SVT3(double v, double T) {
  return memoised(memo_level::subregion, "SVT3", v, T,
                  [=] { return entropy_from(-psi(COMT3(v, T)).t); });
}

// cp = cv - T (∂p/∂T)²/(∂p/∂v), where the reduced cv is -θ ∂²ψ/∂θ²
double CPVT3(double v, double T) {
  return memoised(memo_level::subregion, "CPVT3", v, T, [=] {
    const block3& block = COMT3(v, T);
    const surface d = psi(block);
    return reducing_entropy * block.of_theta.theta * (d.tx * d.tx / d.xx - d.tt);
  });
}

bool is_stable3(double v, double T) { return psi(COMT3(v, T)).xx > 0; }

}  // namespace kalvetra::ifc67
