/*
 * Zooms the room's picture in on a pressed spot and back out. While it moves in, the room's
 * controls are hidden and the blockers hold presses off; on arrival the picture becomes touchable
 * and the back button appears. Zooming out returns to the pose stored by `enter`, and brings the
 * controls back before any follow-up action runs.
 */
#include "levels/common/camera.hpp"

#include "levels/common/level.hpp"

namespace vestry::levels {
namespace {

constexpr std::string_view hitArea = "hit";
constexpr Point screenCentre{573.5, 329.5};
constexpr double firstFactor = 3;
constexpr Duration zoomInTime = 1s;
constexpr Duration zoomOutTime = 500ms;

stage::Tween movement(const stage::Pose& to, Duration duration, stage::Action then) {
  return {.duration = duration,
          .x = to.x,
          .y = to.y,
          .scaleX = to.scaleX,
          .scaleY = to.scaleY,
          .then = std::move(then)};
}

}  // namespace

Clip& Camera::picture() const { return level_.clip()["baseImage"]; }

void Camera::enter() {
  factor_ = firstFactor;
  // Read before the first zoom, since each way back ends here.
  home_ = picture().pose();
  picture().setTouchable(false);
  Clip& back = level_.clip()[room_.backButton];
  back.hide();
  back.onPress([this] { zoomOut({}); });
  for (int spot = 1; spot <= std::ssize(room_.factors); ++spot) {
    level_.clip().numbered(hitArea, spot).onPress([this, spot] { zoomIn(spot); });
  }
}

void Camera::zoomIn(int spot) {
  const double factor = room_.factors.at(static_cast<std::size_t>(spot - 1));
  // A spot marked `lastFactor` reuses the factor of the zoom before it, or 3 if there was none.
  if (factor != lastFactor) factor_ = factor;
  const Point target = level_.clip().numbered(hitArea, spot).position();

  showRoomControls(false);
  level_.blockers().hold(picture());
  // Scaling by 3 takes a spot at (200, 100) to (600, 300), so the corner goes to (-26.5, 29.5) to
  // centre it.
  const Point corner = screenCentre - target * factor_;
  const stage::Pose zoomed{.x = corner.x, .y = corner.y, .scaleX = factor_, .scaleY = factor_};
  picture().tween(movement(zoomed, zoomInTime, [this] {
    level_.blockers().release(picture());
    picture().setTouchable(true);
    level_.clip()[room_.backButton].show();
  }));
}

void Camera::zoomOut(stage::Action arrived) {
  picture().setTouchable(false);
  level_.clip()[room_.backButton].hide();
  picture().tween(movement(home_, zoomOutTime, [this, arrived = std::move(arrived)] {
    // Ends the hold from `pullBack`; after the back button there may be none, which does no harm.
    level_.blockers().release(picture());
    showRoomControls(true);
    if (arrived) arrived();
  }));
}

void Camera::pullBack(const Script& arrived) {
  level_.blockers().hold(picture());
  // The script is copied, as the reference may be gone when the movement ends.
  zoomOut([this, arrived] { arrived.run({level_, level_.clip()}); });
}

void Camera::showBackButton(bool shown) { level_.clip()[room_.backButton].setVisible(shown); }

void Camera::showRoomControls(bool shown) {
  for (int spot = 1; spot <= std::ssize(room_.factors); ++spot) {
    level_.clip().numbered(hitArea, spot).setVisible(shown);
  }
  if (!room_.roomButton.empty()) level_.clip()[room_.roomButton].setVisible(shown);
}

}  // namespace vestry::levels
