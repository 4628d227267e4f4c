#include "bake/plan.hpp"

#include <map>

#include "bake/numbers.hpp"
#include "stage/pack_format.hpp"

namespace vestry::bake {
namespace {

using device::stageRect;

constexpr double pixelsPerUnit = 1.5;
constexpr double longestSide = stage::format::longestImageSide;
constexpr double pixelsOfStage = stageRect.width * stageRect.height * pixelsPerUnit * pixelsPerUnit;

Matrix toStage(const Sketch& sketch) { return sketch.clipToStage * sketch.toClip; }

Point exactScale(const Sketch& sketch) {
  const Matrix matrix = toStage(sketch);
  const double factor = pixelsPerUnit * sketch.sharpness;
  return {tidy(std::hypot(matrix.a, matrix.b) * factor),
          tidy(std::hypot(matrix.c, matrix.d) * factor)};
}

/// Up to the next of a few scales, so that nearly equal sizes share an image.
Point roundedUp(Point scale) {
  const auto round = [](double exact) {
    constexpr double stepsPerDoubling = 4;
    constexpr double leeway = 0.05;
    const double step = std::ceil(std::log2(exact / pixelsPerUnit) * stepsPerDoubling - leeway);
    return tidy(pixelsPerUnit * std::exp2(step / stepsPerDoubling));
  };
  return {round(scale.x), round(scale.y)};
}

double pixelCount(const Rect& rect, Point scale) {
  return rect.width * scale.x * rect.height * scale.y;
}

Rect inDrawing(const Rect& onStage, const Sketch& sketch) {
  return toStage(sketch).inverse().value_or(Matrix{}).map(onStage);
}

/// The part of a drawing that can ever be seen, as far as the art tells.
Rect regionOf(const Sketch& sketch, const Draft& draft, Rect bounds) {
  if (const auto& mask = draft.symbols[sketch.symbol].mask) {
    bounds = bounds.intersected(sketch.toClip.inverse().value_or(Matrix{}).map(*mask));
  }
  if (sketch.symbol == 0 && !sketch.camera) return bounds.intersected(inDrawing(stageRect, sketch));

  // The game may bring any part of a clip into view, so only a vast one is cut down.
  if (pixelCount(bounds, exactScale(sketch)) <= longestSide * longestSide) return bounds;
  const Rect nearStage =
      bounds.intersected(inDrawing(inflated(stageRect, stageRect.width, stageRect.height), sketch));
  if (nearStage.empty()) {
    draft.drawings[sketch.drawing].content.origin.fail(
        "this picture is vast and far from the stage");
  }
  return nearStage;
}

std::vector<Cut> tilesOf(const Rect& region, Point scale) {
  // Neighbours overlap, or smoothing would open a seam between them.
  constexpr int overlap = 2;
  constexpr int pitch = stage::format::longestImageSide - overlap;
  const Rect all = pixelsOf(region, scale);
  std::vector<Cut> tiles;
  for (int y = 0; y < all.height; y += pitch) {
    for (int x = 0; x < all.width; x += pitch) {
      tiles.push_back({scale, all.intersected({all.x + x, all.y + y, longestSide, longestSide})});
    }
  }
  return tiles;
}

std::vector<Plan::CloseUp> closeUpsOf(const Sketch& sketch, const Rect& bounds,
                                      const std::vector<Spot>& spots) {
  std::vector<Plan::CloseUp> closeUps;
  for (const Spot& spot : spots) {
    const Rect window = sketch.clipToStage.inverse().value_or(Matrix{}).map(spot.window);
    const Rect region = bounds.intersected(inDrawing(sketch.clipToStage.map(window), sketch));
    Point scale = exactScale(sketch) * (spot.zoom / sketch.sharpness);
    if (spot.zoom <= sketch.sharpness || region.empty()) continue;
    constexpr double room = longestSide - 2;  // Rounding may add a pixel at each end.
    scale = {tidy(std::min(scale.x, room / region.width)),
             tidy(std::min(scale.y, room / region.height))};
    const Rect pixels = pixelsOf(region, scale);
    if (!pixels.empty()) closeUps.push_back({{scale, pixels}, window});
  }
  return closeUps;
}

}  // namespace

std::vector<Plan> plansFor(const Draft& draft, const std::vector<Rect>& bounds) {
  // Within one clip, a drawing of modest size is rendered once, as large as it ever gets.
  std::map<std::pair<std::size_t, std::size_t>, Point> largest;
  for (const Sketch& sketch : draft.sketches) {
    Point& most = largest[{sketch.symbol, sketch.drawing}];
    const Point scale = exactScale(sketch);
    most = {std::max(most.x, scale.x), std::max(most.y, scale.y)};
  }

  std::vector<Plan> plans;
  for (const Sketch& sketch : draft.sketches) {
    Plan& plan = plans.emplace_back();
    const Rect& whole = bounds[sketch.drawing];
    Point scale = exactScale(sketch);
    if (whole.empty() || scale.x <= 0 || scale.y <= 0) continue;

    const Rect region = regionOf(sketch, draft, whole);
    const Point shared = sketch.symbol == 0 ? scale : largest.at({sketch.symbol, sketch.drawing});
    if (pixelCount(whole, shared) < pixelsOfStage) scale = shared;
    const bool isCut = region.width + 1 < whole.width || region.height + 1 < whole.height;
    if (!isCut && pixelCount(whole, scale) < pixelsOfStage / 4) scale = roundedUp(scale);
    plan.tiles = tilesOf(region, scale);
    if (sketch.camera) plan.closeUps = closeUpsOf(sketch, whole, draft.cameras[*sketch.camera]);
  }
  return plans;
}

}  // namespace vestry::bake
