#pragma once

#include <optional>

#include "hosts/desktop/window.hpp"

namespace vestry::hosts::desktop {

/// Makes the stage's one pointer of the mouse's left button and the first finger.
class PointerInput {
 public:
  PointerInput(const Window& window, stage::Pointer& pointer)
      : window_(window), pointer_(pointer) {}

  /// Ignores events of other kinds.
  void handle(const SDL_Event& event);
  void cancel();

 private:
  void touch(const SDL_TouchFingerEvent& event);
  void click(const SDL_MouseButtonEvent& event);

  const Window& window_;
  stage::Pointer& pointer_;
  std::optional<SDL_FingerID> finger_;
};

}  // namespace vestry::hosts::desktop
