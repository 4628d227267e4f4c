/*
 * Paints the stage in memory with Cairo, then converts the picture into the window's own pixel
 * format and shows it.
 */
#include <optional>

#include "hosts/desktop/screen.hpp"
#include "hosts/headless/cairo_painter.hpp"

namespace vestry::hosts::desktop {
namespace {

class SoftwareScreen final : public Screen {
 public:
  explicit SoftwareScreen(SDL_Window& window) : window_(window) {}

  void show(stage::Stage& stage) override {
    // Asked for anew on each frame, because SDL replaces the surface when the window changes size.
    // It belongs to the window and must not be freed here.
    SDL_Surface* surface = SDL_GetWindowSurface(&window_);
    if (surface == nullptr) fail("cannot draw in the window");
    if (!painter_ || painter_->bitmap().width() != surface->w ||
        painter_->bitmap().height() != surface->h) {
      // A painter's bitmap has a fixed size, so a resized window gets a new painter.
      painter_.emplace(surface->w, surface->h);
    }
    painter_->clear();
    painter_->paint(stage);

    const native::Bitmap& picture = painter_->bitmap();
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, picture.pixels().data(),
                      picture.bytesPerRow(), surface->format->format, surface->pixels,
                      surface->pitch);
    SDL_UpdateWindowSurface(&window_);
  }

 private:
  SDL_Window& window_;
  std::optional<headless::CairoPainter> painter_;
};

}  // namespace

std::unique_ptr<Screen> softwareScreen(SDL_Window& window) {
  return std::make_unique<SoftwareScreen>(window);
}

}  // namespace vestry::hosts::desktop
