/*
 * Paints the stage through SDL's accelerated renderer. For each frame the screen has its painter
 * clear the target and walk the stage, then presents the result. Bitmaps become textures, which
 * draw themselves as pairs of triangles under the clip that the painter last set. The renderer has
 * to outlive those textures.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "hosts/desktop/screen.hpp"
#include "hosts/native/sprite_painter.hpp"

namespace vestry::hosts::desktop {
namespace {

using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

// The colours already contain their alpha, so the source counts in full. Half-transparent white
// over black gives 0.5 + 0 * 0.5 = 0.5; ordinary blending would multiply by alpha again and give
// 0.25.
SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class SdlPainter final : public native::SpritePainter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  void clear() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // A size of 0, as after a failed query, is raised to 1 so that the frame has an area.
    beginFrame(std::max(width, 1), std::max(height, 1));
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
  }

 private:
  class Quad final : public Texture {
   public:
    Quad(const SdlPainter& painter, const native::Bitmap& bitmap)
        : painter_(painter),
          width_(bitmap.width()),
          height_(bitmap.height()),
          texture_(SDL_CreateTexture(painter.renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STATIC, bitmap.width(), bitmap.height())) {
      if (!texture_) fail("cannot make a texture");
      // SDL copies the pixels here, so the bitmap may end once the constructor is done, as it does
      // in upload.
      SDL_UpdateTexture(texture_.get(), nullptr, bitmap.pixels().data(), bitmap.bytesPerRow());
      SDL_SetTextureBlendMode(texture_.get(), premultipliedBlend());
      SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    }

    void draw(const device::Matrix& toPixels, double alpha) const override {
      if (painter_.shut_) return;
      // Without the cap an alpha of 1.5 would come to 383 and wrap round to 127 in eight bits.
      const auto fade = static_cast<Uint8>(std::lround(std::min(alpha, 1.0) * SDL_ALPHA_OPAQUE));
      // One pair of fractions picks both the point in the image and the point in the texture. The
      // fade goes into the colour channels as well as alpha, because premultiplied colours must
      // dim along with it.
      const auto corner = [&](float u, float v) {
        const device::Point at = toPixels.map(device::Point{u * width_, v * height_});
        return SDL_Vertex{
            {static_cast<float>(at.x), static_cast<float>(at.y)}, {fade, fade, fade, fade}, {u, v}};
      };
      const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
      // Two triangles share the diagonal from corner 0 to corner 2.
      constexpr std::array triangles{0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(painter_.renderer_, texture_.get(), corners.data(), corners.size(),
                         triangles.data(), triangles.size());
    }

   private:
    const SdlPainter& painter_;
    double width_;
    double height_;
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
  };

  std::unique_ptr<Texture> upload(native::Bitmap bitmap) override {
    return std::make_unique<Quad>(*this, bitmap);
  }

  void clipTo(const device::Rect& pixels) override {
    shut_ = pixels.empty();
    const SDL_Rect clip{static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                        static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    SDL_RenderSetClipRect(renderer_, &clip);
  }

  SDL_Renderer* renderer_;
  bool shut_ = false;  ///< SDL takes an empty clip rectangle for none at all.
};

class AcceleratedScreen final : public Screen {
 public:
  explicit AcceleratedScreen(Renderer renderer) : renderer_(std::move(renderer)) {}

  void show(stage::Stage& stage) override {
    painter_.clear();
    painter_.paint(stage);
    SDL_RenderPresent(renderer_.get());
  }

  // Cached textures are worthless after a device reset and must not be drawn again.
  void reset() override { painter_.dropCache(); }

 private:
  // Must stay declared before the painter, whose initialiser reads it. Destruction runs the other
  // way, so textures that the painter still holds are freed while their renderer exists.
  Renderer renderer_;
  SdlPainter painter_{renderer_.get()};
};

}  // namespace

std::unique_ptr<Screen> acceleratedScreen(SDL_Window& window) {
  Renderer renderer(
      SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // Setting the draw mode doubles as a trial: a renderer that does not support this custom blend
  // refuses it here, and the null result sends the window to the software screen.
  if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), premultipliedBlend()) != 0) {
    return nullptr;
  }
  return std::make_unique<AcceleratedScreen>(std::move(renderer));
}

}  // namespace vestry::hosts::desktop
