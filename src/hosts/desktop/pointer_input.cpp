/*
 * Merges touch and mouse into one stage pointer. The finger that went down first owns it until it
 * lifts or input is cancelled; meanwhile other fingers and the mouse are ignored.
 */
#include "hosts/desktop/pointer_input.hpp"

namespace vestry::hosts::desktop {

void PointerInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      touch(event.tfinger);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (!finger_) click(event.button);
      break;
    case SDL_MOUSEMOTION:
      if (!finger_) pointer_.move(window_.toStage(event.motion.x, event.motion.y));
      break;
    default:
      break;
  }
}

void PointerInput::cancel() {
  // With the finger forgotten, its later moves and its lifting match nothing, so a cancelled press
  // cannot end as a completed one.
  finger_.reset();
  pointer_.cancel();
}

void PointerInput::touch(const SDL_TouchFingerEvent& event) {
  // A touchpad reports fingers too, but they are not on the picture.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives touches as fractions of the window, so (0.5, 0.5) becomes (600, 360) on the stage
  // without asking for the window's size.
  const device::Point at{event.x * device::stageRect.width, event.y * device::stageRect.height};
  if (event.type == SDL_FINGERDOWN && !finger_) {
    finger_ = event.fingerId;
    pointer_.down(at);
  } else if (event.type == SDL_FINGERMOTION && finger_ == event.fingerId) {
    pointer_.move(at);
  } else if (event.type == SDL_FINGERUP && finger_ == event.fingerId) {
    finger_.reset();
    pointer_.up(at);
  }
}

void PointerInput::click(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const device::Point at = window_.toStage(event.x, event.y);
  if (event.state == SDL_PRESSED) {
    pointer_.down(at);
  } else {
    pointer_.up(at);
  }
}

}  // namespace vestry::hosts::desktop
