// The lines along which water freezes. IAPWS release of 1993 on the pressure along the melting and
// the sublimation curves. Units: K, MPa. An argument outside its line gives std::domain_error.
#pragma once

namespace kalvetra::iapws95::ice {

enum class modification { Ih = 0, III = 1, V = 2, VI = 3, VII = 4 };

struct melt_point {
  modification phase;
  double value;  ///< the pressure or the temperature that was asked for
};

/// From 190 K to the triple point.
double subl_pressure(double T);
double subl_temperature(double p);

/// Of ice Ih, whose line runs from the triple point down to 251.165 K.
melt_point low_melt_pressure(double T);

/// Of the ices III, V, VI and VII, from 251.165 K to 715 K.
melt_point high_melt_pressure(double T);

/// From the triple point to the end of the line of ice VII.
melt_point melt_temperature(double p);

}  // namespace kalvetra::iapws95::ice
