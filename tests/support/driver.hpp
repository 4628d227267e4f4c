#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "hosts/headless/run.hpp"

namespace vestry::tests {

/// Plays the game by the names of its clips, through real pointer events. A path runs from the
/// root: "cont_mc.level1.campfire". What cannot be done throws, with the path in the message.
class Driver : public hosts::headless::Run {
 public:
  static constexpr stage::Duration longestWait = std::chrono::seconds(5);

  explicit Driver(const Options& options = {});

  /// Null if it is absent, or if it or a holder is hidden.
  const stage::Clip* find(std::string_view path) const;
  bool canTap(std::string_view path) const { return pointOn(path).has_value(); }
  std::string text(std::string_view path) const;
  int frame(std::string_view path) const { return shown(path).frame(); }

  /// Waits until a press can reach the clip, and tells where.
  device::Point reach(std::string_view path);
  using Run::tap;
  void tap(std::string_view path) { tap(reach(path)); }
  /// Lets frames pass until `done` holds. False if it still does not after `limit`.
  bool waitUntil(const std::function<bool()>& done, stage::Duration limit = longestWait);

  /// From start-up until the title takes input.
  void toTitle();
  /// From start-up, the title or the level select until the level takes input.
  void startLevel(int number);

 private:
  const stage::Clip& shown(std::string_view path) const;
  std::optional<device::Point> pointOn(std::string_view path) const;
  void closeAdvert();
};

}  // namespace vestry::tests
