#pragma once

#include <filesystem>
#include <string>

#include "hosts/headless/cairo_painter.hpp"

namespace vestry::sheets {

/// Captioned parts of shots, side by side in one picture.
class ContactSheet {
 public:
  /// For `count` parts shaped like `sample`.
  ContactSheet(std::size_t count, const device::Rect& sample);

  void add(const std::string& caption, const hosts::native::Bitmap& shot, const device::Rect& part);
  void write(const std::filesystem::path& file) const { painter_.writePng(file); }

 private:
  struct Grid {
    int columns = 1;
    int rows = 1;
    int width = 0;  ///< Of a cell's picture, in pixels.
    int height = 0;
  };

  static Grid gridFor(std::size_t count, const device::Rect& sample);

  Grid grid_;
  hosts::headless::CairoPainter painter_;
  int added_ = 0;
};

}  // namespace vestry::sheets
