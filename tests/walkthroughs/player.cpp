/*
 * Turns clip paths into timed pointer gestures and waits for the game to respond, throwing when it
 * does not. Presses and drags go through `aimAt`, which spends the allowance, keeps the pace, and
 * holds back until the target is reachable and still. Larger moves, such as visiting a place or
 * using an item, are built from presses and read the level's state again between them. `visit`
 * also remembers where it ended, so that steps in the same place need no new trip.
 */
#include "walkthroughs/player.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vestry::tests {
namespace {

constexpr double smallestTarget = 48;
// Waiting loops look once a glance, so 8s of patience allows 160 looks. Only glances count towards
// it; pauses made inside a look do not.
constexpr Duration glance = 50ms;
constexpr Duration patience = 8s;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

}  // namespace

// Looked up afresh at each call, so once the level has gone the next call throws here.
const levels::Level& Player::level() {
  if (!inLevel()) fail("no level is on the stage");
  return *game().level();
}

int Player::counter(std::string_view id) {
  for (const levels::FlagState& each : level().flags().all()) {
    if (each.id == id) return std::visit([](auto value) -> int { return value; }, each.value);
  }
  // An unknown id throws instead of reading as 0, so a misspelt flag cannot pass for one that is
  // not yet set.
  fail("the level has no flag '" + std::string(id) + "'");
}

// A clip counts as seen only if it and all its holders are visible. A missing clip skips the loop
// and gives false. Unlike `canPress`, this does not ask for a point on the stage that can be
// touched.
bool Player::sees(std::string_view path) {
  const Clip* shown = level().clip().find(path);
  for (const Clip* each = shown; each != nullptr; each = each->holder()) {
    if (!each->visible()) return false;
  }
  return shown != nullptr;
}

bool Player::canPress(std::string_view path) { return reachable(path) != nullptr; }

const Clip* Player::reachable(std::string_view path) {
  const Clip* target = level().clip().find(path);
  return target != nullptr && game().stage().pointOn(*target) ? target : nullptr;
}

std::string Player::pathOf(const Clip& clip) {
  // Removes the level's own path and the separator after it: under a level at "a.b", the clip
  // "a.b.c.d" becomes "c.d". The clip must lie below the level.
  return clip.path().substr(level().clip().path().size() + 1);
}

void Player::sight(const std::string& what, Duration linger) {
  // The pause comes first, so a listener that takes a picture gets the view after it has settled.
  wait(linger);
  if (onSight) onSight(what);
}

void Player::study(const std::string& clue) {
  wait(2s);  // For it to come to rest.
  closeAdvert();
  sight(clue, 4 * pace);
}

void Player::closeAdvert() {
  if (!game().advertShowing()) return;
  wait(pace);
  // A plain tap, because `aimAt` itself calls this method. It therefore neither counts as a
  // gesture nor spends the allowance.
  tap("advert.advert_close");
}

bool Player::underBanner(const stage::Rect& box) const {
  // Nothing that a player needs may lie under the banner: a quarter of a target hidden is too much.
  const Clip* banner = find("advert_banner");
  if (banner == nullptr) return false;
  const stage::Rect hidden = box.intersected(banner->bounds());
  constexpr double mostHidden = 0.25;
  // For a target of 48 by 48 the limit is 576: a banner over 12 of its rows is let through, and
  // one over 13 rows, 624, is not.
  return !hidden.empty() && hidden.width * hidden.height > mostHidden * box.width * box.height;
}

void Player::beginGesture() {
  // The old value is compared, so an allowance of 3 lets three gestures through and the fourth
  // throws, before it is counted or reaches the game.
  if (allowance && (*allowance)-- == 0) throw Interrupted{};
  if (gestures_++ > 0) wait(pace);
}

Point Player::aimAt(std::string_view path) {
  beginGesture();
  // The holders are searched too, since a still clip inside a moving one would slip away from the
  // point aimed at.
  const auto isMoving = [](const Clip* clip) {
    while (clip != nullptr && !clip->tweening()) clip = clip->holder();
    return clip != nullptr;
  };
  for (Duration waited{}; waited < patience; waited += glance) {
    // Repeated at each look, as an advert may come up during the wait.
    closeAdvert();
    const Clip* target = reachable(path);
    if (target != nullptr && !isMoving(target)) {
      const stage::Rect box = target->bounds();
      // The shorter side is rounded first, so 47.5 passes as 48 and 47.4 fails.
      if (std::round(std::min(box.width, box.height)) < smallestTarget) {
        fail("'" + std::string(path) + "' is too small for a finger");
      }
      if (underBanner(box)) fail("'" + std::string(path) + "' lies under the advert banner");
      return game().stage().pointOn(*target).value_or(Point{});
    }
    wait(glance);
  }
  fail("cannot press '" + std::string(path) + "' in view '" + std::string(level().view()) + "'");
}

void Player::press(std::string_view path, int times) {
  // Aims again for each tap, because the last one may have set the clip moving or brought up an
  // advert.
  for (int i = 0; i < times; ++i) tap(aimAt(path));
}

bool Player::pressIfThere(std::string_view path) {
  const auto there = [&] {
    closeAdvert();
    return canPress(path);
  };
  if (!waitUntil(there, 700ms)) return false;
  press(path);
  return true;
}

void Player::pressUntil(std::string_view path, std::string_view shown, int frame) {
  // Also ends quietly when `shown` goes out of sight, as a puzzle may do once it is solved. A clip
  // of 9 frames gets at most 10 presses before this fails.
  for (int presses = 0; sees(shown) && clip(shown).frame() != frame; ++presses) {
    if (presses > clip(shown).frameCount()) {
      fail("'" + std::string(shown) + "' never shows frame " + std::to_string(frame));
    }
    press(path);
  }
}

void Player::setDials(const std::string& stem, const std::vector<int>& frames) {
  // Compared after the loop: an unchanged count means that no dial needed a press.
  const int before = gestures_;
  int dial = 0;
  for (const int frame : frames) turn(stem + std::to_string(++dial), frame);
  // A lock that was left on its solution before it could open needs a dial turned right round.
  if (gestures_ == before && canPress(stem + '1')) press(stem + '1', clip(stem + '1').frameCount());
}

void Player::sortTiles(const std::string& stem, const std::vector<int>& frames) {
  const auto tile = [&](std::size_t index) { return stem + std::to_string(index + 1); };
  const int before = gestures_;
  for (std::size_t i = 0; i < frames.size() && sees(tile(i)); ++i) {
    if (clip(tile(i)).glow()) press(tile(i));  // Half a swap: the same tile again cancels it.
  }
  // Tiles before `i` are already right, so the one to swap in is sought only after it. To get 1,
  // 2, 3 from 2, 3, 1, the first and third are swapped, giving 1, 3, 2, and then the second and
  // third. The tiles must between them show the wanted frames.
  for (std::size_t i = 0; i < frames.size() && sees(tile(i)); ++i) {
    if (clip(tile(i)).frame() == frames[i]) continue;
    std::size_t other = i + 1;
    while (clip(tile(other)).frame() != frames[i]) ++other;
    press(tile(i));
    press(tile(other));
  }
  // A shuffle may come out solved, which is noticed only at a press.
  if (gestures_ == before && canPress(tile(0))) press(tile(0));
}

void Player::drag(std::string_view path, const std::vector<Point>& through) {
  constexpr double stride = 15;
  constexpr Duration strideTime = 20ms;
  Point at = aimAt(path);
  down(at);
  for (const Point to : through) {
    const Point from = at;
    // A length of 40 is cut to 2 strides of 20; anything shorter than 30 is a single stride, and
    // the minimum of 1 avoids dividing by zero.
    const int strides = std::max(1, static_cast<int>((to - from).length() / stride));
    for (int i = 1; i <= strides; ++i) {
      // Measured from the start of the leg and not from the last step, so that rounding does not
      // add up along the way.
      at = from + (to - from) * (static_cast<double>(i) / strides);
      at = {std::round(at.x), std::round(at.y)};
      wait(strideTime);
      move(at);
    }
  }
  up(at);
}

void Player::visit(const Route& route) {
  closePanel();
  closeAdvert();
  const std::string_view back = level().family().backButton;
  // The remembered place holds only while the level's entry count is unchanged and the back button
  // is within reach; otherwise the whole route is walked again.
  if (place_ && place_->route == route && place_->entries == level().clip().entries() &&
      canPress(back)) {
    return;
  }

  backOut(route);
  std::string name = "room";
  sight(name, {});
  for (const std::string& hop : route) {
    press(hop);
    const Clip* picture = level().clip().find("baseImage");
    waitUntil([picture] { return picture == nullptr || !picture->tweening(); });
    // The name grows with each hop: "room", "room-hit3", "room-hit3-puzhit1". Each place on the
    // way thus has a name of its own.
    sight(name += '-' + hop, pace);
  }
  place_ = Place{route, level().clip().entries()};
}

void Player::backOut(const Route& route) {
  const std::vector<std::string_view> waysBack{level().family().backButton, "pback_btn",
                                               "prev_btt"};
  for (Duration waited{}; waited < patience; waited += glance) {
    closeAdvert();
    const auto way = std::find_if(waysBack.begin(), waysBack.end(),
                                  [this](std::string_view each) { return canPress(each); });
    if (way != waysBack.end()) {
      // If the entry count changes during the pause, the button found belongs to a view that has
      // gone, so nothing is pressed and the loop looks again.
      const auto entries = level().clip().entries();
      wait(pace);  // A puzzle's last step may still change the view.
      if (entries == level().clip().entries() && canPress(*way)) press(*way);
    } else if (level().view() == level().family().mainView &&
               (route.empty() || canPress(route.front()))) {
      return;
    }
    wait(glance);
  }
  fail("no way from view '" + std::string(level().view()) + "' to '" +
       (route.empty() ? "" : route.front()) + "' of the main view");
}

void Player::turnPageTo(ItemId item) {
  // Pages count from 0 and follow the order in which items are held. It is worked out again after
  // each press, and throws if the item is not held.
  const auto pageOfItem = [&] {
    const std::vector<int> held = level().held();
    const auto slot = std::find(held.begin(), held.end(), item.number());
    if (slot == held.end()) fail("item " + std::to_string(item.number()) + " is not held");
    return (slot - held.begin()) / levels::Strip::slotsPerPage;
  };
  while (level().page() != pageOfItem()) {
    press(level().page() < pageOfItem() ? "next_inv" : "prev_inv");
  }
}

void Player::select(ItemId item) {
  turnPageTo(item);
  press(pathOf(level().strip().icon(item)));
}

void Player::inspect(ItemId item) {
  if (level().panels().fullyOpen(item)) return;
  // An icon opens its item's panel only when no other is open, so any other panel has to go first.
  closePanel();
  select(item);
  if (!waitUntil([&] { return level().panels().fullyOpen(item); })) {
    fail("the panel of item " + std::to_string(item.number()) + " does not open");
  }
  sight("item-" + std::to_string(item.number()), pace);
}

void Player::closePanel() {
  const auto isShut = [this] { return !level().panels().inspected(); };
  const auto canClose = [&] { return level().panels().closeButton() != nullptr; };
  // With no close button there is nothing to press: the panel is already shut, or the wait below
  // gives it time to become so.
  if (canClose()) press(pathOf(*level().panels().closeButton()));
  if (!waitUntil(isShut)) fail("the panel does not close");
}

void Player::use(ItemId item, std::string_view target) {
  select(item);
  press(target);
}

}  // namespace vestry::tests
