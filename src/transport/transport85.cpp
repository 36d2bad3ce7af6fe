/*
 * Computes viscosity and thermal conductivity from reduced temperature and density. Both share one
 * background form; near the critical point the viscosity gains a factor and the conductivity an
 * added term. transport85 reduces its inputs, and passes the viscosity without that factor to the
 * conductivity's critical term.
 */
#include "transport/transport85.hpp"

#include <algorithm>
#include <cmath>

#include "kvt/polynomial.hpp"
#include "transport/coefficients.hpp"

namespace kalvetra::transport {
namespace {

/// The dilute-gas term times the density term: one form for both properties.
template <class Dilute, class Dense>
double background(const Dilute& dilute, const Dense& dense, double Tr, double rhor) {
  // Rows of the dense table go with rhor - 1 and columns with 1 / Tr - 1. At zero density the
  // exponential is 1 and the dilute-gas term remains.
  return std::sqrt(Tr) / kvt::polynomial(dilute, 1 / Tr) *
         std::exp(rhor * kvt::polynomial(dense, 1 / Tr - 1, rhor - 1));
}

}  // namespace

double viscosity85_base(double Tr, double rhor) {
  return background(viscosity_dilute_h, viscosity_h, Tr, rhor);
}

reduced_viscosity viscosity85(double Tr, double rhor, double chi) {
  const double base = viscosity85_base(Tr, rhor);
  // The limit on chi is where the factor reaches 1: 0.922 * 21.93^0.0263 is about 1.000, so the
  // enhancement sets in there without a step.
  const bool enhanced =
      Tr >= 0.997 && Tr <= 1.0082 && rhor - 1 >= -0.245 && rhor - 1 <= 0.29 && chi >= 21.93;
  return {base, enhanced ? base * 0.922 * std::pow(chi, 0.0263) : base};
}

double conductivity85_base(double Tr, double rhor) {
  return background(conductivity_dilute_l, conductivity_l, Tr, rhor);
}

double conductivity85_critical(double Tr, double rhor, double chi, double dpdt_r,
                               double background_viscosity) {
  constexpr double negligible_exponent = -600;
  const double excess2 = (rhor - 1) * (rhor - 1);
  const double exponent = -18.66 * (Tr - 1) * (Tr - 1) - excess2 * excess2;
  // At the critical density this needs Tr above about 6.67, as 18.66 * 5.67² is about 600.
  if (exponent < negligible_exponent) return 0;
  // A negative slope must be cut to zero before squaring, which would hide its sign.
  const double thermal = Tr / rhor * std::max(dpdt_r, 0.0);
  return 0.0013848 / background_viscosity * thermal * thermal * std::pow(std::abs(chi), 0.4678) *
         std::sqrt(rhor) * std::exp(exponent);
}

transport_properties transport85(double T, double rho, double kappa, double dpdt) {
  const double Tr = T / reference_temperature;
  const double rhor = rho / reference_density;
  // With kappa as (1/rho)(∂rho/∂p)T, this is rhor times the reduced derivative of density by
  // pressure; one rhor comes from undoing the 1/rho.
  const double chi = kappa * reference_pressure * rhor * rhor;
  const double dpdt_r = dpdt * reference_temperature / reference_pressure;

  const reduced_viscosity mu = viscosity85(Tr, rhor, chi);
  const double enhancement = rhor < enhancement_density_limit
                                 ? conductivity85_critical(Tr, rhor, chi, dpdt_r, mu.background)
                                 : 0;
  return {reference_viscosity * mu.total,
          reference_conductivity * (conductivity85_base(Tr, rhor) + enhancement)};
}

}  // namespace kalvetra::transport
