// For the getters of steam97: which evaluator answers for a state.
#include <cmath>
#include <stdexcept>

#include "common/steam_getters.hpp"
#include "if97/steam97.hpp"
#include "kvt/errors.hpp"

namespace kalvetra::if97 {

void steam97::check_valid() const {
  if (region_ == region_code::not_set) throw kvt::invalid_state("steam97");
}

bool steam97::is_critical() const {
  constexpr double nearness = 1e-8;  // K and MPa
  return std::abs(T_ - critical_temperature) < nearness &&
         std::abs(p_ - critical_pressure) < nearness;
}

template <class Property>
double steam97::of_phase(const Property& property) {
  switch (region_) {
    case region_code::region1: return property(regions_.region1);
    case region_code::region2: return property(regions_.region2);
    case region_code::region3: return property(x_ == 0 ? regions_.liquid : regions_.vapour);
    case region_code::region5: return property(regions_.region5);
    default: throw std::domain_error("steam97");
  }
}

template <class Mix>
double steam97::of_mixture(const Mix& mix) {
  if (region_ == region_code::region3) return mix(regions_.liquid, regions_.vapour);
  if (p_ > metastable_max_pressure) return mix(regions_.region1, regions_.region2);

  // On the saturation line this equation differs a little from that of region 2, so a mixture does
  // not tend to the saturated vapour exactly. That is kept on purpose: region 2 in its place would
  // move every wet state, and a host may have stored such results.
  metastable_evaluator vapour;
  vapour.set(p_, T_);
  return mix(regions_.region1, vapour);
}

}  // namespace kalvetra::if97

template class kalvetra::steam_state<kalvetra::if97::steam97>;
