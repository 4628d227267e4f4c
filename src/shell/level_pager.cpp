/*
 * Moves the strip to the x of the current page and hides the arrow that would lead past either
 * end, which keeps `page_` within 1 to 8.
 */
#include "shell/level_pager.hpp"

#include <array>

namespace vestry::shell {
namespace {

using namespace std::chrono_literals;

constexpr int tilesPerPage = 2;
constexpr int pageCount = 8;
constexpr std::array<double, pageCount> stripXs{60,    -1000, -2000, -3000,
                                                -4000, -5000, -6000, -7000};
constexpr double stripY = -24.9;
constexpr auto slideTime = 1s;

double stripX(int page) { return stripXs.at(static_cast<std::size_t>(page - 1)); }

}  // namespace

// The arrows are named for the way the strip moves: `nextlevel` leads back towards level 1.
LevelPager::LevelPager(stage::Clip& root, int level)
    : strip_(root["coml.comlevel"]),
      back_(root["nextlevel"]),
      forward_(root["prevlevel"]),
      page_((level - 1) / tilesPerPage + 1) {
  // Level 5 gives page (5 - 1) / 2 + 1 = 3 and so x = -2000; levels 1 and 2 share page 1.
  strip_.moveTo({stripX(page_), stripY});
  showArrows();
  back_.onPress([this] { turnTo(page_ - 1); });
  forward_.onPress([this] { turnTo(page_ + 1); });
}

void LevelPager::turnTo(int page) {
  // Presses during a slide are dropped. `page_` and the arrows change as a slide begins, not when
  // it ends.
  if (strip_.tweening()) return;
  page_ = page;
  showArrows();
  strip_.tween({.duration = slideTime, .x = stripX(page)});
}

void LevelPager::showArrows() {
  back_.setVisible(page_ > 1);
  forward_.setVisible(page_ < pageCount);
}

}  // namespace vestry::shell
