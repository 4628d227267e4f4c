#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

#include "bake/bitmap.hpp"
#include "bake/drawing.hpp"

namespace vestry::bake {

/// A rectangle of the pixels that a drawing has at some scale.
struct Cut {
  Point scale;  ///< Pixels a unit, along each axis.
  Rect pixels;

  std::string key() const;
};

/// The painted part of a cut. Its rectangles are in the cut's grid of pixels.
struct Print {
  Rect pixels;  ///< Empty if nothing is painted.
  Rect solid;   ///< Without shadows and glass.
  std::string webp;
};

/// From here on, paint counts as solid. The darkest shadows of the kit stay below.
inline constexpr double solidOpacity = 0.66;

/// Measures and renders drawings, or recalls having done so. Any number of threads and processes
/// may share one cache.
class Renderer {
 public:
  Renderer(std::filesystem::path cache, const Definitions& definitions, unsigned threads)
      : cache_(std::move(cache)), definitions_(definitions), threads_(threads) {}

  /// A box that holds all that the drawing paints.
  Rect measure(const Drawing& drawing) const;
  Print print(const Drawing& drawing, const Cut& cut) const;

 private:
  Bitmap paint(const Drawing& drawing, const Cut& cut) const;
  std::string recall(const Drawing& drawing, const std::string& question,
                     const std::function<std::string()>& answer) const;

  std::filesystem::path cache_;
  const Definitions& definitions_;
  unsigned threads_;
  /// The pictures in hand, which share the threads among their pieces.
  mutable std::atomic<unsigned> painting_ = 0;
};

/// The whole pixels that `rect` touches at `scale`.
Rect pixelsOf(const Rect& rect, Point scale);

}  // namespace vestry::bake
