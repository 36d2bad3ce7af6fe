// The constants of water as the two IAPWS formulations give them to a host.
#pragma once

#include "common/formulation.hpp"
#include "kvt/helmholtz.hpp"
#include "transport/fixed_points.hpp"

namespace kalvetra::iapws {

/// They differ only in the molar mass (g/mol) and the gas constant (kJ/(kg·K)).
constexpr water_constants constants_with(double molar_mass, double gas_constant) {
  return {
      .molar_mass = molar_mass,
      .critical_temperature = critical_temperature,
      .critical_pressure = critical_pressure,
      .critical_volume = 1 / critical_density,
      .critical_density = critical_density,
      .critical_compressibility = kvt::kpa_per_mpa * critical_pressure /
                                  (gas_constant * critical_density * critical_temperature),
      .triple_temperature = triple_temperature,
      .triple_pressure = triple_pressure,
      .reference_enthalpy = triple_liquid_enthalpy,
  };
}

}  // namespace kalvetra::iapws
