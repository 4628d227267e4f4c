#pragma once

#include "stage/clip.hpp"

namespace vestry::shell {

/// Slides the strip of level tiles, a page of two at a time.
class LevelPager {
 public:
  /// Opens on the page of `level`.
  LevelPager(stage::Clip& root, int level);
  LevelPager(const LevelPager&) = delete;
  LevelPager& operator=(const LevelPager&) = delete;

 private:
  void turnTo(int page);
  void showArrows();

  stage::Clip& strip_;
  stage::Clip& back_;
  stage::Clip& forward_;
  int page_;
};

}  // namespace vestry::shell
