#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "device/geometry.hpp"

namespace vestry::device {

struct Color {
  std::uint32_t rgb = 0;
  friend bool operator==(Color, Color) = default;
};

inline constexpr Color white{0xFFFFFF};

/// A baked picture, still encoded. The painter decodes it when it first needs it.
struct Image {
  std::uint64_t id = 0;  ///< A hash of the content: the key for a painter's cache.
  int width = 0;         ///< In pixels.
  int height = 0;
  std::span<const std::byte> webp;  ///< Lives as long as its pack.
};

/// A halo: a picture's silhouette, blurred and then strengthened.
struct Glow {
  Color color = white;
  double blur = 0;      ///< How far it reaches, in stage units.
  double strength = 1;  ///< Multiplies the blurred silhouette's opacity.
  friend bool operator==(const Glow&, const Glow&) = default;
};

struct TextStyle {
  enum class Align { Left, Centre, Right };

  double size = 0;  ///< The em, in the units of the text's box.
  Color color = white;
  Align align = Align::Centre;
  bool bold = false;
  bool serif = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// Draws one frame, back to front. Every `toStage` maps into stage units.
class Painter {
 public:
  virtual ~Painter() = default;

  /// `toStage` maps the image's pixels.
  virtual void drawImage(const Image& image, const Matrix& toStage, double alpha) = 0;
  /// Only the halo; the image itself follows in a call of its own.
  virtual void drawGlow(const Image& image, const Matrix& toStage, const Glow& glow,
                        double alpha) = 0;
  /// One shaped line of UTF-8, centred vertically in `box` and shrunk until it fits its width.
  virtual void drawText(std::string_view text, const TextStyle& style, const Rect& box,
                        const Matrix& toStage, double alpha) = 0;
  /// With round caps.
  virtual void drawLine(Point from, Point to, double width, Color color, const Matrix& toStage,
                        double alpha) = 0;
  /// Confines drawing to `window` (in stage units) within the present one, until `popWindow`.
  virtual void pushWindow(const Rect& window) = 0;
  virtual void popWindow() = 0;
};

}  // namespace vestry::device
