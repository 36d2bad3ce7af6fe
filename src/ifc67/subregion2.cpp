// IFC-67, sub-region 2. With X = exp(b (1 - θ)) and the L-function βL(θ):
//
//   ζ = I1 θ ln β + B0 θ (1 - ln θ) + Σ(ν=1…5) B0ν θ^(ν-1)
//     - (B11 X¹³ + B12 X³) β
//     - (B21 X¹⁸ + B22 X² + B23 X) β²
//     - (B31 X¹⁸ + B32 X¹⁰) β³
//     - (B41 X²⁵ + B42 X¹⁴) β⁴
//     - (B51 X³² + B52 X²⁸ + B53 X²⁴) β⁵
//     - (B61 X¹² + B62 X¹¹)/(β⁻⁴ + b61 X¹⁴)
//     - (B71 X²⁴ + B72 X¹⁸)/(β⁻⁵ + b71 X¹⁹)
//     - (B81 X²⁴ + B82 X¹⁴)/(β⁻⁶ + b81 X⁵⁴ + b82 X²⁷)
//     + β (β/βL)¹⁰ Σ(ν=0…6) B9ν X^ν
//
// Below, in_B4 is the sum over the B4ν, in_b6 the sum over the b6ν; and so on.
#include "ifc67/coefficients.hpp"
#include "ifc67/potential.hpp"
#include "ifc67/subregions.hpp"
#include "kvt/polynomial.hpp"

namespace kalvetra::ifc67 {
namespace {

using namespace subregion2;

constexpr interval temperatures{-200, 1600};

constexpr std::array B9{B90, B91, B92, B93, B94, B95, B96};

/// In the last term of h and s the products ν b are taken as these ten-digit numbers. What that
/// adds to the θ-derivative of Σ B9ν X^ν is a polynomial in X, worth up to 0.0003 Btu/lbm in h.
constexpr auto B9_slope_rounding = [] {
  constexpr std::array nu_b{0.0,         b,           1.526666666, 2.289999999,
                            3.053333332, 3.816666666, 4.579999998};
  std::array<double, B9.size()> c{};
  for (std::size_t nu = 0; nu < c.size(); ++nu) c[nu] = B9[nu] * (nu * b - nu_b[nu]);
  return c;
}();

struct theta_terms {
  theta_jet theta, in_B0, in_B1, in_B2, in_B3, in_B4, in_B5;
  theta_jet in_B6, in_b6, in_B7, in_b7, in_B8, in_b8;
  theta_jet in_B9;  ///< over βL¹⁰
  double in_B9_rounding;

  static theta_terms at(double T) {
    const auto theta = theta_jet::variable(reduced_temperature(T));
    const kvt::power_cache<0, 54> powers(std::exp(b * (1 - theta.f)));
    const auto X = [&](int n) { return powers.get(n) * theta_jet{1, -n * b, n * b * n * b}; };
    const theta_jet over_L10 = power<-10>(polynomial(l_function, theta));
    return {
        .theta = theta,
        .in_B0 =
            B0 * theta * (1 - ln(theta)) + polynomial(std::array{B01, B02, B03, B04, B05}, theta),
        .in_B1 = B11 * X(13) + B12 * X(3),
        .in_B2 = B21 * X(18) + B22 * X(2) + B23 * X(1),
        .in_B3 = B31 * X(18) + B32 * X(10),
        .in_B4 = B41 * X(25) + B42 * X(14),
        .in_B5 = B51 * X(32) + B52 * X(28) + B53 * X(24),
        .in_B6 = B61 * X(12) + B62 * X(11),
        .in_b6 = b61 * X(14),
        .in_B7 = B71 * X(24) + B72 * X(18),
        .in_b7 = b71 * X(19),
        .in_B8 = B81 * X(24) + B82 * X(14),
        .in_b8 = b81 * X(54) + b82 * X(27),
        .in_B9 = over_L10 * polynomial(B9, X(1)),
        .in_B9_rounding = over_L10.f * kvt::polynomial(B9_slope_rounding, X(1).f),
    };
  }
};

struct beta_terms {
  x_jet beta, ln_beta;

  static beta_terms at(double p) {
    const auto beta = x_jet::variable(p / critical_pressure);
    return {beta, ln(beta)};
  }
};

/// above/(β⁻ⁿ + below), in a form that does not overflow at low pressures.
surface fraction(theta_jet above, theta_jet below, x_jet beta_n) {
  return above * beta_n * power<-1>(1 + below * beta_n);
}

surface zeta(const theta_terms& t, const beta_terms& x) {
  const x_jet beta = x.beta;
  return t.in_B0 + I1 * t.theta * x.ln_beta -          //
         t.in_B1 * beta -                              //
         t.in_B2 * power<2>(beta) -                    //
         t.in_B3 * power<3>(beta) -                    //
         t.in_B4 * power<4>(beta) -                    //
         t.in_B5 * power<5>(beta) -                    //
         fraction(t.in_B6, t.in_b6, power<4>(beta)) -  //
         fraction(t.in_B7, t.in_b7, power<5>(beta)) -  //
         fraction(t.in_B8, t.in_b8, power<6>(beta)) +  //
         t.in_B9 * power<11>(beta) +                   //
         surface{.t = t.in_B9_rounding * power<11>(beta).f};
}

/// Brings the term block to (p, T), and with it the properties.
KVT_FLATTEN const gibbs_properties& COMT2(double p, double T) {
  static constinit term_block<beta_terms, theta_terms> block;
  static constinit gibbs_properties properties{};
  pressure_range.require(p);
  temperatures.require(T);
  if (block.update("COMT2", p, T)) {
    properties = properties_from(zeta(block.of_theta, block.of_x), reduced_temperature(T));
  }
  return properties;
}

}  // namespace

double VPT2(double p, double T) {
  return memoised(memo_level::subregion, "VPT2", p, T, [=] { return COMT2(p, T).v; });
}

double HPT2(double p, double T) {
  return memoised(memo_level::subregion, "HPT2", p, T, [=] { return COMT2(p, T).h; });
}

double SPT2(double p, double T) {
  return memoised(memo_level::subregion, "SPT2", p, T, [=] { return COMT2(p, T).s; });
}

double CPPT2(double p, double T) {
  return memoised(memo_level::subregion, "CPPT2", p, T, [=] { return COMT2(p, T).cp; });
}

}  // namespace kalvetra::ifc67
