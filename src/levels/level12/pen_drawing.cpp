/*
 * Lets a pressed pen follow the pointer and counts its moves over the papers; the count picks the
 * drawing's frame until the last stage ends the drawing.
 */
#include "levels/level12/pen_drawing.hpp"

#include "levels/common/level.hpp"
#include "stage/stage.hpp"

namespace vestry::levels::level12 {
namespace {

class Pen {
 public:
  Pen(const Cue& cue, PenDrawing rules)
      : drawing_(cue.clip),
        pen_(cue.clip[rules.pen]),
        area_(cue.level.clip()[rules.area]),
        rules_(std::move(rules)) {
    pen_.onPress([this] { take(); });
  }

 private:
  void take() {
    const Point pointer = pen_.stage().pointer().position();
    // Keeps the pen's offset from the pointer, so that it doesn't jump to the pointer when taken.
    grip_ = pen_.position() - pen_.holder()->toLocal(pointer);
    pen_.onStageMove([this](Point at) { moved(at); });
  }

  void moved(Point at) {
    if (!rules_.followsWhen.holds()) return;
    pen_.moveTo(pen_.holder()->toLocal(at) + grip_);
    if (!pen_.overlaps(area_)) return;

    rules_.moves.add(1);
    const int count = rules_.moves.value();
    for (const PenDrawing::Stage& stage : rules_.stages) {
      // Counts between stages change nothing: with {6, 10, 4} and {16, 20, 5}, moves 11 to 15 stay
      // on frame 4.
      if (count < stage.from || count > stage.to) continue;
      if (&stage == &rules_.stages.back()) finish();
      drawing_.goTo(stage.frame);  // The last stage's frame has no pen: nothing of it after this.
      return;
    }
  }

  // The three drawings share one count; left at 56, it would finish the next one on its first
  // move.
  void finish() {
    rules_.moves.set(0);
    pen_.onStageMove({});
    pen_.disarm();
  }

  Clip& drawing_;
  Clip& pen_;
  Clip& area_;
  // Declared after the clips, whose names the constructor reads before moving the rules here.
  PenDrawing rules_;
  Point grip_;
};

}  // namespace

void PenDrawing::arm(const Cue& cue) const { cue.clip[pen].attach<Pen>(cue, *this); }

}  // namespace vestry::levels::level12
