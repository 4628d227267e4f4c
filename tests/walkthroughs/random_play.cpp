/*
 * Looks for dead ends by mixing stretches of a level's walkthrough with random pointer input, then
 * asking the walkthrough to finish from wherever that led. The constructor plays the level once to
 * learn how many gestures it takes, which sets how far the first stretch may run. One seed drives
 * both the game and the random input, so a failing run can be repeated. A failure comes back as
 * text with the recorded script, and success as an empty optional.
 */
#include "walkthroughs/random_play.hpp"

#include <algorithm>
#include <stdexcept>

#include "nature/random_number.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

constexpr int mostRounds = 8;
constexpr int mostMovesARound = 14;
constexpr int mostGesturesBetweenRounds = 16;
constexpr int longestPauseMs = 1500;
constexpr int hastyPauseMs = 250;

void collectTargets(const Clip& clip, const stage::Stage& stage, std::vector<Point>& points) {
  // A hidden clip hides its children, so the whole branch is skipped. A visible clip with no point
  // of its own still has its children searched.
  if (!clip.visible()) return;
  if (const auto point = stage.pointOn(clip)) points.push_back(*point);
  for (const auto& child : clip.children()) collectTargets(*child, stage, points);
}

/// No item is held twice, selected without being held, or shown without a slot.
void checkStrip(const levels::Level& level) {
  const std::vector<int> held = level.held();
  const auto timesHeld = [&](int item) { return std::count(held.begin(), held.end(), item); };
  if (level.selected() && timesHeld(*level.selected()) == 0) {
    throw std::runtime_error("the selected item is not held");
  }
  const levels::StripStyle& style = level.family().strip;
  for (const auto& icon : level.clip()[style.name].children()) {
    if (!icon->name().starts_with(style.icon.stem)) continue;
    // The item's number is what follows the stem: with a stem of "icon", "icon12" stands for item
    // 12.
    const auto times = timesHeld(std::stoi(icon->name().substr(style.icon.stem.size())));
    if (times > 1 || (times == 0 && icon->visible())) {
      throw std::runtime_error("'" + icon->name() + "' is held twice, or shown without a slot");
    }
  }
}

class Fidget {
 public:
  Fidget(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

  // Counts on `draw()` being at least 0 and less than 1, so that `below(5)` gives 0 to 4.
  int below(int limit) { return static_cast<int>(random_.draw() * limit); }

  void play(int moves) {
    for (int i = 0; i < moves && player_.inLevel(); ++i) {
      // Half the pauses are under 250ms, to catch the game in mid-movement; the others run up to
      // 1500ms.
      player_.wait(std::chrono::milliseconds{below(oneIn(2) ? hastyPauseMs : longestPauseMs + 1)});
      if (oneIn(2)) player_.closeAdvert();
      // Asked again before each use, since a wait or a tap may end the level and `level()` would
      // then throw.
      if (player_.inLevel()) move();
      if (player_.inLevel()) checkStrip(player_.level());
    }
  }

 private:
  bool oneIn(int times) { return below(times) == 0; }

  /// Clear of the options button, which leads out of the level.
  Point anywhere() {
    constexpr int margin = 124;
    return {static_cast<double>(margin + below(static_cast<int>(device::stageRect.width) - margin)),
            static_cast<double>(below(static_cast<int>(device::stageRect.height)))};
  }

  Point target(const Clip& among) {
    std::vector<Point> points;
    collectTargets(among, player_.game().stage(), points);
    if (points.empty()) return anywhere();
    return points[static_cast<std::size_t>(below(static_cast<int>(points.size())))];
  }

  void move() {
    const levels::Level& level = player_.level();
    const Clip* wayOut = level.panels().inspected() ? level.panels().closeButton()
                                                    : level.clip().find(level.family().backButton);
    // Each chance applies to what the earlier ones leave. With a way out, 20% of moves take it, 8%
    // tap anywhere, 9% drag and 63% tap a target.
    if (wayOut != nullptr && oneIn(5)) {
      player_.tap(target(*wayOut));
    } else if (oneIn(10)) {
      player_.tap(anywhere());
    } else if (oneIn(8)) {
      drag(target(level.clip()));
    } else {
      player_.tap(target(level.clip()));
    }
  }

  void drag(Point from) {
    player_.down(from);
    Point at = from;
    for (int legs = 1 + below(4); legs > 0; --legs) {
      player_.wait(std::chrono::milliseconds{below(hastyPauseMs)});
      player_.move(at = anywhere());
    }
    player_.up(at);
  }

  Player& player_;
  nature::RandomNumber random_;
};

void followFor(Player& player, int gestures) {
  // Interruption is caught here because it is not a `std::exception`; real failures pass on to
  // `trouble`. The allowance is lifted afterwards, or it would cut short the final playthrough.
  player.allowance = gestures;
  try {
    playToTheEnd(player);
  } catch (const Player::Interrupted&) {
    // The random player takes over, in the same instant.
  }
  player.allowance.reset();
}

}  // namespace

RandomPlay::RandomPlay(int level) : level_(level) {
  Player player{{}};
  player.startLevel(level);
  playToTheEnd(player);
  gestures_ = player.gestures();
}

std::optional<std::string> RandomPlay::trouble(std::uint64_t seed) const {
  // Made outside the `try`, so that its script can still be read when a failure is reported.
  Player player{{.seed = seed}};
  Fidget fidget{player, seed};
  try {
    player.startLevel(level_);
    // If the first playthrough took 200 gestures, this gives 0 to 199. Later rounds follow the
    // walkthrough for only 1 to 16 gestures before the random input returns.
    int gestures = fidget.below(gestures_);
    for (int rounds = 1 + fidget.below(mostRounds); rounds > 0 && player.inLevel(); --rounds) {
      followFor(player, gestures);
      fidget.play(1 + fidget.below(mostMovesARound));
      gestures = 1 + fidget.below(mostGesturesBetweenRounds);
    }
    playToTheEnd(player);
    return std::nullopt;
  } catch (const std::exception& error) {
    const std::string number = std::to_string(seed);
    return "level " + std::to_string(level_) + ", seed " + number + ": " + error.what() +
           "\nTo repeat it, feed this to `playtest --seed " + number + "`:\n" + player.script();
  }
}

}  // namespace vestry::tests
