// The states that are given by a pressure and a v, h, s or u.
#pragma once

#include "common/codes.hpp"
#include "ifc67/czbrent.hpp"
#include "nbs84/density.hpp"
#include "nbs84/target.hpp"

namespace kalvetra::nbs84 {

struct isobar_point {
  double rho;  ///< reduced, as the search found it
  state_record record;
};

/// One phase of an isobar, and the value that is sought on it.
struct isobar {
  double p;  ///< reduced, and within the range
  target wanted;
  phase side = phase::supercritical;

  /// The phase at tau. The start of its density search affects only the last digits.
  isobar_point at(double tau, double start_rho) const {
    const isotherm line(tau);
    const double rho = phase_density(start_rho, line, p, side);
    return {rho, hgk_state(rho, line)};
  }
};

/// For CZBrent: by how much the phase at a reduced temperature misses the wanted value.
/// An evaluation keeps its point, and the next one starts from that density.
class isobar_residual : public CZBrent::function {
 public:
  isobar_residual(const isobar& line, double start_rho) : line_(line), last_{start_rho, {}} {}
  virtual ~isobar_residual() = default;

  double operator()(double tau) final {
    last_ = line_.at(tau, last_.rho);
    return line_.wanted.miss(last_.record);
  }

  const isobar& line() const { return line_; }
  const isobar_point& last() const { return last_; }

 private:
  isobar line_;
  isobar_point last_;
};

/// That of a whole isobar, as above the critical pressure, starting from the critical density.
template <property_code Given>
struct tsolve final : isobar_residual {
  tsolve(double p, double value) : isobar_residual({p, {Given, value}}, 1) {}
};

using tsolve_pv = tsolve<property_code::V>;
using tsolve_ph = tsolve<property_code::H>;
using tsolve_ps = tsolve<property_code::S>;
using tsolve_pu = tsolve<property_code::U>;

/// The root of f. Of several: the saturated phase or the mixture, and failing that the warmest.
/// From 22.054 MPa up there are no mixtures. r is written only on success.
status_code solve_on_isobar(const isobar_residual& f, state_record& r);

}  // namespace kalvetra::nbs84
