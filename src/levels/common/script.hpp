#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/common/condition.hpp"
#include "levels/common/family.hpp"
#include "levels/common/item_id.hpp"

namespace vestry::levels {

class Level;

/// Where a script runs.
struct Cue {
  Level& level;
  Clip& clip;     ///< What its paths start from.
  ItemId item{};  ///< In a use rule and its follow-ups, the item that was used.
};

/// A list of things to do, in order: at the entry of a view or frame, at a press, when an item is
/// used, when a puzzle is solved. Writing a script does nothing; it is kept, and run later.
///
/// A path names a clip inside the script's own one; "" is that clip itself. A step with a
/// condition is passed over unless the condition holds when its turn comes.
class Script {
 public:
  void run(const Cue& cue) const;

  // ---- What the player can press

  /// A press takes `item` and then runs `also`. Hidden once it has been taken.
  Script& pickUp(std::string path, ItemId item, const Script& also = {});
  /// One of several pieces that share an icon, each with a flag of its own.
  Script& piece(std::string path, ItemId item, Flag& taken, Counter& count,
                const Script& also = {});
  /// A press tries the selected item against the level's use rules. Hidden once `done`: at every
  /// entry, and as soon as the use that makes it so is over.
  Script& useTarget(std::string path, Condition done = never());
  /// A tap opens `view`. Hidden once `done`.
  Script& link(const std::string& path, std::string view, Condition done = never());
  /// A press or a click, whichever the level's family answers to.
  Script& onTap(std::string path, const Script& script);
  Script& on(Gesture gesture, std::string path, const Script& script);
  Script& disarms(std::string path);
  /// Arms a puzzle kind (see `levels/puzzles`) whose parts are inside the clip at `path`.
  template <class Kind>
  Script& puzzle(std::string path, Kind kind) {
    return at(std::move(path),
              Script{}.does([kind = std::move(kind)](const Cue& cue) { kind.arm(cue); }));
  }

  // ---- Pictures

  /// Sends a clip to a frame, where it stops.
  Script& shows(std::string path, int frame, Condition condition = {});
  /// As `shows`, but only where the view shown by then has that clip: for a step that may come
  /// after its view has been left, whose views restore the clip from the flags.
  Script& showsIfThere(std::string path, int frame);
  Script& plays(std::string path, int fromFrame, Condition condition = {});
  Script& hides(std::string path, Condition condition = {});
  Script& reveals(std::string path, Condition condition = {});
  /// Shown if the condition holds, hidden if not.
  Script& onlyWhile(std::string path, Condition condition);
  Script& setsAlpha(std::string path, double alpha, Condition condition = {});
  /// Puts a counter's value into a text field.
  Script& writes(std::string path, const Counter& counter);

  // ---- The script's own clip

  Script& goesTo(int frame) { return shows("", frame); }
  Script& goesOn();
  /// Restores a later state: goes to `frame`, and drops the rest of this script.
  Script& skipTo(int frame, Condition condition);
  /// Goes on to the next frame after `delay`, unless the clip has left this one by then.
  Script& step(Duration delay);
  Script& stepTo(int frame, Duration delay);
  /// Plays on from this frame, where a frame with a script would stop.
  Script& playsOn(Condition condition = {});

  // ---- Progress and items

  Script& sets(Flag& flag);
  Script& clears(Flag& flag);
  Script& adds(Counter& counter, int amount);
  /// Puts an item into the strip without a pick-up.
  Script& gives(ItemId item);
  /// Consumes the item that is being used.
  Script& spends();
  Script& spends(ItemId item);
  /// Tests the consumption rules of one item, or of all.
  Script& consumesFinished(ItemId item);
  Script& consumesFinished();
  /// Hides the item in use until the clip at `path` says `givesBack` or leaves the stage.
  Script& lendsTo(std::string path);
  Script& givesBack();
  Script& showsIcon(ItemId item, int frame, Condition condition = {});

  // ---- The level

  Script& opens(std::string view);
  /// Restores a later state: opens `view`, and drops the rest of this script.
  Script& skipToView(std::string view, Condition condition);
  /// Blocks input until the clip at `path` says `unblocks` or leaves the stage.
  Script& blocks(std::string path = "");
  Script& unblocks();
  /// Both last until the next view is entered.
  Script& hidesBack();
  Script& showsBack();
  /// Hides the open panel, which still counts as open, until `bringsPanelBack`, or until the clip
  /// at `path` leaves the stage, which shuts it.
  Script& setsPanelAside(std::string path);
  Script& bringsPanelBack(Point at);
  Script& advert();
  /// Starts the escape sequence; the level takes no more input.
  Script& escapes();

  // ---- Other scripts

  Script& also(const Script& script) { return at("", script); }
  Script& when(Condition condition, const Script& script, const Script& otherwise = {});
  /// Dropped if this script's clip leaves the stage first.
  Script& after(Duration delay, const Script& script);
  /// Runs on the level, whatever view is shown by then.
  Script& later(Duration delay, const Script& script);
  /// Runs on the level when this script's clip leaves the stage.
  Script& onLeaving(const Script& script);
  /// These three run `script` now, with its paths starting elsewhere.
  Script& at(std::string path, const Script& script);
  Script& onLevel(const Script& script);
  Script& onIcon(ItemId item, const Script& script);
  /// For what only code can say.
  Script& does(std::function<void(const Cue&)> action);
  Script& does(std::function<void()> action);

 private:
  struct Step {
    Condition condition;
    std::function<void(const Cue&)> action;
    bool last = false;
  };

  Script& doesIf(Condition condition, std::function<void(const Cue&)> action);
  Script& andNoMore();

  std::vector<Step> steps_;
};

/// Starts a script inside another: `onTap("lid", then().sets(p.lidOff).goesTo(2))`.
inline Script then() { return {}; }

}  // namespace vestry::levels
