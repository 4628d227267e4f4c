/*
 * Connects a clip to input and time. Gesture listeners are kept in the clip itself, and `targetAt`
 * picks the clip for a point by walking the tree from front to back. Stage-wide listeners, timers,
 * drags and tweens are instead handed to the stage together with the clip. A removed clip
 * registers nothing new there, though it may still cancel and stop.
 */
#include <algorithm>

#include "stage/clip.hpp"
#include "stage/stage.hpp"

namespace vestry::stage {
namespace {

std::size_t indexOf(Gesture gesture) { return static_cast<std::size_t>(gesture); }

/// Counts the edges that a ray to the right crosses.
bool encloses(const std::vector<Point>& outline, Point p) {
  // An odd number of crossings means inside. In the square from (0, 0) to (4, 4), a ray from (1,
  // 2) meets the right side alone, and one from (-1, 2) meets both sides.
  bool inside = false;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Point a = outline[i];
    const Point b = outline[(i + 1) % outline.size()];
    // The two ends must lie on different sides of the ray's height, which skips level edges and so
    // keeps the divisor from being zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) {
      inside = !inside;
    }
  }
  return inside;
}

}  // namespace

void Clip::on(Gesture gesture, Action listener) {
  listeners_.at(indexOf(gesture)) = std::move(listener);
}

void Clip::disarm() {
  onPress({});
  onClick({});
}

bool Clip::armed() const {
  return listeners_[indexOf(Gesture::Press)] || listeners_[indexOf(Gesture::Click)];
}

void Clip::hear(Gesture gesture) {
  // Runs a copy, so that a listener may replace or remove itself while it is running.
  if (const Action listener = listeners_.at(indexOf(gesture))) listener();
}

Clip* Clip::targetAt(Point inHolder) {
  if (!visible_ || !touchable_) return nullptr;
  const bool listens = symbol_.solid || std::any_of(listeners_.begin(), listeners_.end(),
                                                    [](const Action& each) { return !!each; });
  if (!listens && children_.empty()) return nullptr;

  const auto fromHolder = pose_.matrix().inverse();
  if (!fromHolder) return nullptr;
  const Point local = fromHolder->map(inHolder);
  if (symbol_.mask && !symbol_.mask->contains(local)) return nullptr;

  // Children are stored back to front, so the reverse order meets the frontmost first. The clip
  // itself comes after them.
  for (auto each = children_.rbegin(); each != children_.rend(); ++each) {
    if (Clip* target = (*each)->targetAt(local)) return target;
  }
  return listens && covers(local) ? this : nullptr;
}

bool Clip::covers(Point local) const {
  // An area set by code wins over the outlines of the art. With neither, the whole bounding box
  // counts.
  if (area_ || areas_.empty()) return localBounds().contains(local);
  return std::any_of(areas_.begin(), areas_.end(),
                     [local](const Area* area) { return encloses(area->outline, local); });
}

void Clip::onStageMove(std::function<void(Point)> listener) {
  if (!removed_) stage_.pointer_.moves_.set(*this, std::move(listener));
}

void Clip::onStageRelease(Action listener) {
  if (!removed_) stage_.pointer_.releases_.set(*this, std::move(listener));
}

void Clip::onTilt(std::function<void(const device::Tilt&)> listener) {
  if (!removed_) stage_.tilts_.set(*this, std::move(listener));
}

void Clip::onEveryFrame(Action listener) {
  if (!removed_) stage_.frames_.set(*this, std::move(listener));
}

void Clip::startDrag(Grip grip) {
  if (!removed_ && holder_ != nullptr) stage_.pointer_.startDrag(*this, grip);
}

void Clip::stopDrag() {
  // Leaves the drag of another clip alone.
  if (stage_.pointer_.dragged_ == this) stage_.pointer_.dragged_ = nullptr;
}

TimerId Clip::after(Duration delay, Action action) {
  return removed_ ? TimerId{} : stage_.clock_.start(*this, delay, std::nullopt, std::move(action));
}

void Clip::afterOnThisFrame(Duration delay, Action action) {
  // With `entries_` at 5 now, entering a frame makes it 6, and the action is dropped when the
  // timer comes due.
  after(delay, [this, entry = entries_, action = std::move(action)] {
    if (entries_ == entry) action();
  });
}

TimerId Clip::every(Duration period, Action action) {
  return removed_ ? TimerId{} : stage_.clock_.start(*this, period, period, std::move(action));
}

void Clip::cancel(TimerId timer) { stage_.clock_.cancel(timer); }

void Clip::tween(Tween tween) {
  if (!removed_) stage_.startTween(*this, std::move(tween));
}

void Clip::stopTween() { stage_.stopTween(*this); }

bool Clip::tweening() const {
  return std::any_of(stage_.motions_.begin(), stage_.motions_.end(),
                     [this](const auto& motion) { return motion.clip == this; });
}

}  // namespace vestry::stage
