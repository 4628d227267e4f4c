/*
 * Bakes small SVG drawings that a test writes and reads the resulting pack back, so that its
 * structure and its decoded pixels can be checked. bakeRoot writes root.svg and bakes it, packOf
 * also parses the result into the fixture's `pack`, and pixel looks its images up there. So pixel
 * needs an earlier packOf, and another packOf replaces what it reads.
 */
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>
#include <webp/decode.h>

#include "bake/bake.hpp"
#include "bake/files.hpp"
#include "stage/pack.hpp"

namespace vestry::bake {

// Copies the bytes into a buffer that the pack can share, since packOf passes text from a
// temporary that is gone by its next statement.
inline std::shared_ptr<const stage::Pack> parsePack(std::string_view file) {
  const auto bytes = std::as_bytes(std::span{file});
  return stage::Pack::parse(std::make_shared<const device::Bytes>(bytes.begin(), bytes.end()));
}

/// A folder of art with a cache of its own.
class Studio : public testing::Test {
 protected:
  ~Studio() override { std::filesystem::remove_all(folder); }

  /// `content` starts on line 2.
  void draw(const std::string& name, const std::string& content) const {
    writeFile(folder / name, "<svg xmlns='http://www.w3.org/2000/svg'>\n" + content + "</svg>");
  }

  Baked bakeRoot(const std::string& content) const {
    draw("root.svg", content);
    return bake(folder / "root.svg", {folder / "cache", 2});
  }

  const stage::Pack& packOf(const std::string& content) {
    pack = parsePack(bakeRoot(content).pack);
    return *pack;
  }

  /// 0xRRGGBBAA at a point of the clip; transparent outside the image.
  std::uint32_t pixel(std::size_t image, const device::Matrix& placement, device::Point at) const {
    const device::Image& source = pack->images.at(image);
    // Goes back from the clip to the image's own pixels: with a placement that doubles, (10, 6)
    // becomes (5, 3), which in an image 8 wide is index 3 * 8 + 5 = 29.
    const device::Point place = placement.inverse().value().map(at);
    if (!device::Rect{0, 0, 1.0 * source.width, 1.0 * source.height}.contains(place)) return 0;
    const std::unique_ptr<std::uint8_t, decltype(&WebPFree)> decoded{
        WebPDecodeRGBA(reinterpret_cast<const std::uint8_t*>(source.webp.data()),
                       source.webp.size(), nullptr, nullptr),
        WebPFree};
    const auto index =
        static_cast<std::ptrdiff_t>(place.y) * source.width + static_cast<std::ptrdiff_t>(place.x);
    std::uint32_t rgba = 0;
    for (const std::uint8_t channel : std::span{decoded.get() + 4 * index, 4}) {
      rgba = rgba << 8U | channel;
    }
    return rgba;
  }

  std::uint32_t pixel(const stage::Picture& picture, device::Point at) const {
    return pixel(picture.image, picture.placement, at);
  }

  // The process id keeps test programs that run side by side apart; tests within one process share
  // the name and rely on the destructor to empty it.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vestry-bake-" + std::to_string(getpid()));
  std::shared_ptr<const stage::Pack> pack;
};

template <class Content>
const Content& layerOf(const stage::Symbol& symbol, std::size_t index) {
  return std::get<Content>(symbol.layers.at(index).content);
}

MATCHER_P(LooksLike, rgba, "") {
  // The most that each channel may differ: 0x80 matches 0x8C but not 0x8D.
  constexpr int loss = 12;
  for (unsigned shift = 0; shift < 32; shift += 8) {
    const auto channel = [shift](std::uint32_t of) {
      return static_cast<int>(of >> shift & 0xFFU);
    };
    if (std::abs(channel(arg) - channel(static_cast<std::uint32_t>(rgba))) > loss) return false;
  }
  return true;
}

MATCHER_P(IsAbout, rect, "") {
  *result_listener << arg.x << ' ' << arg.y << ' ' << arg.width << ' ' << arg.height;
  // Compares edges rather than sizes, so a width may be off by 2 when both sides are off by 1.
  return std::abs(arg.x - rect.x) <= 1 && std::abs(arg.y - rect.y) <= 1 &&
         std::abs(arg.right() - rect.right()) <= 1 && std::abs(arg.bottom() - rect.bottom()) <= 1;
}

}  // namespace vestry::bake
