/*
 * Drives the game from one loop: bring the stage's clock up to date, drain the waiting events,
 * paint if needed, then sleep until input or the next due moment. Stage time is the real time
 * since start_, so both catching up and sleeping count from there.
 */
#include "hosts/desktop/app.hpp"

#include <algorithm>

namespace vestry::hosts::desktop {
namespace {

using namespace std::chrono_literals;

/// Showing a frame waits for the display and so sets the pace. Where it does not, this does.
constexpr stage::Duration shortestFrame = 4ms;
/// The pace while something runs that changes nothing on the screen.
constexpr stage::Duration unseenFrame = 16ms;

}  // namespace

// The remaining members start in the order of their declaration: SDL before the window that needs
// it, the host before the game, and the clock's zero after the game is built.
App::App(const std::filesystem::path& data, Window::Mode mode) : window_(mode), host_(data) {}

void App::run() {
  stage::Stage& stage = game_.stage();
  while (!host_.exited()) {
    // Comes before the events, so that input meets a stage whose time is current and not that of
    // before the sleep.
    catchUp();
    for (SDL_Event event; !host_.exited() && SDL_PollEvent(&event) != 0;) handle(event);
    window_.showHand(stage.pointer().showsHand());

    // While the window is minimized exposed_ keeps its value, so a repaint asked for meanwhile is
    // still made afterwards.
    const bool paints = (stage.needsPaint() || exposed_) && !window_.minimized();
    if (paints) {
      window_.screen().show(stage);
      exposed_ = false;
    }
    // After an exit no further event need come, and an open-ended wait could hang.
    if (!host_.exited()) sleep(paints ? shortestFrame : unseenFrame);
  }
}

void App::sleep(stage::Duration frame) const {
  const auto idle = game_.stage().idleFor();
  if (!idle) {
    // Given null, SDL leaves the event in the queue for the next round of polling.
    SDL_WaitEvent(nullptr);
    return;
  }
  // With the stage at 100 ms and a frame of 4 ms, work due at once waits until 104 and work due in
  // 50 ms until 150.
  const auto wakeUp = start_ + game_.stage().now() + std::max(*idle, frame);
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(wakeUp - Clock::now());
  if (left > 0ms) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

void App::catchUp() {
  // The fraction cut off here is not lost, since the next step is again measured from start_.
  const auto now = std::chrono::floor<stage::Duration>(Clock::now() - start_);
  game_.stage().advance(now - game_.stage().now());
}

void App::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      setActive(false);
      host_.exit();
      break;
    case SDL_WINDOWEVENT:
      handle(event.window);
      break;
    case SDL_KEYDOWN:
      if (const auto key = event.key.keysym.sym; key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        if (event.key.repeat == 0) game_.backKey();
      }
      break;
    case SDL_SENSORUPDATE:
      game_.stage().tilt(tiltOf(event.sensor, window_.orientation()));
      break;
    case SDL_RENDER_DEVICE_RESET:
      window_.screen().reset();
      exposed_ = true;
      break;
    default:
      input_.handle(event);
  }
}

void App::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      exposed_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      setActive(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      setActive(false);
      break;
    default:
      break;
  }
}

void App::setActive(bool active) {
  // Losing the focus and then quitting would otherwise deactivate the game twice.
  if (active == active_) return;
  active_ = active;
  if (active) {
    game_.activate();
  } else {
    input_.cancel();
    game_.deactivate();
  }
}

}  // namespace vestry::hosts::desktop
