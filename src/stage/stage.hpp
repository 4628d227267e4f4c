#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "device/painter.hpp"
#include "device/tilt.hpp"
#include "stage/clip.hpp"
#include "stage/clock.hpp"
#include "stage/listeners.hpp"
#include "stage/pointer.hpp"

namespace vestry::stage {

/// The display tree with its time and input. A host drives it and paints it when it has changed.
class Stage {
 public:
  Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  /// An empty clip to `add` packs to. Clips without a name, like this one, are left out of paths.
  Clip& root() { return *root_; }
  const Clip& root() const { return *root_; }
  Pointer& pointer() { return pointer_; }
  const Pointer& pointer() const { return pointer_; }
  Duration now() const { return clock_.now(); }

  /// One frame of the display: runs the timers that fall due, the tweens and the frame listeners.
  void advance(Duration elapsed);
  void tilt(const device::Tilt& reading);
  /// How long the host may sleep if no input comes: zero while something moves, nothing for ever.
  std::optional<Duration> idleFor() const;

  bool needsPaint() const { return changed_; }
  void paint(device::Painter& painter);

  /// The clip that a press there would reach.
  Clip* targetAt(Point point) const;
  /// A place where a press reaches this clip's own listener now, as central as there is one.
  std::optional<Point> pointOn(const Clip& clip) const;

 private:
  friend class Clip;
  friend class Pointer;

  struct Motion {
    Clip* clip;
    Tween tween;
    Pose from;
    Duration start;
    TimerId end;
  };

  void startTween(Clip& clip, Tween tween);
  void finishTween(Clip& clip);
  void stopTween(const Clip& clip);
  void moveTweens();
  void forget(const Clip& clip);
  void sweep() { removed_.clear(); }

  Clock clock_;
  Pointer pointer_{*this};
  std::vector<Motion> motions_;
  Listeners<> frames_;
  Listeners<const device::Tilt&> tilts_;
  bool changed_ = true;
  std::vector<std::unique_ptr<Clip>> removed_;  ///< Kept until no handler can be running in them.
  std::unique_ptr<Clip> root_;
};

}  // namespace vestry::stage
