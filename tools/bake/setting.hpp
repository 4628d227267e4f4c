#pragma once

#include <span>
#include <vector>

#include "bake/element.hpp"

namespace vestry::bake {

/// Elements of one clip, each the child of the one before.
using Path = std::vector<const Element*>;

/// A group's filter, clip path and mask, which only make sense in that group's coordinates.
struct Effect {
  Attributes attributes;
  Matrix toClip;

  /// Whether it stays where it is while what it acts on moves.
  bool isWindow() const { return attributes.contains("clip-path") || attributes.contains("mask"); }
};

/// What the groups around an element do to it.
struct Setting {
  Matrix toClip;
  double opacity = 1;
  Attributes inherited;
  std::vector<Effect> effects;  ///< Outermost first.

  /// Further in, at the end of `path`, on that frame. Of a shape only the stance counts.
  Setting along(std::span<const Element* const> path, int frame) const;
  /// The same as seen from within a clip that stands here.
  Setting insideClip() const;
};

}  // namespace vestry::bake
