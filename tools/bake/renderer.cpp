/*
 * Measures drawings and renders cuts of them, asking a cache on disk before doing either. On a
 * miss, `measure` relies on `boundsOf`, while `print` has `paint` render the drawing piece by
 * piece and lay the patches over each other in order. `printOf` then trims the bitmap to its
 * painted part and encodes it. Pictures painted at the same time divide the threads through the
 * shared count `painting_`.
 */
#include "bake/renderer.hpp"

#include "bake/files.hpp"
#include "bake/numbers.hpp"
#include "bake/parallel.hpp"
#include "bake/pieces.hpp"
#include "bake/svg.hpp"

namespace vestry::bake {
namespace {

/// Change it with anything that alters how a drawing is measured, rendered or encoded.
constexpr std::string_view cacheEdition = "6";

/// The renderer loses what filters and masks put outside the document, so the document is always
/// the bitmap. The inner `<svg>` keeps percentages relative to the stage.
Svg documentOf(const Drawing& drawing, const Cut& cut) {
  // Scales units to pixels, then moves the cut's corner to the origin: at scale 2 with the cut at
  // 100, unit 60 lands on pixel 20.
  const Matrix toBitmap{cut.scale.x, 0, 0, cut.scale.y, -cut.pixels.x, -cut.pixels.y};
  const auto sized = [](const Rect& size, Attributes attributes) {
    attributes["width"] = writeNumbers({size.width});
    attributes["height"] = writeNumbers({size.height});
    return writeOpenTag("svg", attributes);
  };
  return Svg{sized(cut.pixels, {{"xmlns", "http://www.w3.org/2000/svg"}}) +
             writeOpenTag("g", {{"transform", writeMatrix(toBitmap)}}) +
             sized(device::stageRect, {{"overflow", "visible"}}) + drawing.markup +
             "</svg></g></svg>"};
}

// For measuring only. `boundsOf` adds the reach of filters itself, from the drawing's `bleed`.
Svg unfilteredDocumentOf(const Drawing& drawing, const Cut& cut) {
  Svg svg = documentOf(drawing, cut);
  svg.addStyleSheet("* { filter: none !important; opacity: 1 !important; }");
  return svg;
}

Bitmap render(const Svg& svg, const Rect& pixels) {
  return svg.render(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
}

Rect moved(const Rect& rect, Point by) {
  return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

// Follows single children only. Below a group with several, a clip path would bound just one of
// them.
bool isSeenThroughWindow(const Element& element) {
  return element.attributes.contains("clip-path") || element.attributes.contains("mask") ||
         (element.children.size() == 1 && isSeenThroughWindow(element.children.front()));
}

/// The renderer's own measure ignores clip paths and masks; a small rendering does not.
Rect visiblePartOf(const Drawing& drawing, const Rect& ink) {
  constexpr double side = 768;
  // Each axis has its own scale, so any shape fills the probe: ink of 1536 by 384 is drawn at 0.5
  // and 2. The ink must not be empty, or this divides by zero.
  const Point scale{side / ink.width, side / ink.height};
  const Cut cut{scale, pixelsOf(ink, scale)};
  const Bitmap probe = render(unfilteredDocumentOf(drawing, cut), cut.pixels);
  const Rect seen = probe.boxOfOpacity(probe.box(), 1);
  if (seen.empty()) return {};
  // Two probe pixels of slack make up for the coarse look, which is 4 units across at scale 0.5.
  // The result never grows past the ink that was measured.
  return Matrix{.a = 1 / scale.x, .d = 1 / scale.y}
      .map(inflated(moved(seen, {cut.pixels.x, cut.pixels.y}), 2, 2))
      .intersected(ink);
}

Rect boundsOf(const Drawing& drawing) {
  constexpr double small = 200 * 200;  // Looking closer would cost more than it can save.
  Rect ink = unfilteredDocumentOf(drawing, {{1, 1}, {0, 0, 1, 1}}).inkBox(1, 1);
  if (ink.width * ink.height > small && isSeenThroughWindow(drawing.content)) {
    ink = visiblePartOf(drawing, ink);
  }
  if (ink.empty()) return {};
  // `reach` is a fixed distance and `spill` a share of the ink's size: 5 and 0.1 on ink 200 wide
  // inflate it by 25 across.
  const auto [reach, spill] = drawing.bleed;
  return inflated(ink, reach + spill * ink.width, reach + spill * ink.height);
}

struct Patch {
  Bitmap bitmap;
  Point corner;  ///< In the cut.
};

std::optional<Patch> patchOf(const Drawing& piece, const Cut& cut) {
  // A piece that does not touch the cut is skipped without being rendered.
  const Rect extent = inflated(pixelsOf(boundsOf(piece), cut.scale), 1, 1);
  if (!extent.overlaps(cut.pixels)) return std::nullopt;

  // A blur sees nothing beyond the canvas's edge, so a cut through one needs a margin.
  constexpr double widestMargin = 160;
  const auto margin = [&](double scale) {
    return std::min(std::ceil(piece.bleed.reach * scale), widestMargin);
  };
  // Cropping to the piece's extent keeps the canvas small for a small piece, however large the
  // cut.
  const Rect canvas =
      inflated(cut.pixels, margin(cut.scale.x), margin(cut.scale.y)).intersected(extent);
  // The corner is negative where the canvas begins in the margin, left of or above the cut.
  return Patch{render(documentOf(piece, {cut.scale, canvas}), canvas),
               {canvas.x - cut.pixels.x, canvas.y - cut.pixels.y}};
}

Print printOf(const Bitmap& bitmap, const Cut& cut) {
  constexpr double opaque = 255;
  const Rect painted = bitmap.boxOfOpacity(bitmap.box(), 1);
  if (painted.empty()) return {};
  // The threshold comes to 168 of 255. Both boxes are shifted from the bitmap into the cut's grid,
  // as `Print` requires.
  const Rect solid = bitmap.boxOfOpacity(painted, static_cast<unsigned>(solidOpacity * opaque));
  const Point corner{cut.pixels.x, cut.pixels.y};
  return {moved(painted, corner), moved(solid, corner), bitmap.webp(painted)};
}

std::string writeLine(const Rect& rect) {
  return writeNumbers({rect.x, rect.y, rect.width, rect.height}) + '\n';
}

// Moves `entry` past the line it read, so that repeated calls read successive lines. An entry cut
// off within a line throws.
Rect takeLine(std::string_view& entry) {
  const auto end = entry.find('\n');
  const auto numbers = parseNumbers(entry.substr(0, end));
  if (end == std::string_view::npos || !numbers || numbers->size() != 4) {
    throw BakeError("the bake's cache is damaged; delete it");
  }
  entry.remove_prefix(end + 1);
  return {(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
}

}  // namespace

Rect pixelsOf(const Rect& rect, Point scale) {
  if (rect.empty()) return {};
  // Keeps rounding errors from adding a pixel: an edge at 300.004 ends at 300, not 301.
  constexpr double noise = 0.01;
  return Rect::between(
      {std::floor(rect.x * scale.x + noise), std::floor(rect.y * scale.y + noise)},
      {std::ceil(rect.right() * scale.x - noise), std::ceil(rect.bottom() * scale.y - noise)});
}

std::string Cut::key() const {
  return writeNumbers({scale.x, scale.y, pixels.x, pixels.y, pixels.width, pixels.height});
}

std::string Renderer::recall(const Drawing& drawing, const std::string& question,
                             const std::function<std::string()>& answer) const {
  // The name is a digest of all that is listed here, so a change in any of it leads to a new entry
  // and leaves the old one unread.
  const auto path =
      cache_ / digestOf(std::string{cacheEdition} + LIBRSVG_VERSION + question + drawing.markup);
  // An empty file counts as a miss. Even a print with nothing painted is stored as two lines, so
  // no real answer is empty.
  if (auto entry = readFile(path); entry && !entry->empty()) return std::move(*entry);
  try {
    std::string entry = answer();
    writeFile(path, entry);
    return entry;
  } catch (const std::runtime_error& error) {
    // Throws again with the drawing's place in its source. Failing to write the entry ends here
    // too.
    drawing.content.origin.fail(std::string{"cannot bake the picture that starts here: "} +
                                error.what());
  }
}

Bitmap Renderer::paint(const Drawing& drawing, const Cut& cut) const {
  constexpr std::size_t batch = 48;  // Bounds the memory of patches that wait their turn.
  Bitmap bitmap{static_cast<int>(cut.pixels.width), static_cast<int>(cut.pixels.height)};
  std::vector<Element> pieces = piecesOf(drawing.content);
  ++painting_;
  for (std::size_t first = 0; first < pieces.size(); first += batch) {
    std::vector<std::optional<Patch>> patches(std::min(batch, pieces.size() - first));
    // The share is worked out anew for each batch, so it grows as other pictures finish. 16
    // threads among 4 pictures give 4 each; a share of 0 is raised to one by `inParallel`.
    inParallel(patches.size(), threads_ / painting_, [&](std::size_t index) {
      patches[index] = patchOf({std::move(pieces[first + index]), definitions_}, cut);
    });
    // Painted only once the whole batch is done, and by index, because later pieces lie on top of
    // earlier ones.
    for (const auto& patch : patches) {
      if (patch) bitmap.paint(patch->bitmap, patch->corner);
    }
  }
  --painting_;
  return bitmap;
}

Rect Renderer::measure(const Drawing& drawing) const {
  // "bounds" cannot clash with the key of a cut, which is made of numbers.
  const std::string entry = recall(drawing, "bounds", [&] { return writeLine(boundsOf(drawing)); });
  std::string_view rest = entry;
  return takeLine(rest);
}

Print Renderer::print(const Drawing& drawing, const Cut& cut) const {
  const std::string entry = recall(drawing, cut.key(), [&] {
    const Print print = printOf(paint(drawing, cut), cut);
    return writeLine(print.pixels) + writeLine(print.solid) + print.webp;
  });
  std::string_view rest = entry;
  // Braces evaluate from left to right, so the lines are taken in the order they were written and
  // the rest is the image. A call with parentheses would not promise that.
  return {takeLine(rest), takeLine(rest), std::string{rest}};
}

}  // namespace vestry::bake
