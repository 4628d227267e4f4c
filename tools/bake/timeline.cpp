/*
 * Works out in which frames each element of a clip shows. Labels get their numbers first, because
 * ranges may name them; then the length grows to the furthest frame mentioned; only then can open
 * ranges be filled and frames handed down to children. Nested clips count as members, but their
 * contents belong to their own timelines.
 */
#include "bake/timeline.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <numeric>
#include <set>

#include "bake/numbers.hpp"
#include "stage/pack_format.hpp"

namespace vestry::bake {
namespace {

// Visits a parent before its children, in document order, which the automatic numbering of labels
// depends on.
void forEachMember(Element& holder, const auto& visit) {
  for (Element& child : holder.children) {
    visit(child);
    if (!child.has("clip")) forEachMember(child, visit);
  }
}

struct Range {
  int first = 1;
  std::optional<int> last;  ///< Nothing for an open range.
};

// "2,5-7,9-" gives 2 to 2, 5 to 7, and 9 with no end. A part that is a known label is taken whole,
// so a label may contain a dash.
std::vector<Range> rangesOf(const Element& element, const Timeline& timeline) {
  std::vector<Range> ranges;
  for (const std::string_view part : split(element.data.at("frames"), ',')) {
    const auto dash = timeline.labels.contains(part) ? std::string_view::npos : part.find('-');
    Range range{timeline.frameNamed(trimmed(part.substr(0, dash)), element.origin)};
    if (dash == std::string_view::npos) {
      range.last = range.first;
    } else if (dash + 1 < part.size()) {
      range.last = timeline.frameNamed(trimmed(part.substr(dash + 1)), element.origin);
      if (range.last < range.first) element.origin.fail("a range of frames runs backwards");
    }
    ranges.push_back(range);
  }
  if (ranges.empty()) element.origin.fail("data-frames is empty");
  return ranges;
}

void assignLabels(Element& holder, Timeline& timeline) {
  std::set<int> taken;
  // No labels are known here, so the frames of a labelled element must be given as numbers.
  const auto statedFrame = [](const Element& element) { return rangesOf(element, {})[0].first; };
  // Stated frames are collected beforehand so that automatic numbers can avoid those that come
  // later. With labels a, b and then c at frame 2, a gets 1, b finds 2 taken and gets 3, and c
  // keeps 2.
  forEachMember(holder, [&](const Element& element) {
    if (element.has("label") && element.has("frames")) taken.insert(statedFrame(element));
  });

  int frame = 0;
  forEachMember(holder, [&](Element& element) {
    if (!element.has("label")) return;
    if (element.has("frames")) {
      frame = statedFrame(element);
    } else {
      ++frame;
      while (!taken.insert(frame).second) ++frame;
      // Written back, so that the later passes treat it like a stated frame.
      element.data["frames"] = std::to_string(frame);
    }
    const std::string& label = element.data.at("label");
    if (label.empty()) element.origin.fail("data-label is empty");
    // A label may be repeated on the same frame, but not on another.
    if (timeline.labels.emplace(label, frame).first->second != frame) {
      element.origin.fail("duplicate label '" + label + "'");
    }
  });
}

// The set sorts the frames and merges overlapping ranges; binary searches and common() need that
// order. With a length of 6, "4-" becomes 4, 5, 6.
Frames framesOf(const Element& element, const Timeline& timeline) {
  std::set<int> frames;
  for (const auto& [first, last] : rangesOf(element, timeline)) {
    for (int frame = first; frame <= last.value_or(timeline.length); ++frame) frames.insert(frame);
  }
  return {frames.begin(), frames.end()};
}

void giveFrames(Element& parent, const Frames& around, const Timeline& timeline) {
  for (Element& child : parent.children) {
    if (child.has("frames")) child.frames = framesOf(child, timeline);
    const Frames& range = child.frames ? *child.frames : around;
    if (child.motion) {
      // A motion spans from the first frame to the last, across any gaps between ranges.
      child.motion->firstFrame = range.front();
      child.motion->lastFrame = range.back();
    }
    if (!child.has("clip")) giveFrames(child, range, timeline);
  }
}

}  // namespace

Frames Timeline::all() const {
  Frames frames(static_cast<std::size_t>(length));
  std::iota(frames.begin(), frames.end(), 1);
  return frames;
}

int Timeline::frameNamed(std::string_view name, const Origin& origin) const {
  // Labels come before numbers, so a label "3" may stand for some other frame.
  if (const auto label = labels.find(name); label != labels.end()) return label->second;
  int frame = 0;
  const char* end = name.data() + name.size();
  // Trailing characters are refused, and an empty or overflowing number leaves the frame at 0,
  // which is refused too.
  if (std::from_chars(name.data(), end, frame).ptr != end || frame < 1 ||
      frame > stage::format::mostFrames) {
    origin.fail("'" + std::string{name} + "' is neither a frame nor a label of this clip");
  }
  return frame;
}

Timeline resolveFrames(Element& holder, int leastLength) {
  Timeline timeline{leastLength};
  if (holder.has("length")) {
    timeline.length =
        std::max(timeline.length, timeline.frameNamed(holder.data.at("length"), holder.origin));
  }
  assignLabels(holder, timeline);
  forEachMember(holder, [&](const Element& element) {
    if (element.has("length") && !element.has("clip")) {
      // A drawing that knows its length lends it to each clip that it is used in.
      timeline.length =
          std::max(timeline.length, timeline.frameNamed(element.data.at("length"), element.origin));
    }
    if (!element.has("frames")) return;
    for (const auto& [first, last] : rangesOf(element, timeline)) {
      // An open range counts with its first frame, so "4-" makes the clip at least 4 long.
      timeline.length = std::max(timeline.length, last.value_or(first));
    }
  });
  giveFrames(holder, timeline.all(), timeline);
  return timeline;
}

Frames common(const Frames& a, const Frames& b) {
  Frames both;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
  return both;
}

}  // namespace vestry::bake
