// A state of water, as the exports see it: the base class, and the saturated states. An object
// lives for one call and computes through the core routines, whose memories make repeats cheap.
//
// The phase indicator is a quality, continued: at most 0 on the liquid side, at least 1 on the
// vapour side.
#pragma once

#include "ifc67/constants.hpp"

namespace kalvetra::ifc67 {

// The indicators of a state that has no lever to give it one.
inline constexpr double liquid_indicator = -1;
inline constexpr double vapour_indicator = 2;

constexpr double indicator_of(side phase) {
  return phase == side::liquid ? liquid_indicator : vapour_indicator;
}

/// The indicators of the saturated states and the mixtures.
inline constexpr interval qualities{0, 1};

class AsmeSteam {
 public:
  virtual ~AsmeSteam() = default;

  virtual double phase_indicator() = 0;
  bool is_liquid() { return phase_indicator() <= 0; }
  bool is_vapour() { return phase_indicator() >= 1; }
  bool is_two_phase() { return !is_liquid() && !is_vapour(); }
  double quality() { return phase_indicator(); }
  double wetness() { return 1 - phase_indicator(); }

  virtual double t() = 0;
  virtual double p() = 0;
  virtual double v() = 0;
  virtual double h() = 0;
  virtual double s() = 0;

  virtual double u() { return h() - v() * p() * J; }
  double d() { return 1 / v(); }
  double z() { return v() * p() / (rankine(t()) * gas_constant); }
  double a() { return u() - rankine(t()) * s(); }
  double g() { return h() - rankine(t()) * s(); }

  /// Not applicable to a liquid.
  virtual double gamma();

  /// The heat of vaporisation at the state's temperature; not applicable where there is none.
  double dhv();

  // Not applicable to a mixture.
  virtual double cp();
  virtual double st();  ///< N/m
  double mu();
  double kt();
  double pr();
  double de();

  // This library gives these for no state.
  double cv() { return not_applicable(); }
  double w() { return not_applicable(); }
  double alpha() { return not_applicable(); }
  double kappa() { return not_applicable(); }
  double dpdt() { return not_applicable(); }
  double dvdt() { return not_applicable(); }
  double dvdp() { return not_applicable(); }
  double cjtt() { return not_applicable(); }
  double cjth() { return not_applicable(); }

 protected:
  [[noreturn]] static double not_applicable() { throw status_code::not_applicable; }

  /// Which side's routines serve this state; not applicable to a mixture.
  side phase();
};

/// One of v, h, s and u.
using getter = double (AsmeSteam::*)();

/// What the two saturated classes share: the quality, and the lever rule.
class SaturatedSteam : public AsmeSteam {
 public:
  double phase_indicator() final { return x_; }
  double gamma() final;

 protected:
  SaturatedSteam(double input, double x) : input_(input), x_(x) {}

  /// The mean of two routines at the input, weighted by the phases' shares.
  double mixed(double (*liquid)(double), double (*vapour)(double));

  double input_;

 private:
  double x_;
};

class SaturatedSteamT final : public SaturatedSteam {
 public:
  SaturatedSteamT(double T, double x) : SaturatedSteam(T, x) {}

  double t() override { return input_; }
  double p() override;
  double v() override;
  double h() override;
  double s() override;
};

class SaturatedSteamP final : public SaturatedSteam {
 public:
  SaturatedSteamP(double p, double x) : SaturatedSteam(p, x) {}

  double t() override;
  double p() override { return input_; }
  double v() override;
  double h() override;
  double s() override;
};

}  // namespace kalvetra::ifc67
