#pragma once

#include <memory>

#include "hosts/desktop/screen.hpp"

namespace vestry::hosts::desktop {

class Window {
 public:
  enum class Mode { FullScreen, Windowed };

  explicit Window(Mode mode);

  Screen& screen() { return *screen_; }
  /// From the coordinates of mouse events, which on a dense display are not pixels.
  device::Point toStage(int x, int y) const;
  SDL_DisplayOrientation orientation() const;
  bool minimized() const;
  void showHand(bool hand);

 private:
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  std::unique_ptr<Screen> screen_;
  Owned<SDL_Cursor, SDL_FreeCursor> hand_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
};

}  // namespace vestry::hosts::desktop
