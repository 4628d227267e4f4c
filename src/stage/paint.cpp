/*
 * Paints a clip and its descendants from back to front. `paintClip` combines the clip's pose,
 * alpha and mask with the brush it was given, and `paintContent` then draws pictures, lines, text
 * and children, calling `paintClip` for the latter. The brush is passed down by value or as const,
 * so nothing a clip changes reaches its siblings. Each window that is pushed on the painter is
 * popped again before the function that pushed it returns.
 */
#include "stage/paint.hpp"

#include <cmath>
#include <limits>

namespace vestry::stage {
namespace {

using device::Painter;

/// What a clip inherits from its holders.
struct Brush {
  Matrix toStage;
  double alpha = 1;
  // In stage coordinates. It narrows with each mask and is used to skip what lies outside it.
  Rect window = device::stageRect;
  const device::Glow* halo = nullptr;  ///< While set, only halos are drawn.
};

void paintImage(const device::Image& image, const Matrix& placement, const Brush& brush,
                Painter& painter) {
  const Matrix toStage = brush.toStage * placement;
  const Rect pixels{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};
  if (!toStage.map(pixels).overlaps(brush.window)) return;
  if (brush.halo != nullptr) {
    painter.drawGlow(image, toStage, *brush.halo, brush.alpha);
  } else {
    painter.drawImage(image, toStage, brush.alpha);
  }
}

/// The sharp image that covers most of the window, once the plain one would look soft.
const Detail* bestDetail(const Picture& picture, const Brush& brush) {
  constexpr double softFrom = 1;  // Stage units a pixel.
  if (picture.details.empty() || (brush.toStage * picture.placement).magnification() < softFrom) {
    return nullptr;
  }
  const Detail* best = nullptr;
  double bestCover = 0;
  for (const Detail& detail : picture.details) {
    const Rect seen = brush.toStage.map(detail.window).intersected(brush.window);
    // Rounded, so that tiny differences count as a tie: 100.3 by 50.2 and 99.8 by 49.9 both give
    // 5000. A tie goes to the image with fewer stage units a pixel, and a cover of 0 is not
    // chosen.
    const double cover = std::round(seen.width) * std::round(seen.height);
    const bool sharper = best != nullptr && cover == bestCover &&
                         detail.placement.magnification() < best->placement.magnification();
    if (cover > bestCover || sharper) {
      best = &detail;
      bestCover = cover;
    }
  }
  return best;
}

void paintPicture(const Picture& picture, const Pack& pack, Brush brush, Painter& painter) {
  brush.alpha *= picture.alpha;
  const Detail* detail = bestDetail(picture, brush);
  if (detail == nullptr) {
    paintImage(pack.images[picture.image], picture.placement, brush, painter);
    return;
  }

  // Side by side and not one over the other, or what is translucent would be painted twice.
  const Rect all = brush.window;
  const Rect sharp = brush.toStage.map(detail->window).intersected(all);
  const auto paintIn = [&](const Rect& window, std::size_t image, const Matrix& placement) {
    constexpr double sliver = 0.01;
    // Drops the strips that vanish where the sharp part reaches the edge of the window.
    if (window.width < sliver || window.height < sliver) return;
    // Narrowed along with the painter's window, so that `paintImage` also skips an image that
    // misses this strip.
    brush.window = window;
    painter.pushWindow(window);
    paintImage(pack.images[image], placement, brush, painter);
    painter.popWindow();
  };
  // Four strips fill the window around the sharp part. For a window of 100 by 100 and a sharp part
  // at (20, 30) of 40 by 50, they are 100 by 30 above, 100 by 20 below, 20 by 50 on the left and
  // 40 by 50 on the right.
  for (const Rect& around :
       {Rect{all.x, all.y, all.width, sharp.y - all.y},
        Rect{all.x, sharp.bottom(), all.width, all.bottom() - sharp.bottom()},
        Rect{all.x, sharp.y, sharp.x - all.x, sharp.height},
        Rect{sharp.right(), sharp.y, all.right() - sharp.right(), sharp.height}}) {
    paintIn(around, picture.image, picture.placement);
  }
  paintIn(sharp, detail->image, detail->placement);
}

void paintClip(const Clip& clip, Brush brush, Painter& painter);

void paintLinesAndText(const Clip& clip, const Brush& brush, Painter& painter) {
  // Halos come from pictures alone.
  if (brush.halo != nullptr) return;
  for (const Clip::Line& line : clip.lines()) {
    painter.drawLine(line.from, line.to, line.width, line.color, brush.toStage, brush.alpha);
  }
  const auto& field = clip.field();
  if (field && !field->text.empty() && brush.toStage.map(field->box).overlaps(brush.window)) {
    painter.drawText(field->text, field->style, field->box, brush.toStage, brush.alpha);
  }
}

void paintContent(const Clip& clip, const Brush& brush, Painter& painter) {
  // One iterator serves all the calls below, so each picture is painted once. This relies on
  // pictures and children both being sorted by depth.
  auto picture = clip.pictures().begin();
  const auto paintPicturesBelow = [&](int depth) {
    for (; picture != clip.pictures().end() && picture->depth < depth; ++picture) {
      paintPicture(*picture->picture, clip.pack(), brush, painter);
    }
  };
  constexpr int top = std::numeric_limits<int>::max();

  // With pictures at depths 1, 3 and 6 and children at 2 and 5, the order is picture 1, lines and
  // text, child 2, picture 3, child 5, picture 6.
  paintPicturesBelow(clip.children().empty() ? top : clip.children().front()->depth());
  paintLinesAndText(clip, brush, painter);
  for (const auto& child : clip.children()) {
    paintPicturesBelow(child->depth());
    paintClip(*child, brush, painter);
  }
  paintPicturesBelow(top);
}

void paintClip(const Clip& clip, Brush brush, Painter& painter) {
  // Alphas multiply down the tree: 0.5 inside 0.5 paints at 0.25.
  brush.alpha *= clip.pose().alpha;
  brush.toStage = brush.toStage * clip.pose().matrix();
  // Leaves before any window is pushed, and takes all descendants along.
  if (!clip.visible() || brush.alpha <= 0 || !brush.toStage.inverse()) return;

  const auto& mask = clip.symbol().mask;
  if (mask) {
    brush.window = brush.window.intersected(brush.toStage.map(*mask));
    if (brush.window.empty()) return;
    painter.pushWindow(brush.window);
  }
  // The halos of the whole content go first, so that they lie behind all of it. During that pass a
  // descendant's own glow is passed over; it gets its turn in the normal pass, where `halo` is
  // null.
  if (const auto& glow = clip.glow(); glow && brush.halo == nullptr) {
    Brush behind = brush;
    behind.halo = &*glow;
    paintContent(clip, behind, painter);
  }
  paintContent(clip, brush, painter);
  if (mask) painter.popWindow();
}

}  // namespace

void paintTree(const Clip& clip, Painter& painter) { paintClip(clip, {}, painter); }

}  // namespace vestry::stage
