#pragma once

#include <string>
#include <vector>

#include "bake/draft.hpp"
#include "bake/renderer.hpp"

namespace vestry::bake {

struct EncodedImage {
  int width = 0;
  int height = 0;
  std::string webp;
};

/// What goes into a pack.
struct Art {
  std::vector<stage::Symbol> symbols;
  std::vector<EncodedImage> images;  ///< No two alike.
};

/// Renders the sketches of a draft and puts the pictures in their place.
Art renderPictures(const Draft& draft, const Renderer& renderer, unsigned threads);

}  // namespace vestry::bake
