#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "device/painter.hpp"
#include "device/tilt.hpp"
#include "stage/clock.hpp"
#include "stage/pack.hpp"
#include "stage/tween.hpp"

namespace vestry::stage {

class Stage;

/// What a pointer does to one clip. A click is a press and a release on the same clip.
enum class Gesture { Press, Click, Over, Out };

/// A node of the display tree: a drawing with numbered frames and named children.
///
/// A clip owns its children, listeners, timers, tween and attached objects, and they end with it.
/// A removed clip stays in memory, inert, until the stage has finished the event at hand, so any
/// handler may remove its own clip or change its holder's frame.
///
/// Entering a frame goes in this order, all before `goTo` returns:
///  1. children that are not on the frame go, and new ones are made and set up (`whenMade`);
///  2. the clip's own script runs;
///  3. each new child runs the script of its frame 1, unless step 2 has sent it to a frame.
class Clip {
 public:
  using Script = std::function<void(Clip&)>;

  struct Line {
    Point from;
    Point to;
    double width = 1;
    device::Color color;
  };

  /// For the stage and for holders; the game makes clips with `add` and by changing frames.
  Clip(Stage& stage, Clip* holder, std::shared_ptr<const Pack> pack, const Placement& placement);
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  ~Clip();

  // ---- The tree

  Stage& stage() const { return stage_; }
  Clip* holder() const { return holder_; }
  const std::string& name() const { return name_; }
  /// The instance names from the root down, such as "cont_mc.level1.campfire".
  std::string path() const;
  /// The descendant at a dotted path; "" is the clip itself. Throws `ArtError` where there is none.
  Clip& operator[](std::string_view path) { return const_cast<Clip&>(std::as_const(*this)[path]); }
  const Clip& operator[](std::string_view path) const;
  /// The same for a descendant that need not be there now.
  Clip* find(std::string_view path) { return const_cast<Clip*>(std::as_const(*this).find(path)); }
  const Clip* find(std::string_view path) const;
  /// One of a numbered family: `numbered("hit", 3)` is "hit3".
  Clip& numbered(std::string_view stem, int number);
  /// Back to front.
  const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
  /// Puts a pack's root on top of this clip, on all of its frames. `setUp` runs before any script.
  Clip& add(std::shared_ptr<const Pack> pack, std::string name, const Script& setUp = {});
  void remove();
  bool removed() const { return removed_; }
  /// Brings it in front of all else in its holder.
  void raise();

  // ---- Behaviour

  /// Runs `setUp` on the descendant at `path` each time one is made, before any script does, and
  /// at once on one that is there already.
  void whenMade(std::string path, Script setUp);
  /// The clip's one script: it runs at every entry of a frame, also of the one it stands on.
  void onEnter(Script script) { script_ = std::move(script); }
  /// Runs when the clip leaves the stage, alone or with a holder. There can be several.
  void onRemoved(Action action) { farewells_.push_back(std::move(action)); }
  /// Makes an object that lives exactly as long as the clip.
  template <class T, class... Args>
  T& attach(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    attached_.push_back(object);
    return *object;
  }

  // ---- Frames. A clip starts stopped on frame 1.

  int frame() const { return frame_; }
  int frameCount() const { return symbol_.frameCount; }
  /// Empty for a frame without one.
  std::string_view label() const;
  /// Counts entries, so that a script can tell whether its clip has moved on under it.
  std::uint64_t entries() const { return entries_; }
  /// Enters a frame and stops there. Throws `ArtError` for one that the art lacks.
  void goTo(int frame);
  void goTo(std::string_view label);
  /// Enters a frame and plays on, 24 frames a second, round and round until a script stops it.
  void playFrom(int frame);
  void play();
  void stop();

  // ---- Looks

  const Pose& pose() const { return pose_; }
  void setPose(const Pose& pose);
  Point position() const { return {pose_.x, pose_.y}; }
  void moveTo(Point position);
  void setScale(double x, double y);
  void setRotation(double degrees);
  void setAlpha(double alpha);
  /// A hidden clip takes no presses; one with alpha 0 does.
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  const std::optional<device::Glow>& glow() const { return glow_; }
  void setGlow(std::optional<device::Glow> glow);
  /// Nothing unless the clip is a text field.
  const std::optional<TextField>& field() const { return field_; }
  void setText(std::string_view text);
  void setTextStyle(const device::TextStyle& style);
  /// Lines lie over the pictures at the back of the clip and under its children.
  void drawLine(const Line& line);
  void clearLines();
  const std::vector<Line>& lines() const { return lines_; }

  // ---- Geometry

  Matrix toStage() const;
  /// A point of the stage in the clip's own coordinates.
  Point toLocal(Point onStage) const;
  /// The box of its areas or, where it has none, of what it and its shown children paint.
  Rect localBounds() const { return boundsUnder({}); }
  Rect bounds() const { return boundsUnder(toStage()); }
  /// Whether the two bounding boxes overlap on the stage, shown or not.
  bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }
  /// Takes presses in `area`, whatever is drawn.
  void setArea(const Rect& area);

  // ---- Input. A clip has one listener of a kind: adding it again replaces it, and `{}` removes
  // it.

  void on(Gesture gesture, Action listener);
  void onPress(Action listener) { on(Gesture::Press, std::move(listener)); }
  void onClick(Action listener) { on(Gesture::Click, std::move(listener)); }
  /// Removes the press and click listeners, and with them the hand cursor.
  void disarm();
  bool armed() const;
  /// While false, presses go through the clip and all inside it.
  void setTouchable(bool touchable) { touchable_ = touchable; }
  /// The frontmost clip in here that listens or is solid at a point of the holder's coordinates.
  /// Only that clip hears of a gesture; nothing bubbles.
  Clip* targetAt(Point inHolder);

  /// These four hear the whole stage, wherever the pointer is.
  void onStageMove(std::function<void(Point)> listener);
  void onStageRelease(Action listener);
  void onTilt(std::function<void(const device::Tilt&)> listener);
  void onEveryFrame(Action listener);

  enum class Grip { Centred, KeepOffset };
  /// Follows the pointer until `stopDrag`, until it is removed or until another clip is dragged.
  void startDrag(Grip grip);
  void stopDrag();

  // ---- Time

  TimerId after(Duration delay, Action action);
  /// Like `after`, but dropped if the clip enters a frame first.
  void afterOnThisFrame(Duration delay, Action action);
  TimerId every(Duration period, Action action);
  void cancel(TimerId timer);
  /// Replaces the running tween, if there is one.
  void tween(Tween tween);
  void stopTween();
  bool tweening() const;

  // ---- What the current frame draws, for the stage's painter

  struct Shown {
    int depth = 0;
    const Picture* picture = nullptr;
  };
  const std::vector<Shown>& pictures() const { return pictures_; }
  int depth() const { return depth_; }
  const Symbol& symbol() const { return symbol_; }
  const Pack& pack() const { return *pack_; }

 private:
  friend class Stage;
  friend class Pointer;

  struct SetUp {
    std::string path;
    Script run;
  };

  void enter(int frame);
  void layOut();
  std::vector<Clip*> releaseChildrenNotOn(int frame);
  void setUp();
  void setUpNewChildren();
  void runScripts();
  void retire();
  const Clip* child(std::string_view name) const;
  std::vector<Clip*> childrenNow() const;
  int topDepth() const;
  void hear(Gesture gesture);
  bool covers(Point local) const;
  Rect boundsUnder(const Matrix& matrix) const;
  TextField& requireField();

  Stage& stage_;
  Clip* holder_;
  std::shared_ptr<const Pack> pack_;
  const Symbol& symbol_;
  std::string name_;
  const Layer* layer_ = nullptr;  ///< What placed it; null for a clip that code added.
  int depth_ = 0;

  int frame_ = 1;
  std::uint64_t entries_ = 0;
  TimerId playback_{};
  bool isSetUp_ = false;
  bool started_ = false;  ///< Whether its script has had its first turn.
  bool removed_ = false;
  std::vector<Shown> pictures_;
  std::vector<const Area*> areas_;
  std::vector<std::unique_ptr<Clip>> children_;

  Pose pose_;
  bool visible_;
  bool touchable_ = true;
  std::optional<device::Glow> glow_;
  std::optional<TextField> field_;
  std::optional<Rect> area_;
  std::vector<Line> lines_;

  Script script_;
  std::vector<SetUp> setUps_;
  std::vector<Action> farewells_;
  std::array<Action, 4> listeners_;  ///< By `Gesture`.
  std::vector<std::shared_ptr<void>> attached_;
};

}  // namespace vestry::stage
