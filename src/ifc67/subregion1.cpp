// IFC-67, sub-region 1. With Y = 1 - a1 θ² - a2 θ⁻⁶ and Z = Y + √(a3 Y² - 2 a4 θ + 2 a5 β):
//
//   ζ = A0 θ (1 - ln θ) + Σ(ν=1…10) Aν θ^(ν-1)
//     + A11 (17/29 Z - 17/12 Y) Z^(12/17)
//     + [A12 + A13 θ + A14 θ² + A15 (a6 - θ)¹⁰ + A16/(a7 + θ¹⁹)] β
//     - (A17 β + A18 β² + A19 β³)/(a8 + θ¹¹)
//     - A20 θ¹⁸ (a9 + θ²) [(a10 + β)⁻³ + a11 β]
//     + A21 (a12 - θ) β³ + A22 θ⁻²⁰ β⁴
//
// Below, in_A17 is the factor that the term beginning with A17 has in θ, or in β; and so on.
#include "ifc67/coefficients.hpp"
#include "ifc67/potential.hpp"
#include "ifc67/subregions.hpp"

namespace kalvetra::ifc67 {
namespace {

using namespace subregion1;

constexpr interval temperatures{25, 682};

struct theta_terms {
  theta_jet in_A0, Y, in_root, in_A12, in_A17, in_A20, in_A21, in_A22;

  static theta_terms at(double T) {
    const auto theta = theta_jet::variable(reduced_temperature(T));
    const theta_jet Y = 1 - a1 * power<2>(theta) - a2 * power<-6>(theta);
    return {
        .in_A0 = A0 * theta * (1 - ln(theta)) +
                 polynomial(std::array{A1, A2, A3, A4, A5, A6, A7, A8, A9, A10}, theta),
        .Y = Y,
        .in_root = a3 * power<2>(Y) - 2 * a4 * theta,
        .in_A12 = polynomial(std::array{A12, A13, A14}, theta) + A15 * power<10>(a6 - theta) +
                  A16 * power<-1>(a7 + power<19>(theta)),
        .in_A17 = power<-1>(a8 + power<11>(theta)),
        .in_A20 = A20 * power<18>(theta) * (a9 + power<2>(theta)),
        .in_A21 = A21 * (a12 - theta),
        .in_A22 = A22 * power<-20>(theta),
    };
  }
};

struct beta_terms {
  x_jet beta, in_A17, in_A20;

  static beta_terms at(double p) {
    const auto beta = x_jet::variable(p / critical_pressure);
    return {
        .beta = beta,
        .in_A17 = polynomial(std::array{0.0, A17, A18, A19}, beta),
        .in_A20 = power<-3>(a10 + beta) + a11 * beta,
    };
  }
};

surface zeta(const theta_terms& t, const beta_terms& x) {
  const surface Z = t.Y + root(t.in_root + 2 * a5 * x.beta);
  return t.in_A0 +                                                         //
         A11 * (-17.0 / 12 * t.Y + 17.0 / 29 * Z) * power(Z, 12.0 / 17) +  //
         t.in_A12 * x.beta -                                               //
         t.in_A17 * x.in_A17 -                                             //
         t.in_A20 * x.in_A20 +                                             //
         t.in_A21 * power<3>(x.beta) + t.in_A22 * power<4>(x.beta);
}

/// Brings the term block to (p, T), and with it the properties.
KVT_FLATTEN const gibbs_properties& COMT1(double p, double T) {
  static constinit term_block<beta_terms, theta_terms> block;
  static constinit gibbs_properties properties{};
  pressure_range.require(p);
  temperatures.require(T);
  if (block.update("COMT1", p, T)) {
    properties = properties_from(zeta(block.of_theta, block.of_x), reduced_temperature(T));
  }
  return properties;
}

}  // namespace

double VPT1(double p, double T) {
  return memoised(memo_level::subregion, "VPT1", p, T, [=] { return COMT1(p, T).v; });
}

double HPT1(double p, double T) {
  return memoised(memo_level::subregion, "HPT1", p, T, [=] { return COMT1(p, T).h; });
}

double SPT1(double p, double T) {
  return memoised(memo_level::subregion, "SPT1", p, T, [=] { return COMT1(p, T).s; });
}

double CPPT1(double p, double T) {
  return memoised(memo_level::subregion, "CPPT1", p, T, [=] { return COMT1(p, T).cp; });
}

}  // namespace kalvetra::ifc67
