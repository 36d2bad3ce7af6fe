// The single-phase states, one class for each input pair. An object holds its two inputs, in the
// order of the letters in its name, and finds the missing temperature or pressure when asked.
#pragma once

#include <optional>

#include "ifc67/asme_steam.hpp"

namespace kalvetra::ifc67 {

class SSSteam : public AsmeSteam {
 public:
  SSSteam(double first, double second, double indicator)
      : first_(first), second_(second), indicator_(indicator) {}

  double phase_indicator() final { return indicator_; }
  double v() override;
  double h() override;
  double s() override;
  double st() final { return not_applicable(); }

 protected:
  // The pressure, or the temperature, at which `property` equals the second input. The search runs
  // once for the object.
  double solved_pressure(getter property);
  double solved_temperature(getter property);

  double first_, second_;

 private:
  double indicator_;
  std::optional<double> solved_;
};

class SteamTP final : public SSSteam {
 public:
  using SSSteam::SSSteam;
  double t() override { return first_; }
  double p() override { return second_; }
};

/// In sub-region 3, whose equation is in v and T, it needs no search.
class SteamTV final : public SSSteam {
 public:
  using SSSteam::SSSteam;
  double t() override { return first_; }
  double v() override { return second_; }
  double p() override;
  double h() override;
  double s() override;
  double cp() override;

 private:
  bool in_subregion3();
};

class SteamTH final : public SSSteam {
 public:
  using SSSteam::SSSteam;
  double t() override { return first_; }
  double h() override { return second_; }
  double p() override { return solved_pressure(&AsmeSteam::h); }
};

class SteamTS final : public SSSteam {
 public:
  using SSSteam::SSSteam;
  double t() override { return first_; }
  double s() override { return second_; }
  double p() override { return solved_pressure(&AsmeSteam::s); }
};

class SteamTU final : public SSSteam {
 public:
  using SSSteam::SSSteam;
  double t() override { return first_; }
  double u() override { return second_; }
  double p() override { return solved_pressure(&AsmeSteam::u); }
};

class SteamPV final : public SSSteam {
 public:
  using SSSteam::SSSteam;
  double p() override { return first_; }
  double v() override { return second_; }
  double t() override { return solved_temperature(&AsmeSteam::v); }
};

class SteamPH final : public SSSteam {
 public:
  using SSSteam::SSSteam;
  double p() override { return first_; }
  double h() override { return second_; }
  double t() override;
};

class SteamPS final : public SSSteam {
 public:
  using SSSteam::SSSteam;
  double p() override { return first_; }
  double s() override { return second_; }
  double t() override;
};

class SteamPU final : public SSSteam {
 public:
  using SSSteam::SSSteam;
  double p() override { return first_; }
  double u() override { return second_; }
  double t() override { return solved_temperature(&AsmeSteam::u); }
};

class SteamHS final : public SSSteam {
 public:
  using SSSteam::SSSteam;
  double h() override { return first_; }
  double s() override { return second_; }
  double t() override;
  double p() override;
};

}  // namespace kalvetra::ifc67
