/*
 * Checks presses on numbered parts against next_, the one part that can count now. A counted press
 * moves next_ on and, at the end of the order, may run success; any other sets it back to 1 and
 * rests the parts. The look decides whether this shows in frames and companions or in the glow
 * alone.
 */
#include "levels/puzzles/sequence_lock.hpp"

#include <memory>

#include "levels/common/level.hpp"

namespace vestry::levels::puzzles {
namespace {

using Look = SequenceLock::Look;
using GateTest = SequenceLock::GateTest;

constexpr int restFrame = 1;
constexpr int pressedFrame = 2;

class Sequence : public std::enable_shared_from_this<Sequence> {
 public:
  Sequence(const Cue& cue, SequenceLock rules)
      : cue_(cue), rules_(std::move(rules)), parts_(cue.clip, rules_.parts, rules_.count) {
    if (rules_.order == 0) rules_.order = rules_.count;
  }

  /// The listeners keep it: it ends with its parts.
  void arm() {
    parts_.on(Gesture::Press, [self = shared_from_this()](int part) { self->press(part); });
  }

 private:
  void press(int part) {
    if (rules_.look != Look::GlowCounted) showPressed(part);
    if (!counts(part)) {
      next_ = 1;
      restAll();
      // restAll has just rested this part too, so it is pressed again.
      if (rules_.look == Look::Pressed) showPressed(part);
      return;
    }

    // A fresh start clears what an earlier wrong press left pressed.
    if (part == 1) restAll();
    if (rules_.look == Look::GlowCounted) {
      parts_[part].setGlow(cue_.level.family().strip.itemGlow);
    } else {
      // For part 1, restAll has undone the frames set at the top.
      showPressed(part);
    }
    // With an order of 4, the fourth counted press takes next_ from 4 to 5, the one value that
    // passes.
    if (++next_ != rules_.order + 1) return;
    if (rules_.gateTest == GateTest::WhenComplete && !rules_.gate.holds()) return;
    if (!rules_.staysArmed) parts_.disarm();
    rules_.success.run(cue_);
  }

  bool counts(int part) const {
    if (part != next_) return false;
    switch (rules_.gateTest) {
      case GateTest::WhenComplete:
        return true;
      case GateTest::AtLastPart:
        return part != rules_.order || rules_.gate.holds();
      case GateTest::AtEveryPress:
        return rules_.gate.holds();
    }
    return false;
  }

  void showPressed(int part) {
    parts_[part].goTo(pressedFrame);
    for (const SequenceLock::Companion& companion : rules_.companions) {
      // With a companion frame of 0, part 3 sends its companion to frame 4.
      cue_.clip[companion.name(part)].goTo(companion.frame != 0 ? companion.frame : part + 1);
    }
  }

  void restAll() {
    for (int part = 1; part <= parts_.size(); ++part) {
      if (rules_.look == Look::GlowCounted) {
        parts_[part].setGlow({});
        continue;
      }
      parts_[part].goTo(restFrame);
      for (const SequenceLock::Companion& companion : rules_.companions) {
        cue_.clip[companion.name(part)].goTo(restFrame);
      }
    }
  }

  Cue cue_;
  SequenceLock rules_;
  Parts parts_;
  int next_ = 1;
};

}  // namespace

void SequenceLock::arm(const Cue& cue) const {
  // arm() hands out shared ownership, so a shared_ptr must already hold the object.
  auto sequence = std::make_shared<Sequence>(cue, *this);
  if (armingDelay == Duration::zero()) {
    sequence->arm();
  } else {
    cue.clip.afterOnThisFrame(armingDelay, [sequence] { sequence->arm(); });
  }
}

}  // namespace vestry::levels::puzzles
