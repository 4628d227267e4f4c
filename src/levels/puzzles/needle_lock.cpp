#include "levels/puzzles/needle_lock.hpp"

#include <algorithm>
#include <cmath>

namespace vestry::levels::puzzles {
namespace {

/// Whole degrees, clockwise from three o'clock, halves rounded upwards.
double wholeAngleOf(Point point) { return std::floor(stage::angleOf(point) + 0.5); }

/// The same orientation, above -180 and up to 180.
double withinHalfTurns(double degrees) {
  constexpr double halfTurn = 180;
  constexpr double turn = 360;
  while (degrees > halfTurn) degrees -= turn;
  while (degrees <= -halfTurn) degrees += turn;
  return degrees;
}

class Face {
 public:
  Face(const Cue& cue, NeedleLock rules)
      : cue_(cue), rules_(std::move(rules)), set_(rules_.needles.size(), false) {
    for (std::size_t needle = 0; needle < rules_.needles.size(); ++needle) {
      Clip& hand = cue_.clip[rules_.needles[needle].name];
      hand.onPress([this, needle, &hand] { grab(needle, hand); });
    }
  }

 private:
  // The stage tells the hand of every move and of the release, wherever the finger has gone. The
  // hand owns those listeners, so they end with it when the view is left mid-drag.
  void grab(std::size_t needle, Clip& hand) {
    hand.onStageMove([this, needle, &hand](Point at) { turn(needle, hand, at); });
    hand.onStageRelease([this, needle, &hand] { letGo(needle, hand); });
  }

  void turn(std::size_t needle, Clip& hand, Point at) const {
    const double angle = wholeAngleOf(cue_.clip.toLocal(at));
    hand.setRotation(withinHalfTurns(angle + rules_.needles[needle].offset));
  }

  void letGo(std::size_t needle, Clip& hand) {
    hand.onStageMove({});
    hand.onStageRelease({});
    const NeedleLock::Needle& rule = rules_.needles[needle];
    set_[needle] = hand[rule.mark].overlaps(cue_.clip[rule.target]) && rules_.gate.holds();
    if (!set_[needle]) return;
    if (rules_.delay == Duration::zero()) {
      test();
    } else {
      cue_.clip.after(rules_.delay, [this] { test(); });
    }
  }

  void test() const {
    if (std::all_of(set_.begin(), set_.end(), [](bool each) { return each; })) {
      rules_.success.run(cue_);
    }
  }

  Cue cue_;
  NeedleLock rules_;
  std::vector<bool> set_;
};

}  // namespace

void NeedleLock::arm(const Cue& cue) const { cue.clip.attach<Face>(cue, *this); }

}  // namespace vestry::levels::puzzles
