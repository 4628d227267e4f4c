#pragma once

#include <string>
#include <vector>

#include "levels/common/script.hpp"

namespace vestry::levels {

/// Zooms into the room picture `baseImage`, for the levels that have no close-up views. The picture
/// takes presses only while it is zoomed in and still.
class Camera {
 public:
  /// For a hit area that zooms as far as the last one did.
  static constexpr double lastFactor = 0;

  struct Room {
    std::vector<double> factors;  ///< Of `hit1`, `hit2`, ...
    std::string backButton;
    std::string roomButton{};  ///< Leads to another room; hidden while zoomed in.
  };

  Camera(Level& level, Room room) : level_(level), room_(std::move(room)) {}

  /// Belongs in the entry script of the room's view.
  void enter();
  /// Zooms out by itself, with input blocked, and then runs `arrived` on the level. A zoom begun
  /// meanwhile gives way to it, and so does an earlier pull, whose `arrived` is dropped.
  void pullBack(const Script& arrived);
  /// For a close-up that keeps the player until something in it is done.
  void showBackButton(bool shown);

 private:
  void zoomIn(int spot);
  void zoomOut(stage::Action arrived);
  void showRoomControls(bool shown);
  Clip& picture() const;

  Level& level_;
  Room room_;
  stage::Pose home_;  ///< The picture as drawn, zoomed out.
  double factor_ = 0;
};

}  // namespace vestry::levels
