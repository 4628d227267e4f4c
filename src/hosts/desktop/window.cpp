/*
 * Opens the window, chooses the screen that paints it, and converts mouse positions to stage
 * units. The window stays hidden until a screen is chosen, accelerated if possible and software
 * otherwise.
 */
#include "hosts/desktop/window.hpp"

namespace vestry::hosts::desktop {

using device::stageRect;

Window::Window(Mode mode) {
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(stageRect.width),
                 static_cast<int>(stageRect.height)};
  // Where there is no window manager, nobody would enlarge it.
  if (mode == Mode::FullScreen) SDL_GetDisplayBounds(0, &place);
  const Uint32 flags =
      mode == Mode::FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
  window_.reset(SDL_CreateWindow("Vestry", place.x, place.y, place.w, place.h,
                                 flags | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window_) fail("cannot open a window");
  screen_ = acceleratedScreen(*window_);
  if (!screen_) screen_ = softwareScreen(*window_);
  SDL_ShowWindow(window_.get());  // Only now: choosing a renderer may make the window anew.
}

device::Point Window::toStage(int x, int y) const {
  // Starting from 1 keeps the divisions below valid if SDL leaves the sizes unset.
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // In a window 600 wide, a mouse at 300 lands at 300 * 1200 / 600 = 600.
  return {x * stageRect.width / width, y * stageRect.height / height};
}

SDL_DisplayOrientation Window::orientation() const {
  return SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window_.get()));
}

bool Window::minimized() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::showHand(bool hand) {
  SDL_Cursor* wanted = hand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
  // The main loop calls this on each round, so the cursor is touched only when it changes.
  if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

}  // namespace vestry::hosts::desktop
