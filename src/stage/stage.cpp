/*
 * Runs the clip tree through time: advance fires due timers, moves the tweens, tells the frame
 * listeners and then frees removed clips. A tween is a motion in a list plus, unless it is
 * endless, a timer on the clip that ends it. Both must come and go together, which startTween,
 * finishTween and stopTween see to.
 */
#include "stage/stage.hpp"

#include <algorithm>
#include <cmath>

#include "stage/paint.hpp"

namespace vestry::stage {
namespace {

// The root's default placement names symbol 0, so even an empty pack has to hold one symbol.
std::shared_ptr<const Pack> emptyPack() {
  return std::make_shared<const Pack>(Pack{.symbols = {Symbol{}}});
}

}  // namespace

Stage::Stage() : root_(std::make_unique<Clip>(*this, nullptr, emptyPack(), Placement{})) {
  root_->setUp();
}

Stage::~Stage() = default;

void Stage::advance(Duration elapsed) {
  const Duration limit = clock_.now() + elapsed;
  while (const Action due = clock_.advanceTowards(limit)) {
    // Poses are brought up to the clock before the action runs, so a tween's end timer finds its
    // last pose already set.
    moveTweens();
    due();
  }
  moveTweens();
  frames_.notify();
  sweep();
}

void Stage::tilt(const device::Tilt& reading) { tilts_.notify(reading); }

std::optional<Duration> Stage::idleFor() const {
  if (!motions_.empty() || !frames_.empty()) return Duration::zero();
  if (const auto due = clock_.nextDue()) return *due - clock_.now();
  return std::nullopt;
}

void Stage::paint(device::Painter& painter) {
  paintTree(*root_, painter);
  changed_ = false;
}

Clip* Stage::targetAt(Point point) const {
  return device::stageRect.contains(point) ? root_->targetAt(point) : nullptr;
}

std::optional<Point> Stage::pointOn(const Clip& clip) const {
  const Rect box = clip.bounds().intersected(device::stageRect);
  if (!clip.armed() || box.empty()) return std::nullopt;

  // Rings of samples, from the centre outwards.
  constexpr int rings = 7;
  const Point centre = box.centre();
  // The box is split into 15 cells each way. One 150 wide has a pitch of 10 and samples up to 70
  // from its centre, so none falls on the edge.
  const Point pitch = Point{box.width, box.height} * (1.0 / (2 * rings + 1));
  for (int ring = 0; ring <= rings; ++ring) {
    for (int row = -ring; row <= ring; ++row) {
      // The top and bottom rows of a ring take every column, the rows between just the two ends.
      // Ring 0 counts as a top row, which keeps its stride from being 0.
      const int stride = std::abs(row) == ring ? 1 : 2 * ring;
      for (int column = -ring; column <= ring; column += stride) {
        const Point sample{std::round(centre.x + column * pitch.x),
                           std::round(centre.y + row * pitch.y)};
        if (targetAt(sample) == &clip) return sample;
      }
    }
  }
  return std::nullopt;
}

void Stage::startTween(Clip& clip, Tween tween) {
  stopTween(clip);
  const auto length = tween.length();
  const TimerId end =
      length ? clip.after(*length, [this, &clip] { finishTween(clip); }) : TimerId{};
  // A tween without duration jumps to its end values here; with one, progress is 0 and the pose
  // stays.
  clip.setPose(tween.apply(clip.pose(), clip.pose(), Duration::zero()));
  motions_.push_back({&clip, std::move(tween), clip.pose(), clock_.now(), end});
}

void Stage::finishTween(Clip& clip) {
  const auto motion = std::find_if(motions_.begin(), motions_.end(),
                                   [&clip](const Motion& each) { return each.clip == &clip; });
  // Moved out before the erase destroys it, and run after, so that it can start another tween on
  // this clip.
  const Action then = std::move(motion->tween.then);
  motions_.erase(motion);
  if (then) then();
}

void Stage::stopTween(const Clip& clip) {
  std::erase_if(motions_, [&](const Motion& motion) {
    // The end timer must not outlive its motion, because finishTween uses the motion it looks up
    // without a check.
    if (motion.clip == &clip) clock_.cancel(motion.end);
    return motion.clip == &clip;
  });
}

void Stage::moveTweens() {
  for (const Motion& motion : motions_) {
    Clip& clip = *motion.clip;
    clip.setPose(motion.tween.apply(clip.pose(), motion.from, clock_.now() - motion.start));
  }
}

void Stage::forget(const Clip& clip) {
  stopTween(clip);
  clock_.cancelAll(clip);
  pointer_.forget(clip);
  frames_.set(clip, {});
  tilts_.set(clip, {});
}

}  // namespace vestry::stage
