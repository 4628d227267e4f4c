/*
 * Changes how a clip looks and works out where it lies. The setters for pose, visibility and glow
 * raise the stage's `changed_` flag when the new value differs from the old, while those for text
 * and lines raise it at every call. The geometry rests on `toStage`, which chains the poses up to
 * the root, and on `boundsUnder`, which descends through the children.
 */
#include "stage/clip.hpp"
#include "stage/stage.hpp"

namespace vestry::stage {
namespace {

Rect boxAround(const std::vector<Point>& outline, const Matrix& matrix) {
  if (outline.empty()) return {};
  // Starts from a real corner and not from zero, or the box would always take in the origin.
  Point low = matrix.map(outline.front());
  Point high = low;
  for (const Point corner : outline) {
    const Point mapped = matrix.map(corner);
    low = {std::min(low.x, mapped.x), std::min(low.y, mapped.y)};
    high = {std::max(high.x, mapped.x), std::max(high.y, mapped.y)};
  }
  return Rect::between(low, high);
}

}  // namespace

void Clip::setPose(const Pose& pose) {
  if (std::exchange(pose_, pose) != pose) stage_.changed_ = true;
}

void Clip::moveTo(Point position) {
  Pose moved = pose_;
  moved.x = position.x;
  moved.y = position.y;
  setPose(moved);
}

void Clip::setScale(double x, double y) {
  Pose scaled = pose_;
  scaled.scaleX = x;
  scaled.scaleY = y;
  setPose(scaled);
}

void Clip::setRotation(double degrees) {
  if (std::exchange(pose_.rotation, degrees) != degrees) stage_.changed_ = true;
}

void Clip::setAlpha(double alpha) {
  if (std::exchange(pose_.alpha, alpha) != alpha) stage_.changed_ = true;
}

void Clip::setVisible(bool visible) {
  if (std::exchange(visible_, visible) != visible) stage_.changed_ = true;
}

void Clip::setGlow(std::optional<device::Glow> glow) {
  if (std::exchange(glow_, glow) != glow) stage_.changed_ = true;
}

TextField& Clip::requireField() {
  if (!field_) throw ArtError("'" + path() + "' is not a text field");
  // Raised ahead of the change, since both callers write to the field right after this.
  stage_.changed_ = true;
  return *field_;
}

void Clip::setText(std::string_view text) { requireField().text = text; }

void Clip::setTextStyle(const device::TextStyle& style) { requireField().style = style; }

void Clip::drawLine(const Line& line) {
  lines_.push_back(line);
  stage_.changed_ = true;
}

void Clip::clearLines() {
  lines_.clear();
  stage_.changed_ = true;
}

Matrix Clip::toStage() const {
  // The clip's own pose applies first, then its holder's. Unscaled at x 10 in a root at x 100, its
  // origin lands at 110.
  return holder_ != nullptr ? holder_->toStage() * pose_.matrix() : pose_.matrix();
}

Point Clip::toLocal(Point onStage) const {
  const auto fromStage = toStage().inverse();
  // A clip squashed flat has no inverse, and the answer is then the origin.
  return fromStage ? fromStage->map(onStage) : Point{};
}

void Clip::setArea(const Rect& area) { area_ = area; }

Rect Clip::boundsUnder(const Matrix& matrix) const {
  if (area_) return matrix.map(*area_);
  Rect box;
  for (const Area* area : areas_) box = box.united(boxAround(area->outline, matrix));
  // What is painted counts only where the art has no areas. The clip's own visibility is not
  // asked, just that of its children.
  if (areas_.empty()) {
    if (field_) box = matrix.map(field_->box);
    for (const Shown& shown : pictures_) box = box.united(matrix.map(shown.picture->ink));
    for (const auto& each : children_) {
      if (each->visible_) box = box.united(each->boundsUnder(matrix * each->pose_.matrix()));
    }
  }
  return symbol_.mask ? box.intersected(matrix.map(*symbol_.mask)) : box;
}

}  // namespace vestry::stage
