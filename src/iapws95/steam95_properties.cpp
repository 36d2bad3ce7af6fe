// For the getters of steam95: which thermo answers for a state.
#include <cmath>

#include "common/steam_getters.hpp"
#include "iapws95/steam95.hpp"
#include "kvt/errors.hpp"

namespace kalvetra::iapws95 {

void steam95::check_valid() const {
  if (!valid_) throw kvt::invalid_state("steam95");
}

bool steam95::is_critical() const {
  constexpr double nearness = 1e-8;
  // Both must hold: a state at the critical temperature but 1 % off in pressure is not critical.
  return std::abs(T_ / critical_temperature - 1) < nearness &&
         std::abs(p_ / critical_pressure - 1) < nearness;
}

template <class Property>
double steam95::of_phase(const Property& property) {
  return property(thermo_);
}

template <class Mix>
double steam95::of_mixture(const Mix& mix) {
  // The liquid is a copy, so thermo_ keeps the other phase. Both get the same tau, because phases
  // in equilibrium share one temperature.
  thermo95 liquid = thermo_;
  liquid.set(delta_liquid_, thermo_.tau());
  return mix(liquid, thermo_);
}

}  // namespace kalvetra::iapws95

template class kalvetra::steam_state<kalvetra::iapws95::steam95>;
