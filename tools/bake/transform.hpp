#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/geometry.hpp"

namespace vestry::bake {

using device::Matrix;
using device::Point;
using device::Rect;

/// A `transform` attribute as its list of functions, whose numbers can be interpolated.
class Transform {
 public:
  static Transform of(const Matrix& matrix);
  static std::optional<Transform> parse(std::string_view text);

  bool empty() const { return steps_.empty(); }
  Matrix matrix() const;
  void appendTranslation(Point offset);
  /// The same functions, with numbers that change nothing.
  Transform atRest() const;
  bool hasFunctionsOf(const Transform& other) const;
  /// `share` of the way to a transform with the same functions.
  Transform towards(const Transform& end, double share) const;

 private:
  enum class Function { General, Translate, Scale, Rotate, SkewX, SkewY };

  struct Step {
    Function function;
    std::vector<double> numbers;  ///< With those filled in that may be left out.

    static std::optional<Step> of(std::string_view name, std::vector<double> numbers);
    Matrix matrix() const;
  };

  std::vector<Step> steps_;
};

/// As an SVG function: "matrix(...)".
std::string writeMatrix(const Matrix& matrix);
Rect inflated(const Rect& rect, double x, double y);

}  // namespace vestry::bake
