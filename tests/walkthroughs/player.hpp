#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/common/level.hpp"
#include "support/driver.hpp"

namespace vestry::tests {

using namespace std::chrono_literals;
using levels::ItemId;
using stage::Clip;
using stage::Duration;
using stage::Point;

/// The hit area and links that lead from the main view to a place.
using Route = std::vector<std::string>;

/// Plays a level as a person does: it may look at anything, but acts only through the pointer.
/// Paths start at the level. Whatever it cannot do, it throws.
class Player : public Driver {
 public:
  /// Thrown in place of a gesture once the allowance is used up.
  struct Interrupted {};

  using Driver::Driver;

  // ---- Looking

  bool inLevel() { return game().level() != nullptr; }
  const levels::Level& level();
  /// A counter is set when it is not 0.
  bool flag(std::string_view id) { return counter(id) != 0; }
  int counter(std::string_view id);
  bool holds(ItemId item) { return level().strip().holds(item); }
  const Clip& clip(std::string_view path) { return level().clip()[path]; }
  bool sees(std::string_view path);
  bool canPress(std::string_view path);
  /// Lingers over a clue, for whoever watches a recording.
  void study(const std::string& clue);

  // ---- Acting

  /// Waits until the clip can be reached, closing any advert, and taps it. A target too small for
  /// a finger is an error.
  void press(std::string_view path, int times = 1);
  /// For a step that may have been half done: presses it if it comes within reach soon.
  bool pressIfThere(std::string_view path);
  /// Presses a dial or a tap-through clip until `shown` is on that frame.
  void turn(std::string_view path, int frame) { pressUntil(path, path, frame); }
  void pressUntil(std::string_view path, std::string_view shown, int frame);
  /// The dials `stem`1, `stem`2, ...
  void setDials(const std::string& stem, const std::vector<int>& frames);
  /// Swaps the tiles `stem`1, `stem`2, ... until they show these frames.
  void sortTiles(const std::string& stem, const std::vector<int>& frames);
  /// Presses the clip, moves through the stage points in small steps, and lets go at the last.
  void drag(std::string_view path, const std::vector<Point>& through);

  /// From wherever the player is: shuts the panel, backs out to the main view, follows the route.
  void visit(const Route& route);
  void turnPageTo(ItemId item);
  /// Taps the item's icon, which also opens its panel if it has one and none is open.
  void select(ItemId item);
  /// Opens the item's panel, unless it is open.
  void inspect(ItemId item);
  void closePanel();
  void use(ItemId item, std::string_view target);
  void closeAdvert();

  // ---- Direction

  /// The pause after each gesture.
  Duration pace = 100ms;
  /// Gestures left before `Interrupted`.
  std::optional<int> allowance;
  /// Hears of each place, panel and clue as it comes into view.
  std::function<void(const std::string&)> onSight;

  int gestures() const { return gestures_; }
  /// After anyone else has had the pointer.
  void loseBearings() { place_.reset(); }

 private:
  struct Place {
    Route route;
    std::uint64_t entries;
  };

  const Clip* reachable(std::string_view path);
  Point aimAt(std::string_view path);
  void beginGesture();
  bool underBanner(const stage::Rect& box) const;
  void backOut(const Route& route);
  std::string pathOf(const Clip& clip);
  void sight(const std::string& what, Duration linger);

  int gestures_ = 0;
  std::optional<Place> place_;
};

}  // namespace vestry::tests
