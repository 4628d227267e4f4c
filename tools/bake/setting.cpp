/*
 * Accumulates what the groups on a path do to what they hold. `along` multiplies transforms and
 * opacity inwards, and `insideClip` restates the result for a clip's contents.
 */
#include "bake/setting.hpp"

namespace vestry::bake {

Setting Setting::along(std::span<const Element* const> path, int frame) const {
  Setting inner = *this;
  for (const Element* element : path) {
    const Stance stance = element->stanceOn(frame);
    inner.toClip = inner.toClip * stance.transform.matrix();
    inner.opacity *= stance.opacity;
    if (!element->isGroup()) continue;

    // Records the transform up to this group, before deeper ones are multiplied in.
    Effect effect{.toClip = inner.toClip};
    for (const auto& [name, value] : element->attributes) {
      if (name == "filter" || name == "clip-path" || name == "mask") {
        effect.attributes[name] = value;
      } else if (value != "inherit") {
        // An attribute set to `inherit` leaves the outer value standing.
        inner.inherited[name] = value;
      }
    }
    if (!effect.attributes.empty()) inner.effects.push_back(std::move(effect));
  }
  return inner;
}

Setting Setting::insideClip() const {
  // Transform and opacity start afresh inside the clip; only attributes and effects carry over.
  Setting inner{.inherited = inherited, .effects = effects};
  const Matrix fromHolder = toClip.inverse().value_or(Matrix{});
  for (Effect& effect : inner.effects) effect.toClip = fromHolder * effect.toClip;
  return inner;
}

}  // namespace vestry::bake
