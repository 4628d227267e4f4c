/*
 * Collects a clip's frame scripts as spans and runs those that cover its current frame, in order
 * of writing.
 */
#include "levels/common/timeline.hpp"

#include <algorithm>
#include <limits>

namespace vestry::levels {

Timeline& Timeline::in(std::string view) {
  views_.push_back(std::move(view));
  return *this;
}

Script& Timeline::frames(int first, int last) {
  // A deque keeps this reference valid while later spans are added.
  return spans_.emplace_back(Span{.first = first, .last = last, .stops = true}).script;
}

Script& Timeline::always() {
  constexpr int end = std::numeric_limits<int>::max();
  return spans_.emplace_back(Span{.first = 1, .last = end, .stops = false}).script;
}

bool Timeline::appliesIn(std::string_view view) const {
  return views_.empty() || std::find(views_.begin(), views_.end(), view) != views_.end();
}

void Timeline::enter(Level& level, Clip& clip) const {
  const auto entry = clip.entries();
  for (const Span& span : spans_) {
    // An earlier script may have sent the clip to another frame, so the remaining spans no longer
    // concern this entry.
    if (clip.entries() != entry || clip.removed()) return;
    if (clip.frame() < span.first || clip.frame() > span.last) continue;
    // Stops before the script runs, so that `playsOn` can undo it.
    if (span.stops) clip.stop();
    span.script.run({level, clip});
  }
}

}  // namespace vestry::levels
