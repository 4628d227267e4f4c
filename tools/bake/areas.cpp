/*
 * Turns hit shapes into polygons in the clip's coordinates. Groups are walked recursively and
 * yield the areas of all their shapes, while a single shape is outlined in its own units and then
 * mapped corner by corner. The matrix passed in must already include the element's own transform,
 * because only those of children are multiplied in here.
 */
#include "bake/areas.hpp"

#include <numbers>

#include "bake/numbers.hpp"

namespace vestry::bake {
namespace {

// The corners lie on the curve, so the polygon is slightly smaller: at radius 10 the middle of a
// side is about 9.91 from the centre.
std::vector<Point> ellipse(Point centre, double radiusX, double radiusY) {
  constexpr int corners = 24;
  if (radiusX <= 0 || radiusY <= 0) return {};
  std::vector<Point> outline;
  for (int corner = 0; corner < corners; ++corner) {
    const double angle = 2 * std::numbers::pi * corner / corners;
    outline.push_back(centre + Point{radiusX * std::cos(angle), radiusY * std::sin(angle)});
  }
  return outline;
}

std::vector<Point> polygon(const Element& shape) {
  const auto points = shape.attributes.find("points");
  const auto numbers =
      points != shape.attributes.end() ? parseNumbers(points->second) : std::nullopt;
  // A missing attribute ends here too, as does an odd count such as "0,0 10,0 5".
  if (!numbers || numbers->size() % 2 != 0) shape.origin.fail("malformed points");
  std::vector<Point> outline;
  for (std::size_t at = 0; at < numbers->size(); at += 2) {
    outline.push_back({(*numbers)[at], (*numbers)[at + 1]});
  }
  return outline;
}

std::vector<Point> outlineOf(const Element& shape) {
  const Point centre{shape.number("cx"), shape.number("cy")};
  if (shape.tag == "circle") return ellipse(centre, shape.number("r"), shape.number("r"));
  if (shape.tag == "ellipse") return ellipse(centre, shape.number("rx"), shape.number("ry"));
  if (shape.tag == "polygon") return polygon(shape);
  if (shape.tag != "rect") shape.origin.fail("data-hit takes a rect, circle, ellipse or polygon");

  const Rect box{shape.number("x"), shape.number("y"), shape.number("width"),
                 shape.number("height")};
  if (box.empty()) return {};
  return {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
}

}  // namespace

std::vector<stage::Area> areasOf(const Element& element, const Matrix& toClip) {
  std::vector<stage::Area> areas;
  if (element.isGroup()) {
    for (const Element& child : element.children) {
      // The child's transform stands on the right because it applies to the points first.
      const auto inside = areasOf(child, toClip * child.stance.transform.matrix());
      areas.insert(areas.end(), inside.begin(), inside.end());
    }
    return areas;
  }
  std::vector<Point> outline = outlineOf(element);
  // Catches circles without a radius, empty rects and polygons of one or two points.
  if (outline.size() < 3) element.origin.fail("this data-hit shape has no area");
  for (Point& corner : outline) corner = toClip.map(corner);
  return {{outline}};
}

}  // namespace vestry::bake
