// The formulation's auxiliary vapour-pressure equation, reduced. It only starts searches.
#pragma once

namespace kalvetra::nbs84 {

/// The vapour pressure; 0 above the critical temperature.
double psat_aux(double tau);

/// Nearly tau dp/dtau of it.
double psat_aux_slope(double tau);

/// The saturation temperature, kept within 0.422 to 0.9996; 0 for p above 1.
double tsat_aux(double p);

}  // namespace kalvetra::nbs84
