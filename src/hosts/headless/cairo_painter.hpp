#pragma once

#include <filesystem>

#include "hosts/native/sprite_painter.hpp"

namespace vestry::hosts::headless {

/// Paints the stage, stretched, on a bitmap in memory.
class CairoPainter final : public native::SpritePainter {
 public:
  /// One pixel a stage unit.
  CairoPainter();
  CairoPainter(int width, int height);

  /// Starts a new picture.
  void clear(device::Color color = {});
  const native::Bitmap& bitmap() const { return bitmap_; }
  /// Throws where the file cannot be written.
  void writePng(const std::filesystem::path& file) const;

 private:
  class Surface;

  std::unique_ptr<Texture> upload(native::Bitmap bitmap) override;
  void clipTo(const device::Rect& pixels) override;

  native::Bitmap bitmap_;
  native::Canvas canvas_;
};

}  // namespace vestry::hosts::headless
