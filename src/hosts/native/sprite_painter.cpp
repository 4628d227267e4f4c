#include "hosts/native/sprite_painter.hpp"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <utility>

#include "hosts/native/sprites.hpp"

namespace vestry::hosts::native {
namespace {

using device::Matrix;
using device::Point;
using device::Rect;

/// No sprite is made wider than this, however far a camera zooms in; any graphics card takes it.
constexpr double widestSprite = 4000;
/// A halo is soft, so a wide one is made from a smaller copy of its picture.
constexpr double widestReach = 24;

/// How often `size` must be halved to be no more than `limit`.
int halvingsFor(double size, double limit) {
  constexpr double most = 8;
  return static_cast<int>(std::clamp(std::ceil(std::log2(size / limit)), 0.0, most));
}

Point rounded(Point point) { return {std::round(point.x), std::round(point.y)}; }

/// Paints nothing, and lists the images of a frame.
struct ImageList final : device::Painter {
  void drawImage(const device::Image& image, const Matrix& toStage, double) override {
    images.emplace_back(image, toStage);
  }
  void drawGlow(const device::Image&, const Matrix&, const device::Glow&, double) override {}
  void drawText(std::string_view, const device::TextStyle&, const Rect&, const Matrix&,
                double) override {}
  void drawLine(Point, Point, double, device::Color, const Matrix&, double) override {}
  void pushWindow(const Rect&) override {}
  void popWindow() override {}

  std::vector<std::pair<device::Image, Matrix>> images;
};

}  // namespace

void SpritePainter::beginFrame(int width, int height) {
  stageToPixels_ = {.a = width / device::stageRect.width, .d = height / device::stageRect.height};
  windows_ = {Rect{0, 0, static_cast<double>(width), static_cast<double>(height)}};
  clipTo(windows_.back());
}

void SpritePainter::paint(stage::Stage& stage) {
  ImageList list;
  stage.paint(list);
  std::map<PictureKey, std::future<Sprite>> decoding;
  for (const auto& [image, toStage] : list.images) {
    const PictureKey key = keyOf(image, toStage);
    if (cache_.contains(key) || decoding.contains(key)) continue;
    decoding[key] = std::async(std::launch::async, pictureSprite, image, key.halvings);
  }
  for (auto& entry : decoding)
    cache_.get(entry.first, [&] { return uploaded(entry.second.get()); });
  stage.paint(*this);
}

void SpritePainter::drawImage(const device::Image& image, const Matrix& toStage, double alpha) {
  const PictureKey key = keyOf(image, toStage);
  const Uploaded& picture =
      cache_.get(key, [&] { return uploaded(pictureSprite(image, key.halvings)); });
  picture.texture->draw(stageToPixels_ * toStage * picture.placement, alpha);
}

void SpritePainter::drawGlow(const device::Image& image, const Matrix& toStage,
                             const device::Glow& glow, double alpha) {
  const double fullReach = glow.blur / toStage.magnification();
  const int halvings = halvingsFor(fullReach, widestReach);
  const auto reach =
      static_cast<int>(std::lround(std::clamp(std::ldexp(fullReach, -halvings), 1.0, widestReach)));
  const HaloKey key{{image.id, halvings}, reach, glow.color.rgb, glow.strength};
  const Uploaded& halo = cache_.get(key, [&] {
    return uploaded(haloSprite(pictureSprite(image, halvings), reach, glow.color, glow.strength));
  });
  halo.texture->draw(stageToPixels_ * toStage * halo.placement, alpha);
}

void SpritePainter::drawText(std::string_view text, const device::TextStyle& style, const Rect& box,
                             const Matrix& toStage, double alpha) {
  if (text.empty() || box.empty() || style.size <= 0) return;
  Matrix toPixels = stageToPixels_ * toStage * Matrix{.tx = box.x, .ty = box.centre().y};
  // On the display's own grid the glyphs are copied, not filtered.
  toPixels.tx = std::round(toPixels.tx);
  toPixels.ty = std::round(toPixels.ty);
  const double finest = widestSprite / box.width;
  const Point scale{std::min(std::hypot(toPixels.a, toPixels.b), finest),
                    std::min(std::hypot(toPixels.c, toPixels.d), finest)};
  const TextKey key{text,        style.size, style.color.rgb, style.align, style.bold,
                    style.serif, box.width,  scale.x,         scale.y};
  const Uploaded& line =
      cache_.get(key, [&] { return uploaded(typesetter_.set(text, style, box.width, scale)); });
  line.texture->draw(toPixels * line.placement, alpha);
}

void SpritePainter::drawLine(Point from, Point to, double width, device::Color color,
                             const Matrix& toStage, double alpha) {
  if (width <= 0) return;
  const double length = (to - from).length();
  const Point along = length > 0 ? (to - from) * (1 / length) : Point{1, 0};
  const Matrix toPixels =
      stageToPixels_ * toStage * Matrix{along.x, along.y, -along.y, along.x, from.x, from.y};
  const double scale = std::min(toPixels.magnification(), widestSprite / (length + width));
  // Not kept: a line follows the finger, and is seldom the same twice.
  const Uploaded line = uploaded(lineSprite(length, width, color, scale));
  line.texture->draw(toPixels * line.placement, alpha);
}

void SpritePainter::pushWindow(const Rect& window) {
  // Rounding each edge by itself leaves no seam between windows that touch.
  const Rect pixels =
      Rect::between(rounded(stageToPixels_.map(Point{window.x, window.y})),
                    rounded(stageToPixels_.map(Point{window.right(), window.bottom()})));
  windows_.push_back(pixels.intersected(windows_.back()));
  clipTo(windows_.back());
}

void SpritePainter::popWindow() {
  windows_.pop_back();
  clipTo(windows_.back());
}

SpritePainter::SpritePainter() {
  // Decoded pictures come and go by the megabyte. Left to itself, the allocator soon serves blocks
  // that large from its heap, where freed ones stay with the process: over a long sitting it then
  // holds more than twice what it uses. Mapped from the system each time, they are handed back.
  constexpr int mappedFrom = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, mappedFrom);
}

SpritePainter::PictureKey SpritePainter::keyOf(const device::Image& image,
                                               const Matrix& toStage) const {
  // A linear filter skips pixels, and so shimmers, from two of them to one of the display's.
  constexpr double densest = 1.9;
  return {image.id, halvingsFor(1 / (stageToPixels_ * toStage).magnification(), densest)};
}

SpritePainter::Uploaded SpritePainter::uploaded(Sprite sprite) {
  const std::size_t size = sprite.bitmap.pixels().size_bytes();
  return {upload(std::move(sprite.bitmap)), sprite.placement, size};
}

}  // namespace vestry::hosts::native
