#pragma once

#include "bake/element.hpp"

namespace vestry::bake {

/// How far filters may paint outside the shapes that they are put on.
struct Bleed {
  double reach = 0;  ///< Of blurs and offsets, in user units.
  double spill = 0;  ///< Of floods and noise, as a share of the shapes' size.

  Bleed scaled(double factor) const { return {reach * factor, spill}; }
  /// One filter over the other.
  friend Bleed operator+(Bleed a, Bleed b) { return {a.reach + b.reach, a.spill + b.spill}; }
  /// One filter beside the other.
  friend Bleed operator|(Bleed a, Bleed b) {
    return {std::max(a.reach, b.reach), std::max(a.spill, b.spill)};
  }
};

/// Throws for a `<filter>` that would make the renderer drop what it is put on.
void checkFilter(const Element& filter);
Bleed bleedOfFilter(const Element& filter);

}  // namespace vestry::bake
