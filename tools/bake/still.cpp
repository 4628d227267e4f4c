/*
 * Reduces an animated element tree, in place, to the picture of one frame. The holder's timeline
 * is resolved first, so that elements have their frames; then a recursive walk drops what does not
 * show, fixes each stance and strips the animation data. Resolving stops at nested clips, so the
 * walk resolves each clip's own timeline before it enters.
 */
#include "bake/still.hpp"

#include "bake/numbers.hpp"
#include "bake/timeline.hpp"

namespace vestry::bake {
namespace {

bool showsOn(const Element& element, int frame) {
  return !element.has("hit") && !element.has("hidden") && !element.has("box") &&
         (!element.frames ||
          std::binary_search(element.frames->begin(), element.frames->end(), frame));
}

/// A nested `<svg>` cuts off what is outside it, as the stage would for a clip's mask.
void confineToMask(Element& clip) {
  const Rect mask = clip.dataRect("mask");
  // The viewBox repeats the window's own box, so the children are cut but neither moved nor
  // scaled.
  Element window{.tag = "svg", .origin = clip.origin, .children = std::move(clip.children)};
  window.attributes = {{"x", writeNumbers({mask.x})},
                       {"y", writeNumbers({mask.y})},
                       {"width", writeNumbers({mask.width})},
                       {"height", writeNumbers({mask.height})},
                       {"viewBox", writeNumbers({mask.x, mask.y, mask.width, mask.height})}};
  clip.children = {std::move(window)};
}

void keepFrame(Element& parent, int frame, std::string_view frameOfClips) {
  std::erase_if(parent.children, [frame](const Element& child) { return !showsOn(child, frame); });
  for (Element& child : parent.children) {
    if (child.has("clip")) {
      Timeline timeline = resolveFrames(child);
      // The requested frame reaches the outermost clips only; clips inside them are asked for "1".
      keepFrame(child, timeline.frameNamed(frameOfClips, child.origin), "1");
      if (child.has("mask") && child.isGroup()) confineToMask(child);
    } else {
      keepFrame(child, frame, frameOfClips);
    }
    child.stance = child.stanceOn(frame);
    child.motion.reset();
    child.frames.reset();
    // Cleared last, because the clip and mask tests above still need it.
    child.data.clear();
  }
}

bool isJustOneClip(const Element& holder) {
  return holder.children.size() == 1 && holder.children[0].has("clip") &&
         !holder.children[0].has("frames");
}

}  // namespace

void freeze(Element& holder, std::string_view frame) {
  // An open range such as "4-" reaches any frame that is asked for.
  const int least = parseNumber(frame) ? Timeline{}.frameNamed(frame, holder.origin) : 1;
  const Timeline timeline = resolveFrames(holder, least);
  // A lone clip takes the request itself, so a label is looked up in its timeline, not the
  // holder's.
  if (isJustOneClip(holder)) {
    keepFrame(holder, 1, frame);
  } else {
    keepFrame(holder, timeline.frameNamed(frame, holder.origin), "1");
  }
}

}  // namespace vestry::bake
