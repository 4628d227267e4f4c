/*
 * Runs a one-second timer whenever the two flags allow it; each change of a flag goes through
 * update().
 */
#include "shell/level_clock.hpp"

namespace vestry::shell {

void LevelClock::start() {
  underWay_ = true;
  update();
}

void LevelClock::stop() {
  underWay_ = false;
  update();
}

void LevelClock::setPaused(bool paused) {
  paused_ = paused;
  update();
}

void LevelClock::update() {
  if (!underWay_ || paused_) {
    // Emptying `timer_` lets a later start order a new timer, which begins a full second afresh.
    owner_.cancel(std::exchange(timer_, {}));
  } else if (timer_ == stage::TimerId{}) {
    timer_ = owner_.every(std::chrono::seconds{1}, tick_);
  }
}

}  // namespace vestry::shell
