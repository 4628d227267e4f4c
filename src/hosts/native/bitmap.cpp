/*
 * Wraps a cairo image surface whose memory is also written and read directly, by the WebP decoder
 * and through `pixels`. Cairo has to be told on both sides: a flush before direct access, a dirty
 * mark after direct writing.
 */
#include "hosts/native/bitmap.hpp"

#include <webp/decode.h>

#include <bit>
#include <stdexcept>

namespace vestry::hosts::native {

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
  // Cairo reports failure through the surface's status, not by a null pointer.
  if (const auto status = cairo_surface_status(surface()); status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(cairo_status_to_string(status));
  }
}

Bitmap Bitmap::decode(const device::Image& image) {
  Bitmap bitmap(image.width, image.height);
  const auto pixels = bitmap.pixels();

  WebPDecoderConfig config;
  WebPInitDecoderConfig(&config);
  // Both modes premultiply alpha. In memory 0xAARRGGBB lies as B, G, R, A on a little-endian
  // machine and as A, R, G, B on a big-endian one.
  config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(pixels.data()), bitmap.bytesPerRow(),
                          pixels.size_bytes()};
  const auto* encoded = reinterpret_cast<const std::uint8_t*>(image.webp.data());
  if (WebPDecode(encoded, image.webp.size(), &config) != VP8_STATUS_OK) {
    throw std::runtime_error("a picture is damaged");
  }
  cairo_surface_mark_dirty(bitmap.surface());
  return bitmap;
}

std::span<Bitmap::Pixel> Bitmap::pixels() const {
  cairo_surface_flush(surface());
  return {reinterpret_cast<Pixel*>(cairo_image_surface_get_data(surface())),
          static_cast<std::size_t>(width()) * static_cast<std::size_t>(height())};
}

Bitmap Bitmap::halved() const {
  // Rounds up, so a width of 5 becomes 3 and is scaled by 0.6, and a single pixel stays one.
  Bitmap half((width() + 1) / 2, (height() + 1) / 2);
  const Canvas onto = half.canvas();
  cairo_scale(onto.get(), static_cast<double>(half.width()) / width(),
              static_cast<double>(half.height()) / height());
  cairo_set_source_surface(onto.get(), surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(onto.get()), CAIRO_FILTER_BILINEAR);
  // Repeats the edge pixels, so that the border does not blend with transparency.
  cairo_pattern_set_extend(cairo_get_source(onto.get()), CAIRO_EXTEND_PAD);
  cairo_set_operator(onto.get(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(onto.get());
  return half;
}

void setColor(cairo_t* canvas, device::Color color) {
  const auto channel = [color](int shift) { return ((color.rgb >> shift) & 0xFFU) / 255.0; };
  cairo_set_source_rgb(canvas, channel(16), channel(8), channel(0));
}

}  // namespace vestry::hosts::native
