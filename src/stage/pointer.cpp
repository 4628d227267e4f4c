/*
 * Follows the one pointer and tells clips what it does to them. Both down and up go through move
 * first, so drags and hover are current before a press or click is judged. The clips it tracks are
 * bare pointers, which forget clears.
 */
#include "stage/pointer.hpp"

#include "stage/stage.hpp"

namespace vestry::stage {
namespace {

/// A finger rolls as it lifts. Within this distance it has not left what it pressed.
constexpr double clickDrift = 14;

}  // namespace

void Pointer::move(Point to) {
  if (std::exchange(position_, to) != to) {
    if (dragged_ != nullptr) dragged_->moveTo(dragged_->holder()->toLocal(to) + grip_);
    moves_.notify(to);
  }

  // Looked up even if the pointer stood still, as clips may have moved beneath it.
  Clip* under = stage_.targetAt(to);
  if (under == hovered_) return;
  if (Clip* left = std::exchange(hovered_, under)) left->hear(Gesture::Out);
  // Read afresh, since forget may have cleared it while Out was heard.
  if (hovered_ != nullptr) hovered_->hear(Gesture::Over);
}

void Pointer::down(Point at) {
  if (isDown_) cancel();  // The release got lost.
  move(at);
  isDown_ = true;
  pressedAt_ = at;
  pressed_ = stage_.targetAt(at);
  if (pressed_ != nullptr) pressed_->hear(Gesture::Press);
}

void Pointer::up(Point at) {
  move(at);
  isDown_ = false;
  const bool stayed =
      pressed_ != nullptr &&
      (stage_.targetAt(at) == pressed_ ||
       ((at - pressedAt_).length() <= clickDrift && stage_.targetAt(pressedAt_) == pressed_));
  releases_.notify();
  // The clip is taken after the release listeners have run, so that one they forget is not
  // clicked.
  Clip* pressed = std::exchange(pressed_, nullptr);
  if (stayed && pressed != nullptr) pressed->hear(Gesture::Click);
}

void Pointer::cancel() {
  pressed_ = nullptr;
  if (std::exchange(isDown_, false)) releases_.notify();
}

bool Pointer::showsHand() const {
  const Clip* under = stage_.targetAt(position_);
  return under != nullptr && under->armed();
}

void Pointer::startDrag(Clip& clip, Clip::Grip grip) {
  const Point here = clip.holder()->toLocal(position_);
  dragged_ = &clip;
  // With the pointer at 30 and the clip at 100 the grip is 70, so a move to 50 puts the clip at
  // 120.
  grip_ = grip == Clip::Grip::Centred ? Point{} : clip.position() - here;
  clip.moveTo(here + grip_);
}

void Pointer::forget(const Clip& clip) {
  for (Clip** role : {&hovered_, &pressed_, &dragged_}) {
    if (*role == &clip) *role = nullptr;
  }
  moves_.set(clip, {});
  releases_.set(clip, {});
}

}  // namespace vestry::stage
