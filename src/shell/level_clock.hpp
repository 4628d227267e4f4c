#pragma once

#include "stage/clip.hpp"

namespace vestry::shell {

/// Ticks once a second while the level is under way and not paused. The two are kept apart because
/// the options panel can be open before a level has begun, and still be open when it has ended.
/// The timer belongs to `owner` and ends with it.
class LevelClock {
 public:
  LevelClock(stage::Clip& owner, stage::Action tick) : owner_(owner), tick_(std::move(tick)) {}

  void start();
  void stop();
  void setPaused(bool paused);

 private:
  void update();

  stage::Clip& owner_;
  stage::Action tick_;
  stage::TimerId timer_{};
  bool underWay_ = false;
  bool paused_ = false;
};

}  // namespace vestry::shell
