/*
 * Keeps premultiplied pixels in a Cairo surface and paints, measures and encodes them. Measuring
 * and WebP encoding read rows straight from the surface's memory, so drawing has to be flushed
 * before they run. WebP takes a chosen part and needs straight alpha, so its pixels are copied and
 * converted first; PNG output hands the whole surface to Cairo.
 */
#include "bake/bitmap.hpp"

#include <webp/encode.h>

#include <stdexcept>
#include <vector>

namespace vestry::bake {
namespace {

constexpr unsigned opaque = 0xFF;
constexpr unsigned channelBits = 8;
constexpr unsigned alphaShift = 3 * channelBits;

std::uint32_t straightened(std::uint32_t pixel) {
  const unsigned alpha = pixel >> alphaShift;
  // Both forms agree at these two extremes, and leaving early keeps a zero alpha out of the
  // division below.
  if (alpha == 0 || alpha == opaque) return pixel;
  std::uint32_t straight = alpha << alphaShift;
  for (unsigned shift = 0; shift < alphaShift; shift += channelBits) {
    const unsigned channel = (pixel >> shift) & opaque;
    // Half of alpha is added to round to the nearest value: channel 64 at alpha 128 gives 16384 /
    // 128 = 128. The cap keeps a channel larger than its alpha from spilling into the next one.
    straight |= std::min(opaque, (channel * opaque + alpha / 2) / alpha) << shift;
  }
  return straight;
}

WebPConfig webpSettings() {
  // Looks as 85 does on a phone, and a level downloads in two-thirds of the time.
  constexpr float quality = 75;
  WebPConfig config;
  WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, quality);
  // About 7 % smaller than method 2, for a sixth more of the bake's time.
  config.method = 4;
  // Slower colour conversion that keeps edges between strong colours crisp.
  config.use_sharp_yuv = 1;
  return config;
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy) {
  // Cairo reports failure through the surface's status and does not return null.
  if (const auto status = cairo_surface_status(surface())) {
    throw std::runtime_error(cairo_status_to_string(status));
  }
}

Rect Bitmap::box() const {
  return {0, 0, static_cast<double>(cairo_image_surface_get_width(surface())),
          static_cast<double>(cairo_image_surface_get_height(surface()))};
}

void Bitmap::paint(const Bitmap& other, Point corner) {
  cairo_t* context = cairo_create(surface());
  cairo_set_source_surface(context, other.surface(), corner.x, corner.y);
  cairo_paint(context);
  cairo_destroy(context);
  // Cairo may hold drawing back, and `row` reads the memory directly.
  cairo_surface_flush(surface());
}

std::span<const std::uint32_t> Bitmap::row(const Rect& part, int index) const {
  // The stride counts bytes and can exceed the width of a row, so the line is found in bytes and
  // the column added after the cast. Nothing checks `part` against the bitmap; it must lie inside.
  const unsigned char* start =
      cairo_image_surface_get_data(surface()) +
      (static_cast<std::ptrdiff_t>(part.y) + index) * cairo_image_surface_get_stride(surface());
  return {reinterpret_cast<const std::uint32_t*>(start) + static_cast<std::ptrdiff_t>(part.x),
          static_cast<std::size_t>(part.width)};
}

Rect Bitmap::boxOfOpacity(const Rect& part, unsigned least) const {
  const auto counts = [least](std::uint32_t pixel) { return pixel >> alphaShift >= least; };
  Rect found;
  for (int y = 0; y < part.height; ++y) {
    const auto pixels = row(part, y);
    const auto first = std::find_if(pixels.begin(), pixels.end(), counts);
    if (first == pixels.end()) continue;
    // The base of a reverse iterator is one past the pixel found: for pixels 3 to 7, `first` is at
    // 3 and `last` at 8, a width of 5.
    const auto last = std::find_if(pixels.rbegin(), pixels.rend(), counts).base();
    found = found.united({part.x + static_cast<double>(first - pixels.begin()), part.y + y,
                          static_cast<double>(last - first), 1});
  }
  return found;
}

std::string Bitmap::webp(const Rect& part) const {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(part.width * part.height));
  for (int y = 0; y < part.height; ++y) {
    for (const std::uint32_t pixel : row(part, y)) pixels.push_back(straightened(pixel));
  }

  std::string encoded;
  WebPPicture picture;
  WebPPictureInit(&picture);
  picture.use_argb = 1;
  picture.width = picture.argb_stride = static_cast<int>(part.width);
  picture.height = static_cast<int>(part.height);
  picture.argb = pixels.data();
  picture.custom_ptr = &encoded;
  picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* source) {
    static_cast<std::string*>(source->custom_ptr)->append(data, data + size);
    return 1;
  };
  const WebPConfig config = webpSettings();
  const bool done = WebPEncode(&config, &picture) != 0;
  // Releases what the encoder allocated for itself; the pixels still belong to the vector. It
  // comes before the throw so that a failure does not leak.
  WebPPictureFree(&picture);
  if (!done) throw std::runtime_error("cannot encode an image");
  return encoded;
}

std::string Bitmap::png() const {
  std::string encoded;
  const auto append = [](void* into, const unsigned char* data, unsigned size) {
    static_cast<std::string*>(into)->append(data, data + size);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(surface(), append, &encoded);
  return encoded;
}

}  // namespace vestry::bake
