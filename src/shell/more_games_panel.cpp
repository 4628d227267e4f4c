/*
 * Steps a list of links with two arrows and slides the panel out of sight on closing. A press
 * reads the list's resting y and decides from it alone whether the list moves one pitch and
 * whether the pressed arrow goes; the opposite arrow comes back either way. No index or page count
 * is kept, so the limits have to suit the list's length in the art.
 */
#include "shell/more_games_panel.hpp"

namespace vestry::shell {
namespace {

using namespace std::chrono_literals;

constexpr double pitch = 162;
constexpr auto stepTime = 500ms;

// The list's y at a press decides whether it moves, and whether the pressed arrow goes.
constexpr double upStopsAt = -1000;
constexpr double upHidesBeyond = -900;
constexpr double downStopsAt = 1030;
constexpr double downHidesBeyond = 1000;

constexpr double pulseScale = 1.2;
constexpr auto pulseTime = 500ms;
constexpr auto pulsePause = 200ms;

constexpr double closedY = 1500;
constexpr auto closeTime = 700ms;

void pulse(stage::Clip& arrow) {
  arrow.tween({.duration = pulseTime,
               .scaleX = pulseScale,
               .scaleY = pulseScale,
               .repeats = stage::Tween::forever,
               .repeatPause = pulsePause,
               .yoyo = true});
}

}  // namespace

MoreGamesPanel::MoreGamesPanel(stage::Clip& panel, const Links& links,
                               std::span<const std::string> pages)
    : panel_(panel), list_(panel["list.clip_mc"]), up_(panel["up_mc"]), down_(panel["down_mc"]) {
  up_.onPress([this] { scrollUp(); });
  down_.onPress([this] { scrollDown(); });
  pulse(up_);
  pulse(down_);
  down_.hide();

  int position = 0;
  for (const std::string& page : pages) {
    // Clips count from 1 and the span from 0, so pages[0] opens from link1.
    list_.numbered("link", ++position).onPress(links.opener(page));
  }
  panel_["close_mc"].onPress([this] { close(); });
}

void MoreGamesPanel::scrollUp() {
  // A press during a step is dropped: y would be read halfway, and the list would rest off its 162
  // grid.
  if (list_.tweening()) return;
  const double y = list_.position().y;
  if (y > upStopsAt) list_.tween({.duration = stepTime, .y = y - pitch});
  down_.show();
  // y is the value from before the step. At -850 the list goes to -1012 and the arrow stays; at
  // -950 it goes to -1112 and the arrow hides at once.
  if (y < upHidesBeyond) up_.hide();
}

void MoreGamesPanel::scrollDown() {
  if (list_.tweening()) return;
  const double y = list_.position().y;
  if (y < downStopsAt) list_.tween({.duration = stepTime, .y = y + pitch});
  up_.show();
  if (y > downHidesBeyond) down_.hide();
}

void MoreGamesPanel::close() {
  // Its links pass under the finger as it slides, and its arrows would pulse on out of sight.
  for (const auto& part : panel_.children()) part->setTouchable(false);
  up_.stopTween();
  down_.stopTween();
  panel_.tween({.duration = closeTime, .y = closedY});
}

}  // namespace vestry::shell
