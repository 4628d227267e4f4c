#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "hosts/native/owned.hpp"

namespace vestry::hosts::desktop {

using native::Owned;

[[noreturn]] inline void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Keeps SDL and its video running. Throws where there is no display.
class Sdl {
 public:
  Sdl();
  Sdl(const Sdl&) = delete;
  Sdl& operator=(const Sdl&) = delete;
  ~Sdl() { SDL_Quit(); }
};

}  // namespace vestry::hosts::desktop
