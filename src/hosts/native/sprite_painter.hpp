#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "device/painter.hpp"
#include "hosts/native/bitmap.hpp"
#include "hosts/native/lru_cache.hpp"
#include "hosts/native/typesetter.hpp"
#include "stage/stage.hpp"

namespace vestry::hosts::native {

/// Turns all that the stage draws into bitmaps at the display's own scale, and keeps the recent
/// ones. A backend has only to put a bitmap on its surface, so all backends show the same.
class SpritePainter : public device::Painter {
 public:
  static constexpr std::size_t cacheBudget = 128'000'000;

  SpritePainter();

  /// Like `stage.paint(*this)`, but first decodes all new pictures side by side.
  void paint(stage::Stage& stage);

  void drawImage(const device::Image& image, const device::Matrix& toStage, double alpha) final;
  void drawGlow(const device::Image& image, const device::Matrix& toStage, const device::Glow& glow,
                double alpha) final;
  void drawText(std::string_view text, const device::TextStyle& style, const device::Rect& box,
                const device::Matrix& toStage, double alpha) final;
  void drawLine(device::Point from, device::Point to, double width, device::Color color,
                const device::Matrix& toStage, double alpha) final;
  void pushWindow(const device::Rect& window) final;
  void popWindow() final;

  std::size_t cachedBytes() const { return cache_.bytes(); }
  void dropCache() { cache_.clear(); }

 protected:
  /// A bitmap in the form in which the backend draws it.
  class Texture {
   public:
    virtual ~Texture() = default;
    /// Filtered linearly, with the outermost pixels continued to the edge.
    virtual void draw(const device::Matrix& toPixels, double alpha) const = 0;
  };

  /// Starts a frame that stretches the stage over so many pixels.
  void beginFrame(int width, int height);

  virtual std::unique_ptr<Texture> upload(Bitmap bitmap) = 0;
  /// Confines drawing to a rectangle of whole pixels, which may be empty.
  virtual void clipTo(const device::Rect& pixels) = 0;

 private:
  struct Uploaded {
    std::unique_ptr<Texture> texture;
    device::Matrix placement;
    std::size_t size;

    std::size_t bytes() const { return size; }
  };

  struct PictureKey {
    std::uint64_t image;
    int halvings;

    friend bool operator<(PictureKey a, PictureKey b) {
      return std::tie(a.image, a.halvings) < std::tie(b.image, b.halvings);
    }
  };

  /// Picture, reach, colour and strength.
  using HaloKey = std::tuple<PictureKey, int, std::uint32_t, double>;
  /// Text, style, box width and scale.
  using TextKey = std::tuple<std::string, double, std::uint32_t, device::TextStyle::Align, bool,
                             bool, double, double, double>;

  PictureKey keyOf(const device::Image& image, const device::Matrix& toStage) const;
  Uploaded uploaded(Sprite sprite);

  Typesetter typesetter_;
  LruCache<std::variant<PictureKey, HaloKey, TextKey>, Uploaded> cache_{cacheBudget};
  device::Matrix stageToPixels_;
  std::vector<device::Rect> windows_;  ///< In pixels; the first is the whole surface.
};

}  // namespace vestry::hosts::native
