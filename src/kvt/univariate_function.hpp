// The function objects of one real variable that the root searches work on.
#pragma once

#include <utility>

namespace kvt {

template <class Argument, class Result>
class univariate_function {
 public:
  virtual Result operator()(const Argument& x) = 0;

 protected:
  ~univariate_function() = default;
};

template <class Argument, class Result>
class univariate_gradient {
 public:
  virtual Result gradient(const Argument& x) = 0;

 protected:
  ~univariate_gradient() = default;
};

using real_function = univariate_function<double, double>;

/// A lambda as a real_function.
template <class Callable>
class function_of final : public real_function {
 public:
  explicit function_of(Callable callable) : callable_(std::move(callable)) {}
  double operator()(const double& x) override { return callable_(x); }

 private:
  Callable callable_;
};

}  // namespace kvt
