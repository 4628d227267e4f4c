/*
 * Keeps a transform as a list of functions rather than one matrix, so that two transforms can be
 * blended number by number. Parsing fills in omitted numbers, which gives each function a fixed
 * count; matrix() multiplies the list out when a result is needed. Blending needs matching lists,
 * so hasFunctionsOf() must hold before towards() is called.
 */
#include "bake/transform.hpp"

#include <numbers>

#include "bake/numbers.hpp"

namespace vestry::bake {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;
constexpr std::size_t numbersInMatrix = 6;

// Moves the centre to the origin, turns, and moves it back. A turn of 90 degrees about (10, 0)
// takes (11, 0) to (10, 1).
Matrix rotation(double degrees, Point centre) {
  const double cos = std::cos(degrees * radiansPerDegree);
  const double sin = std::sin(degrees * radiansPerDegree);
  return Matrix{cos, sin, -sin, cos, centre.x, centre.y} * Matrix{.tx = -centre.x, .ty = -centre.y};
}

}  // namespace

// Short forms are completed: "translate(5)" holds 5, 0, "scale(2)" holds 2, 2 and "rotate(30)"
// holds 30, 0, 0. They can then be blended with the long forms. An unknown name or a wrong count
// gives nothing.
std::optional<Transform::Step> Transform::Step::of(std::string_view name,
                                                   std::vector<double> numbers) {
  if (numbers.size() == 1) {
    if (name == "translate") return Step{Function::Translate, {numbers[0], 0}};
    if (name == "scale") return Step{Function::Scale, {numbers[0], numbers[0]}};
    if (name == "rotate") return Step{Function::Rotate, {numbers[0], 0, 0}};
    if (name == "skewX") return Step{Function::SkewX, numbers};
    if (name == "skewY") return Step{Function::SkewY, numbers};
  }
  if (name == "translate" && numbers.size() == 2) return Step{Function::Translate, numbers};
  if (name == "scale" && numbers.size() == 2) return Step{Function::Scale, numbers};
  if (name == "rotate" && numbers.size() == 3) return Step{Function::Rotate, numbers};
  if (name == "matrix" && numbers.size() == numbersInMatrix) {
    return Step{Function::General, numbers};
  }
  return std::nullopt;
}

Matrix Transform::Step::matrix() const {
  const auto& n = numbers;
  switch (function) {
    case Function::Translate:
      return {.tx = n[0], .ty = n[1]};
    case Function::Scale:
      return {.a = n[0], .d = n[1]};
    case Function::Rotate:
      return rotation(n[0], {n[1], n[2]});
    case Function::SkewX:
      return {.c = std::tan(n[0] * radiansPerDegree)};
    case Function::SkewY:
      return {.b = std::tan(n[0] * radiansPerDegree)};
    case Function::General:
      break;
  }
  return {n[0], n[1], n[2], n[3], n[4], n.back()};
}

// The result is a single General step, so it matches only transforms that consist of one matrix.
Transform Transform::of(const Matrix& matrix) {
  Transform transform;
  transform.steps_.push_back(
      {Function::General, {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty}});
  return transform;
}

std::optional<Transform> Transform::parse(std::string_view text) {
  Transform transform;
  // Splitting at ')' would hide a missing last bracket, so "scale(2" is refused here.
  if (!trimmed(text).empty() && !trimmed(text).ends_with(')')) return std::nullopt;
  for (std::string_view call : split(text, ')')) {
    // Calls may be separated by a comma, which splitting leaves at the front of the next piece.
    if (call.starts_with(',')) call.remove_prefix(1);
    const auto open = call.find('(');
    if (open == std::string_view::npos) return std::nullopt;
    const auto numbers = parseNumbers(call.substr(open + 1));
    const auto step = numbers ? Step::of(trimmed(call.substr(0, open)), *numbers) : std::nullopt;
    if (!step) return std::nullopt;
    transform.steps_.push_back(*step);
  }
  return transform;
}

Matrix Transform::matrix() const {
  Matrix product;
  // As in SVG, the last function in the list acts on a point first.
  for (const Step& step : steps_) product = product * step.matrix();
  return product;
}

// Being last in the list, the offset is applied before the existing functions and is therefore
// scaled and turned by them.
void Transform::appendTranslation(Point offset) {
  steps_.push_back({Function::Translate, {offset.x, offset.y}});
}

// Keeps the list of functions, so the result can be blended with the original.
Transform Transform::atRest() const {
  Transform rest = *this;
  for (auto& [function, numbers] : rest.steps_) {
    if (function == Function::General) {
      numbers = {1, 0, 0, 1, 0, 0};
    } else if (function == Function::Scale) {
      numbers = {1, 1};
    } else if (function == Function::Translate) {
      numbers = {0, 0};
    } else {
      numbers.front() = 0;  // The angle; a centre stays.
    }
  }
  return rest;
}

// Lists of different lengths do not match; the numbers play no part.
bool Transform::hasFunctionsOf(const Transform& other) const {
  return std::equal(steps_.begin(), steps_.end(), other.steps_.begin(), other.steps_.end(),
                    [](const Step& a, const Step& b) { return a.function == b.function; });
}

// Indexes into `end` without a check. From "scale(1)" to "scale(3)" a share of 0.25 gives 1.5.
// Angles are blended as plain numbers, so 0 to 350 passes through 175 and not the short way round.
Transform Transform::towards(const Transform& end, double share) const {
  Transform between = *this;
  for (std::size_t step = 0; step < steps_.size(); ++step) {
    auto& numbers = between.steps_[step].numbers;
    std::transform(numbers.begin(), numbers.end(), end.steps_[step].numbers.begin(),
                   numbers.begin(), [share](double a, double b) { return std::lerp(a, b, share); });
  }
  return between;
}

std::string writeMatrix(const Matrix& matrix) {
  return "matrix(" + writeNumbers({matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty}) +
         ')';
}

Rect inflated(const Rect& rect, double x, double y) {
  // Both sides grow, hence twice the margin in the size.
  return {rect.x - x, rect.y - y, rect.width + 2 * x, rect.height + 2 * y};
}

}  // namespace vestry::bake
