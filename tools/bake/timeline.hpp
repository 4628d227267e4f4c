#pragma once

#include <map>
#include <string>

#include "bake/element.hpp"

namespace vestry::bake {

struct Timeline {
  int length = 1;
  std::map<std::string, int, std::less<>> labels;

  Frames all() const;
  /// The frame that a number or a label names.
  int frameNamed(std::string_view name, const Origin& origin) const;
};

/// Works out the frames of `holder` from what is in it, and gives those elements their `frames`
/// and their motions a range. Clips in it get their own frames, but are not entered.
Timeline resolveFrames(Element& holder, int leastLength = 1);

Frames common(const Frames& a, const Frames& b);

}  // namespace vestry::bake
