#pragma once

#include <memory>

#include "hosts/desktop/sdl.hpp"
#include "stage/stage.hpp"

namespace vestry::hosts::desktop {

/// Shows the stage in a window, stretched over all of its pixels.
class Screen {
 public:
  virtual ~Screen() = default;

  virtual void show(stage::Stage& stage) = 0;
  /// The graphics card has lost its textures.
  virtual void reset() {}
};

/// Null where no graphics card draws into this window.
std::unique_ptr<Screen> acceleratedScreen(SDL_Window& window);
/// SDL's own software renderer can neither filter turned pictures nor blend premultiplied ones, so
/// this one paints with Cairo.
std::unique_ptr<Screen> softwareScreen(SDL_Window& window);

}  // namespace vestry::hosts::desktop
