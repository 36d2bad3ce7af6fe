/*
 * Fits the shared 1985 correlations to this library's records and units. The viscosity comes
 * first, because its background value, without the critical factor, divides the critical term of
 * the conductivity. Mind the argument order: rho, tau here, but temperature before density in the
 * shared routines.
 */
#include "nbs84/transport85_nbs.hpp"

#include "nbs84/derived.hpp"

namespace kalvetra::nbs84 {

viscosity viscosity85_nbs(double rho, double tau, double chi) {
  const auto [background, total] = transport::viscosity85(tau, rho, chi);
  return {background, transport::reference_viscosity * total};
}

double conductivity85_critical_nbs(double rho, double tau, double background_viscosity, double dpdt,
                                   double chi) {
  // The shared routine's cut-off needs 4300 K, so within the range it never applies.
  return transport::conductivity85_critical(tau, rho, chi, dpdt * temperature_unit / pressure_unit,
                                            background_viscosity);
}

// The enhancement is still reduced here: it joins the base term before the reference conductivity
// scales the sum.
double conductivity85_nbs(double rho, double tau, double enhancement) {
  return transport::reference_conductivity *
         (transport::conductivity85_base(tau, rho) + enhancement);
}

transport::transport_properties transport85_nbs(double rho, double tau, double dpdt,
                                                double dpdrho) {
  constexpr double dpdrho_unit = 0.0695959;  // p*/ρ*, to six digits
  // The unit makes dpdrho dimensionless: with rho = 1 and dpdrho = 0.00695959, chi is 10. The
  // slope must not be zero, so a mixture, which has no derivatives, does not belong here.
  const double chi = rho * dpdrho_unit / dpdrho;
  const auto [background, mu] = viscosity85_nbs(rho, tau, chi);
  const double enhancement = rho < transport::enhancement_density_limit
                                 ? conductivity85_critical_nbs(rho, tau, background, dpdt, chi)
                                 : 0;
  return {mu, conductivity85_nbs(rho, tau, enhancement)};
}

transport::transport_properties store_transport(state_record& r) {
  const auto result = transport85_nbs(r.reduced_rho(), r.tau(), r.dpdt, r.dpdrho);
  r.mu = result.mu;
  r.lambda = result.lambda;
  return result;
}

double prandtl(state_record& r) { return store_transport(r).prandtl(cp_of(r)); }

}  // namespace kalvetra::nbs84
