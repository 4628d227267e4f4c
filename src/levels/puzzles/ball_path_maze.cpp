#include "levels/puzzles/ball_path_maze.hpp"

#include <algorithm>
#include <cmath>

#include "stage/stage.hpp"

namespace vestry::levels::puzzles {
namespace {

class Maze {
 public:
  Maze(const Cue& cue, BallPathMaze rules)
      : cue_(cue),
        rules_(std::move(rules)),
        ball_(cue.clip[rules_.ball]),
        hit_(ball_[rules_.hitArea]),
        canvas_(cue.clip[rules_.canvas]),
        release_(cue.clip[rules_.releaseAt]),
        walls_(cue.clip, rules_.walls, rules_.wallCount) {
    for (const BallPathMaze::Step& step : rules_.steps) {
      checkpoints_.push_back(&cue.clip[step.checkpoint]);
    }
    arm();
  }

 private:
  void arm() {
    ball_.onPress([this] { grab(); });
  }

  /// The ball keeps the distance from the pointer that it had at the press: a finger's first
  /// move may come from far off, and would leave the ball that far behind it all the way.
  void grab() {
    lineEnd_ = canvas_.toLocal(ball_.stage().pointer().position());
    ball_.startDrag(Clip::Grip::KeepOffset);
    sweptFrom_ = ball_.position();
    ball_.onStageMove([this](Point at) { moved(at); });
    ball_.onStageRelease([this] { released(); });
  }

  void moved(Point at) {
    const Point lineTo = canvas_.toLocal(at);
    canvas_.drawLine({lineEnd_, lineTo, rules_.lineWidth, rules_.lineColor});
    lineEnd_ = lineTo;

    ball_.raise();
    sweep();
  }

  /// Brings the ball from where the last move left it to where the pointer has taken it, in
  /// strides no longer than half its hit area, testing at each.
  void sweep() {
    const Point to = ball_.position();
    const Point from = std::exchange(sweptFrom_, to);
    const stage::Rect area = hit_.bounds();
    const double stride = std::max(1.0, std::min(area.width, area.height) / 2);
    const Point across = ball_.holder()->toStage().map(to) - ball_.holder()->toStage().map(from);
    const int strides = std::max(1, static_cast<int>(std::ceil(across.length() / stride)));
    for (int i = 1; i <= strides; ++i) {
      ball_.moveTo(from + (to - from) * (static_cast<double>(i) / strides));
      touch();
    }
  }

  void touch() {
    for (std::size_t i = 0; i < checkpoints_.size(); ++i) {
      const BallPathMaze::Step& step = rules_.steps[i];
      if (count_ == step.needs && hit_.overlaps(*checkpoints_[i])) count_ = step.sets;
    }
    const bool struck = std::any_of(walls_.begin(), walls_.end(),
                                    [this](const Clip* wall) { return hit_.overlaps(*wall); });
    if (struck) count_ = 0;
  }

  void released() {
    canvas_.clearLines();
    ball_.onStageMove({});
    ball_.onStageRelease({});
    ball_.stopDrag();
    ball_.disarm();
    if (hit_.overlaps(release_) && count_ == rules_.releaseCount && rules_.gate.holds()) {
      rules_.success.run(cue_);
      return;
    }
    count_ = 0;
    ball_.tween(
        {.duration = rules_.returning, .x = rules_.home.x, .y = rules_.home.y, .then = [this] {
           arm();
         }});
  }

  Cue cue_;
  BallPathMaze rules_;
  Clip& ball_;
  Clip& hit_;
  Clip& canvas_;
  Clip& release_;
  Parts walls_;
  std::vector<Clip*> checkpoints_;
  int count_ = 0;
  Point lineEnd_;
  Point sweptFrom_;
};

}  // namespace

std::vector<BallPathMaze::Step> BallPathMaze::inOrder(Numbered name, int count) {
  std::vector<Step> steps;
  for (int number = 1; number <= count; ++number) {
    steps.push_back({name(number), number - 1, number});
  }
  return steps;
}

void BallPathMaze::arm(const Cue& cue) const { cue.clip.attach<Maze>(cue, *this); }

}  // namespace vestry::levels::puzzles
