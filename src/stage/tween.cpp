/*
 * Works out a clip's pose at a given time since its tween began. Elapsed time becomes a run number
 * and a fraction of that run, which is mirrored for yoyo, eased, and used to blend from the start
 * pose.
 */
#include "stage/tween.hpp"

#include <algorithm>
#include <cmath>

namespace vestry::stage {
namespace {

double eased(Tween::Ease ease, double t) {
  switch (ease) {
    case Tween::Ease::Out:
      return t * (2 - t);
    case Tween::Ease::InOut:
      return t * t * (3 - 2 * t);
    case Tween::Ease::Linear:
      break;
  }
  return t;
}

/// 0 at the start values, 1 at the end values.
double progress(const Tween& tween, Duration elapsed) {
  // Also keeps the divisions below from meeting a zero duration.
  if (tween.duration <= Duration::zero()) return 1;
  const Duration cycle = tween.duration + tween.repeatPause;
  auto run = elapsed / cycle;
  // Without the cap, a tween of 1 s repeated once would be at the start of a third run after 2 s,
  // not at its end.
  if (tween.repeats != Tween::forever) run = std::min<decltype(run)>(run, tween.repeats);
  // The pause holds the end value: with 1 s and a pause of 0.5 s, 1.2 s gives 1, and 1.7 s gives
  // 0.2 of run 1, or 0.8 under yoyo.
  const double t =
      std::min(1.0, std::chrono::duration<double>(elapsed - run * cycle) / tween.duration);
  return eased(tween.ease, tween.yoyo && run % 2 == 1 ? 1 - t : t);
}

}  // namespace

std::optional<Duration> Tween::length() const {
  if (repeats == forever) return std::nullopt;
  return duration + repeats * (duration + repeatPause);
}

Pose Tween::apply(Pose pose, const Pose& from, Duration elapsed) const {
  const double t = progress(*this, elapsed);
  const auto move = [&](double Pose::*property, const std::optional<double>& to) {
    // Properties without a target keep what `pose` has, so they can be changed by others
    // meanwhile.
    if (to) pose.*property = std::lerp(from.*property, *to, t);
  };
  move(&Pose::x, x);
  move(&Pose::y, y);
  move(&Pose::scaleX, scaleX);
  move(&Pose::scaleY, scaleY);
  move(&Pose::rotation, rotation);
  move(&Pose::alpha, alpha);
  return pose;
}

}  // namespace vestry::stage
