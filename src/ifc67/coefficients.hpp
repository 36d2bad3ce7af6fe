// The constants of "The 1967 IFC Formulation for Industrial Use", under their published names.
#pragma once

#include <array>

namespace kalvetra::ifc67 {

// Sub-region 1: the compressed liquid.
namespace subregion1 {
// These constants multiply reduced quantities, not the library's English units. For instance 662
// °F has to enter as θ = 1121.67/1165.14, about 0.96269, and 16000 psia as β, about 4.987. Both
// kinds are plain doubles, so the compiler does not notice an unreduced argument.
inline constexpr double A0 = 6.824687741e3;
inline constexpr double A1 = -5.422063673e2;
inline constexpr double A2 = -2.096666205e4;
inline constexpr double A3 = 3.941286787e4;
inline constexpr double A4 = -6.733277739e4;
inline constexpr double A5 = 9.902381028e4;
inline constexpr double A6 = -1.093911774e5;
inline constexpr double A7 = 8.590841667e4;
inline constexpr double A8 = -4.511168742e4;
inline constexpr double A9 = 1.418138926e4;
inline constexpr double A10 = -2.017271113e3;
inline constexpr double A11 = 7.982692717e0;
inline constexpr double A12 = -2.616571843e-2;
inline constexpr double A13 = 1.522411790e-3;
inline constexpr double A14 = 2.284279054e-2;
inline constexpr double A15 = 2.421647003e2;
inline constexpr double A16 = 1.269716088e-10;
inline constexpr double A17 = 2.074838328e-7;
inline constexpr double A18 = 2.174020350e-8;
inline constexpr double A19 = 1.105710498e-9;
inline constexpr double A20 = 1.293441934e1;
inline constexpr double A21 = 1.308119072e-5;
inline constexpr double A22 = 6.047626338e-14;
// Case tells two series apart: a1 is about 0.844 and A1 about -542. Both are doubles in the same
// namespace, so a slip of case compiles and shows only in the results.
inline constexpr double a1 = 8.438375405e-1;
inline constexpr double a2 = 5.362162162e-4;
inline constexpr double a3 = 1.720000000e0;
inline constexpr double a4 = 7.342278489e-2;
inline constexpr double a5 = 4.975858870e-2;
inline constexpr double a6 = 6.537154300e-1;
inline constexpr double a7 = 1.150000000e-6;
inline constexpr double a8 = 1.510800000e-5;
inline constexpr double a9 = 1.418800000e-1;
inline constexpr double a10 = 7.002753165e0;
inline constexpr double a11 = 2.995284926e-4;
inline constexpr double a12 = 2.040000000e-1;
}  // namespace subregion1

// Sub-region 2: the vapour.
namespace subregion2 {
// POSIX <termios.h> defines a macro called B0. If a source file includes it before this header,
// the preprocessor replaces the name here and the declaration no longer compiles.
inline constexpr double B0 = 1.683599274e1;
inline constexpr double B01 = 2.856067796e1;
inline constexpr double B02 = -5.438923329e1;
inline constexpr double B03 = 4.330662834e-1;
inline constexpr double B04 = -6.547711697e-1;
inline constexpr double B05 = 8.565182058e-2;
inline constexpr double B11 = 6.670375918e-2;
inline constexpr double B12 = 1.388983801e0;
inline constexpr double B21 = 8.390104328e-2;
inline constexpr double B22 = 2.614670893e-2;
inline constexpr double B23 = -3.373439453e-2;
inline constexpr double B31 = 4.520918904e-1;
inline constexpr double B32 = 1.069036614e-1;
inline constexpr double B41 = -5.975336707e-1;
inline constexpr double B42 = -8.847535804e-2;
inline constexpr double B51 = 5.958051609e-1;
inline constexpr double B52 = -5.159303373e-1;
inline constexpr double B53 = 2.075021122e-1;
inline constexpr double B61 = 1.190610271e-1;
inline constexpr double B62 = -9.867174132e-2;
inline constexpr double B71 = 1.683998803e-1;
inline constexpr double B72 = -5.809438001e-2;
inline constexpr double B81 = 6.552390126e-3;
inline constexpr double B82 = 5.710218649e-4;
// B90 to B96 almost cancel: added as they stand they leave about -0.00058, from terms of up to
// 6508 in size. Rounding B93 to -6508.212 would move that remainder by 0.00032, more than half of
// it.
inline constexpr double B90 = 1.936587558e2;
inline constexpr double B91 = -1.388522425e3;
inline constexpr double B92 = 4.126607219e3;
inline constexpr double B93 = -6.508211677e3;
inline constexpr double B94 = 5.745984054e3;
inline constexpr double B95 = -2.693088365e3;
inline constexpr double B96 = 5.235718623e2;
// After a using-directive for this namespace, a parameter or local variable named b hides this
// constant without an error, so qualify the name where the two could meet.
inline constexpr double b = 7.633333333e-1;
inline constexpr double b61 = 4.006073948e-1;
inline constexpr double b71 = 8.636081627e-2;
inline constexpr double b81 = -8.532322921e-1;
inline constexpr double b82 = 3.460208861e-1;
// Keep this literal. The quotient gas_constant * critical_rankine / (critical_pressure *
// critical_volume) from constants.hpp comes to about 4.2598, not 4.2603, so computing it from
// those would shift the results of this sub-region by about one part in 8000 of the term it
// scales.
inline constexpr double I1 = 4.260321147626083;  // the reduced gas constant
}  // namespace subregion2

// Sub-region 3: the dense fluid around the critical point (the D terms are those of sub-region 4).
namespace subregion3 {
// The second variable here is the reduced volume χ, not β: 0.05 ft³/lbm enters as 0.05/0.0507785,
// about 0.98467. Pressure therefore has to come out of a derivative of the function and cannot be
// put in directly.
inline constexpr double C00 = -6.839900000e0;
inline constexpr double C01 = -1.722604200e-2;
inline constexpr double C02 = -7.771750390e0;
inline constexpr double C03 = 4.204607520e0;
inline constexpr double C04 = -2.768070380e0;
inline constexpr double C05 = 2.104197070e0;
inline constexpr double C06 = -1.146495880e0;
inline constexpr double C07 = 2.231380850e-1;
inline constexpr double C08 = 1.162503630e-1;
inline constexpr double C09 = -8.209005440e-2;
// Read the suffix as group 0, index 10, the successor of C09; C310 is likewise group 3, index 10,
// and not a relative of C31.
inline constexpr double C010 = 1.941292390e-2;
inline constexpr double C011 = -1.694705760e-3;
inline constexpr double C012 = -4.311577033e0;
inline constexpr double C11 = 7.086360850e-1;
inline constexpr double C12 = 1.236794550e1;
inline constexpr double C13 = -1.203890040e1;
inline constexpr double C14 = 5.404374220e0;
inline constexpr double C15 = -9.938650430e-1;
inline constexpr double C16 = 6.275231820e-2;
inline constexpr double C17 = -7.747430160e0;
inline constexpr double C21 = -4.298850920e0;
inline constexpr double C22 = 4.314305380e1;
inline constexpr double C23 = -1.416193130e1;
inline constexpr double C24 = 4.041724590e0;
inline constexpr double C25 = 1.555463260e0;
inline constexpr double C26 = -1.665689350e0;
inline constexpr double C27 = 3.248811580e-1;
inline constexpr double C28 = 2.936553250e1;
// The exponent is meant: C31 is about ten million times smaller than C32, and C40 is of the same
// small order.
inline constexpr double C31 = 7.948418420e-6;
inline constexpr double C32 = 8.088597470e1;
inline constexpr double C33 = -8.361533800e1;
inline constexpr double C34 = 3.586365170e1;
inline constexpr double C35 = 7.518959540e0;
inline constexpr double C36 = -1.261606400e1;
inline constexpr double C37 = 1.097174620e0;
inline constexpr double C38 = 2.121454920e0;
inline constexpr double C39 = -5.465295660e-1;
inline constexpr double C310 = 8.328754130e0;
inline constexpr double C40 = 2.759717760e-6;
inline constexpr double C41 = -5.090739850e-4;
inline constexpr double C50 = 2.106363320e2;
// C60 to C64 add up to about -7.8e-7, although C62 is about 0.37. Shortening C62 to 0.36971 would
// change that sum by 2.9e-6, several times its size.
inline constexpr double C60 = 5.528935335e-2;
inline constexpr double C61 = -2.336365955e-1;
inline constexpr double C62 = 3.697071420e-1;
inline constexpr double C63 = -2.596415470e-1;
inline constexpr double C64 = 6.828087013e-2;
inline constexpr double C70 = -2.571600553e2;
inline constexpr double C71 = -1.518783715e2;
inline constexpr double C72 = 2.220723208e1;
inline constexpr double C73 = -1.802039570e2;
inline constexpr double C74 = 2.357096220e3;
inline constexpr double C75 = -1.462335698e4;
inline constexpr double C76 = 4.542916630e4;
inline constexpr double C77 = -7.053556432e4;
inline constexpr double C78 = 4.381571428e4;
// Sub-region 4 adds its D terms to the function of sub-region 3. A change to a C constant thus
// moves both sub-regions, while a change to a D constant leaves sub-region 3 as it is.
inline constexpr double D30 = -1.717616747e0;
inline constexpr double D31 = 3.526389875e0;
inline constexpr double D32 = -2.690899373e0;
inline constexpr double D33 = 9.070982605e-1;
inline constexpr double D34 = -1.138791156e-1;
inline constexpr double D40 = 1.301023613e0;
inline constexpr double D41 = -2.642777743e0;
inline constexpr double D42 = 1.996765362e0;
inline constexpr double D43 = -6.661557013e-1;
inline constexpr double D44 = 8.270860589e-2;
inline constexpr double D50 = 3.426663535e-4;
inline constexpr double D51 = -1.236521258e-3;
inline constexpr double D52 = 1.155018309e-3;
}  // namespace subregion3

// The K-function: the saturation line.
namespace k_function {
// The signs follow no pattern: k4 is positive between negative neighbours, so check them one by
// one when copying.
inline constexpr double k1 = -7.691234564;
inline constexpr double k2 = -26.08023696;
inline constexpr double k3 = -168.1706546;
inline constexpr double k4 = 64.23285504;
inline constexpr double k5 = -118.9646225;
inline constexpr double k6 = 4.16711732;
inline constexpr double k7 = 20.9750676;
inline constexpr double k8 = 1e9;
// The declared type makes this a double despite the integer literal, so 1 / k9 is about 0.1667 and
// not 0.
inline constexpr double k9 = 6;
}  // namespace k_function

// The L-function, L0 + L1 θ + L2 θ²: the boundary of sub-regions 2 and 3.
inline constexpr std::array l_function{15.74373327224142, -34.17061978602506, 19.31380707248914};

}  // namespace kalvetra::ifc67
