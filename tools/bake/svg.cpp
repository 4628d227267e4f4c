/*
 * Parses, measures and draws an SVG document through librsvg. The constructor loads the markup, a
 * style sheet may follow, and measuring and drawing then use whatever styles are in place.
 * Failures arrive as a GError and leave as a std::runtime_error.
 */
#include "bake/svg.hpp"

#include <stdexcept>

namespace vestry::bake {
namespace {

const guint8* bytesOf(std::string_view text) {
  return reinterpret_cast<const guint8*>(text.data());
}

// The exception copies the message, which is needed because the caller's g_autoptr frees the error
// while the stack unwinds.
void check(const GError* error) {
  if (error != nullptr) throw std::runtime_error(error->message);
}

RsvgRectangle viewport(int width, int height) {
  return {0, 0, static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace

// The handle starts out null, so a failed load leaves nothing to release.
Svg::Svg(std::string_view markup) : handle_(nullptr, g_object_unref) {
  g_autoptr(GError) error = nullptr;
  handle_.reset(rsvg_handle_new_from_data(bytesOf(markup), markup.size(), &error));
  check(error);
}

void Svg::addStyleSheet(std::string_view css) {
  g_autoptr(GError) error = nullptr;
  rsvg_handle_set_stylesheet(handle_.get(), bytesOf(css), css.size(), &error);
  check(error);
}

Rect Svg::inkBox(int width, int height) const {
  const RsvgRectangle all = viewport(width, height);
  RsvgRectangle ink{};
  RsvgRectangle shapes{};  // An <image> is in here only.
  g_autoptr(GError) error = nullptr;
  // A null id asks for the whole document.
  rsvg_handle_get_geometry_for_layer(handle_.get(), nullptr, &all, &ink, &shapes, &error);
  check(error);
  return Rect{ink.x, ink.y, ink.width, ink.height}.united(
      {shapes.x, shapes.y, shapes.width, shapes.height});
}

Bitmap Svg::render(int width, int height) const {
  Bitmap bitmap{width, height};
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context{cairo_create(bitmap.surface()),
                                                                   cairo_destroy};
  const RsvgRectangle all = viewport(width, height);
  g_autoptr(GError) error = nullptr;
  rsvg_handle_render_document(handle_.get(), context.get(), &all, &error);
  check(error);
  // Cairo may hold drawing back, so it is flushed before anyone reads the pixels.
  cairo_surface_flush(bitmap.surface());
  return bitmap;
}

}  // namespace vestry::bake
