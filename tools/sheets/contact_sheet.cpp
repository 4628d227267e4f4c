/*
 * Lays out captioned pictures in a grid whose size is fixed at construction. `gridFor` derives the
 * cells from the number of parts and the shape of a sample, the constructor sizes the painter to
 * match, and each `add` fills the next cell from left to right and top to bottom. Callers should
 * add no more parts than they announced.
 */
#include "sheets/contact_sheet.hpp"

namespace vestry::sheets {
namespace {

using device::Rect;
using device::stageRect;

constexpr int gap = 6;
constexpr int captionHeight = 22;
constexpr double captionSize = 15;
constexpr device::Color background{0x202226};

}  // namespace

ContactSheet::Grid ContactSheet::gridFor(std::size_t count, const Rect& sample) {
  constexpr double widest = 2000;
  constexpr double narrowestCell = 180;
  constexpr double mostEnlarged = 1.5;
  constexpr double landscape = 1.3;
  const auto cells = static_cast<double>(count);
  // Ten parts of 400 x 300 give the root of 9.75, about 3.1, so 4 columns and 3 rows. The scale is
  // then 2000 / 4 / 400 = 1.25, for cells of 500 x 375. The count must be at least 1, or the
  // clamp's bounds cross.
  const double columns = std::clamp(
      std::ceil(std::sqrt(landscape * cells * sample.height / sample.width)), 1.0, cells);
  const double scale = std::min(mostEnlarged, widest / columns / sample.width);
  // Slim parts get a wider cell, which leaves room for the caption; their scale does not grow with
  // it.
  return {static_cast<int>(columns), static_cast<int>(std::ceil(cells / columns)),
          static_cast<int>(std::max(narrowestCell, sample.width * scale)),
          static_cast<int>(std::ceil(sample.height * scale))};
}

ContactSheet::ContactSheet(std::size_t count, const Rect& sample)
    : grid_(gridFor(count, sample)),
      painter_(gap + grid_.columns * (grid_.width + gap),
               gap + grid_.rows * (grid_.height + captionHeight + gap)) {
  painter_.clear(background);
}

void ContactSheet::add(const std::string& caption, const hosts::native::Bitmap& shot,
                       const Rect& part) {
  const int row = added_ / grid_.columns;
  const double x = gap + (added_ % grid_.columns) * (grid_.width + gap);
  const double y = gap + row * (grid_.height + captionHeight + gap);
  ++added_;

  const hosts::native::Bitmap& sheet = painter_.bitmap();
  // The caption is placed in sheet pixels, which this matrix stretches so that the whole sheet
  // spans the stage.
  const device::Matrix pixelsToStage{.a = stageRect.width / sheet.width(),
                                     .d = stageRect.height / sheet.height()};
  painter_.drawText(caption, {.size = captionSize, .align = device::TextStyle::Align::Left},
                    {x, y, static_cast<double>(grid_.width), captionHeight}, pixelsToStage, 1);

  // The smaller ratio fits the whole part into the cell without distorting it.
  const double scale = std::min(grid_.width / part.width, grid_.height / part.height);
  const auto canvas = sheet.canvas();
  cairo_translate(canvas.get(), x, y + captionHeight);
  cairo_scale(canvas.get(), scale, scale);
  // Cairo fixes the source to the transformation in force at this call, so the translation and
  // scaling must come first. The offset brings the part's corner to the cell's origin, and the
  // rectangle keeps the rest of the shot out.
  cairo_set_source_surface(canvas.get(), shot.surface(), -part.x, -part.y);
  cairo_rectangle(canvas.get(), 0, 0, part.width, part.height);
  cairo_fill(canvas.get());
}

}  // namespace vestry::sheets
