#pragma once

#include "stage/clip.hpp"
#include "stage/listeners.hpp"

namespace vestry::stage {

/// Turns the one pointer's moves into gestures and drags. A finger is over a clip before it
/// presses, and stays where it was lifted.
class Pointer {
 public:
  explicit Pointer(Stage& stage) : stage_(stage) {}

  void move(Point to);
  void down(Point at);
  void up(Point at);
  /// The system took the touch away: drags hear a release, and nothing is clicked.
  void cancel();

  Point position() const { return position_; }
  bool isDown() const { return isDown_; }
  bool showsHand() const;

 private:
  friend class Clip;
  friend class Stage;

  void startDrag(Clip& clip, Clip::Grip grip);
  void forget(const Clip& clip);

  Stage& stage_;
  Point position_{-1, -1};
  Point pressedAt_;
  bool isDown_ = false;
  Clip* hovered_ = nullptr;
  Clip* pressed_ = nullptr;
  Clip* dragged_ = nullptr;
  Point grip_;  ///< From the pointer to the dragged clip's origin, in its holder.
  Listeners<Point> moves_;
  Listeners<> releases_;
};

}  // namespace vestry::stage
