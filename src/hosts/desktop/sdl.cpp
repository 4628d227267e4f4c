#include "hosts/desktop/sdl.hpp"

namespace vestry::hosts::desktop {

Sdl::Sdl() {
  // Left to itself SDL ends up on a driver that shows nothing, and the game would run unseen.
#ifdef __linux__
  const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11,kmsdrm");
#endif
  // A finger is heard as a finger only, and a mouse as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, "Vestry");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display");
  SDL_DisableScreenSaver();
}

}  // namespace vestry::hosts::desktop
