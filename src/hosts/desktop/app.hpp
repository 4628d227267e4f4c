#pragma once

#include <chrono>
#include <filesystem>

#include "hosts/desktop/accelerometer.hpp"
#include "hosts/desktop/host.hpp"
#include "hosts/desktop/pointer_input.hpp"
#include "hosts/desktop/window.hpp"
#include "shell/game.hpp"

namespace vestry::hosts::desktop {

/// The game in a window. It sleeps until there is input or something falls due.
class App {
 public:
  App(const std::filesystem::path& data, Window::Mode mode);

  /// Until the window is closed or the game exits.
  void run();

 private:
  using Clock = std::chrono::steady_clock;

  /// Until there is input, or work for the stage that is at least `frame` after its last.
  void sleep(stage::Duration frame) const;
  void catchUp();
  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  void setActive(bool active);

  Sdl sdl_;
  Window window_;
  Accelerometer accelerometer_ = openAccelerometer();
  Host host_;
  shell::Game game_{host_};
  PointerInput input_{window_, game_.stage().pointer()};
  Clock::time_point start_ = Clock::now();
  bool active_ = true;
  bool exposed_ = false;  ///< The window needs painting, though the stage may not have changed.
};

}  // namespace vestry::hosts::desktop
