/*
 * Makes the touchable areas of clips visible and checks their size. `paintMarks` walks the live
 * clip tree and draws over the picture, while `warnOfSmallAreas` needs no stage: it goes through
 * each route in the pack, frame by frame, and measures the areas as a camera would enlarge them.
 * Both rely on `areasOn` to pick the area layers that are on in a given frame.
 */
#include "sheets/marks.hpp"

#include "sheets/routes.hpp"

namespace vestry::sheets {
namespace {

using device::Matrix;
using device::Point;
using device::Rect;

constexpr device::Color areaColor{0xFF40FF};
constexpr device::Color boxColor{0x30F0FF};

void outline(const std::vector<Point>& corners, const Matrix& toStage, device::Color color,
             device::Painter& painter) {
  constexpr double width = 1.5;
  // Starting from the last corner draws the closing edge first. There must be at least one corner.
  Point from = corners.back();
  for (const Point to : corners) {
    painter.drawLine(toStage.map(from), toStage.map(to), width, color, {}, 1);
    from = to;
  }
}

void label(const std::string& name, const Rect& box, device::Color color,
           device::Painter& painter) {
  constexpr double size = 14;
  constexpr double room = 300;
  const Rect line{box.x + 2, box.y + 2, room, size};
  device::TextStyle style{size, {}, device::TextStyle::Align::Left, true};
  // The first pass lies one unit down and to the right as a shadow, so it has to be drawn before
  // the coloured text.
  painter.drawText(name, style, line, {.tx = 1, .ty = 1}, 1);
  style.color = color;
  painter.drawText(name, style, line, {}, 1);
}

// The pointers lead into the symbol's own layers and last no longer than they do.
std::vector<const stage::Area*> areasOn(const stage::Symbol& symbol, int frame) {
  std::vector<const stage::Area*> areas;
  for (const stage::Layer& layer : symbol.layers) {
    const auto* area = std::get_if<stage::Area>(&layer.content);
    if (area != nullptr && layer.isOn(frame)) areas.push_back(area);
  }
  return areas;
}

Rect boxAround(const std::vector<const stage::Area*>& areas) {
  // Starts from a real corner, since starting from zero would stretch the box to the origin. The
  // list must not be empty, which the caller checks.
  Point low = areas.front()->outline.front();
  Point high = low;
  for (const stage::Area* area : areas) {
    for (const Point corner : area->outline) {
      low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
      high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
  }
  return Rect::between(low, high);
}

/// How much a camera enlarges a clip, if it is in a camera's picture and in one of its spots.
double zoomOn(const Route& route, const Rect& onStage, const std::vector<Route>& routes) {
  double zoom = 1;
  for (const Route& holder : routes) {
    // The dot keeps a holder "door" from claiming "door2.knob". A holder without a name counts as
    // holding every route.
    if (!holder.name.empty() && !route.name.starts_with(holder.name + '.')) continue;
    for (const Rect& spot : spotsOf(*holder.symbol)) {
      const Rect seen = holder.toStage.map(spot);
      if (seen.contains(onStage.centre())) {
        // A spot half as wide as the stage gives a zoom of 2. The largest wins, and as the search
        // starts at 1, a wide spot never shrinks the clip.
        zoom = std::max(zoom, device::stageRect.width / seen.width);
      }
    }
  }
  return zoom;
}

}  // namespace

void paintMarks(const stage::Clip& root, device::Painter& painter) {
  for (const auto& clip : root.children()) {
    // Skips the clip's children too.
    if (!clip->visible()) continue;
    const Rect box = clip->bounds();
    const auto areas = areasOn(clip->symbol(), clip->frame());
    for (const stage::Area* area : areas)
      outline(area->outline, clip->toStage(), areaColor, painter);
    // A clip whose box is off the stage gets no box or label, but its children are still visited,
    // as they may lie elsewhere.
    if (box.overlaps(device::stageRect)) {
      if (areas.empty()) {
        outline({{box.x, box.y},
                 {box.right(), box.y},
                 {box.right(), box.bottom()},
                 {box.x, box.bottom()}},
                {}, boxColor, painter);
      }
      label(clip->name(), box, areas.empty() ? boxColor : areaColor, painter);
    }
    paintMarks(*clip, painter);
  }
}

void warnOfSmallAreas(const stage::Pack& pack, std::ostream& out) {
  constexpr long fingertip = 48;
  const std::vector<Route> routes = routesOf(pack);
  for (const Route& route : routes) {
    for (int frame = 1; frame <= route.symbol->frameCount; ++frame) {
      const auto areas = areasOn(*route.symbol, frame);
      if (areas.empty()) continue;
      const Rect box = route.toStage.map(boxAround(areas));
      const double zoom = zoomOn(route, box, routes);
      // Rounding comes before the comparison, so the printed size agrees with the test: 47.6
      // counts as 48 and passes. An area of 30 x 30 under a zoom of 2 passes as 60 x 60.
      const long width = std::lround(box.width * zoom);
      const long height = std::lround(box.height * zoom);
      if (width >= fingertip && height >= fingertip) continue;
      out << "warning: the area of " << route.name << " is only " << width << " x " << height
          << '\n';
      // The first frame that falls short is enough, which keeps it to one warning per route.
      break;
    }
  }
}

}  // namespace vestry::sheets
