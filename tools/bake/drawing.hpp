#pragma once

#include <string>
#include <vector>

#include "bake/definitions.hpp"
#include "bake/setting.hpp"

namespace vestry::bake {

/// What an image is rendered from, in coordinates of its own.
struct Drawing {
  Drawing(Element tree, const Definitions& definitions);

  Element content;
  std::string markup;  ///< The content, after the definitions that it needs.
  Bleed bleed;
};

/// Neighbouring elements that become one image. What they all share of transforms and opacity is
/// left out of the drawing, so that it is the same wherever they stand.
class Run {
 public:
  explicit Run(std::vector<Path> members);

  /// What leads from the clip to the drawing's coordinates.
  const Path& stem() const { return stem_; }
  /// `setting` is the one at the end of the stem, and must not flatten the plane.
  Drawing draw(const Setting& setting, const Definitions& definitions) const;

 private:
  Element membersAsGroup() const;

  Path stem_;
  std::vector<Path> members_;  ///< From the end of the stem on.
};

}  // namespace vestry::bake
