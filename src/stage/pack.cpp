/*
 * Turns the bytes of a pack into checked symbols and images, or throws `ArtError`. `read` cuts the
 * magic, the index length and the JSON index off the front, then takes the images from what
 * remains, in index order. The symbols come after the images, because their picture numbers are
 * checked against the image count, and `checkNesting` comes last, because it needs all symbols.
 * The readers use `at` and conversions freely, since `parse` turns the JSON library's exceptions
 * into `ArtError`.
 */
#include "stage/pack.hpp"

#include <array>
#include <climits>
#include <nlohmann/json.hpp>
#include <utility>

#include "stage/pack_format.hpp"

namespace vestry::stage {
namespace {

using nlohmann::json;
using ByteSpan = std::span<const std::byte>;

void require(bool condition, const char* complaint) {
  if (!condition) throw ArtError(std::string{"damaged pack: "} + complaint);
}

// Moves `rest` past the bytes it returns, so the order of the calls is the order of the pack's
// parts. The result is a view, not a copy.
ByteSpan take(ByteSpan& rest, std::size_t count) {
  require(count <= rest.size(), "it is cut short");
  const ByteSpan taken = rest.first(count);
  rest = rest.subspan(count);
  return taken;
}

std::string_view textOf(ByteSpan bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::uint32_t lowByteFirst(ByteSpan bytes) {
  std::uint32_t number = 0;
  // Walks from the last byte to the first, so the first ends up lowest: the bytes 1, 2 give 2,
  // then 2 * 256 + 1 = 513.
  for (auto each = bytes.rbegin(); each != bytes.rend(); ++each) {
    number = number << CHAR_BIT | std::to_integer<std::uint32_t>(*each);
  }
  return number;
}

const json& listAt(const json& object, const char* key) {
  const json& list = object.at(key);
  // Checked here because the JSON library also lets a loop run over an object or a single value.
  require(list.is_array(), "a list is none");
  return list;
}

template <class Whole>
Whole wholeIn(const json& value, Whole least, Whole most, const char* complaint) {
  // Refuses negative numbers and anything written as a fraction, even 3.0.
  require(value.is_number_unsigned(), complaint);
  const auto number = value.get<std::uint64_t>();
  // Compares by value whatever the signs of the types, and before the cast, so that the cast
  // cannot change the number.
  require(std::cmp_greater_equal(number, least) && std::cmp_less_equal(number, most), complaint);
  return static_cast<Whole>(number);
}

template <std::size_t count>
std::array<double, count> numbersOf(const json& list) {
  require(list.size() == count, "a list of numbers has the wrong length");
  return list.get<std::array<double, count>>();
}

Point pointOf(const json& list) {
  const auto [x, y] = numbersOf<2>(list);
  return {x, y};
}

Rect rectOf(const json& list) {
  const auto [x, y, width, height] = numbersOf<4>(list);
  require(width >= 0 && height >= 0, "a box has a negative size");
  return {x, y, width, height};
}

Matrix matrixOf(const json& list) {
  const auto [a, b, c, d, tx, ty] = numbersOf<6>(list);
  return {a, b, c, d, tx, ty};
}

double alphaOf(const json& object) {
  const double alpha = object.at("alpha");
  require(alpha >= 0 && alpha <= 1, "an alpha is out of range");
  return alpha;
}

/// Painters size their buffers by the index, so the image's own header must agree with it.
bool hasStatedSize(const device::Image& image) {
  constexpr std::size_t headerSize = 30;
  constexpr std::size_t kindAt = 8;
  // Must come before `first`, which has no defined result on a span that is too short.
  if (image.webp.size() < headerSize) return false;
  const ByteSpan header = image.webp.first(headerSize);
  const auto states = [&](std::size_t bytesPerSide, std::uint32_t bias) {
    // Both sides stand at the end of the header, width before height. The bias is what the format
    // subtracts: with a bias of 1, a width of 640 is stored as 639.
    const ByteSpan sides = header.last(2 * bytesPerSide);
    return std::cmp_equal(lowByteFirst(sides.first(bytesPerSide)) + bias, image.width) &&
           std::cmp_equal(lowByteFirst(sides.last(bytesPerSide)) + bias, image.height);
  };
  // An image of any other kind has no size that can be compared here, and is refused.
  const std::string_view kind = textOf(header.subspan(kindAt));
  return (kind.starts_with("WEBPVP8 ") && states(2, 0)) ||
         (kind.starts_with("WEBPVP8X") && states(3, 1));
}

device::Image takeImage(const json& entry, ByteSpan& blobs) {
  const auto side = [&](const char* key) {
    return wholeIn(entry.at(key), 1, format::longestImageSide, "an image's size is out of range");
  };
  // The upper limit is what is left of the pack, so an index that claims more fails here.
  const auto size = wholeIn<std::size_t>(entry.at("size"), 1, blobs.size(), "it is cut short");
  // The braces evaluate from left to right, so the sides are checked before `take` moves `blobs`
  // on to the next image.
  const device::Image image{entry.at("id"), side("width"), side("height"), take(blobs, size)};
  require(image.id == format::idOf(image.webp), "an image does not match its checksum");
  require(hasStatedSize(image), "an image is not of its stated size");
  return image;
}

TextField fieldOf(const json& entry) {
  using Align = device::TextStyle::Align;
  // The alignment is checked as a number before the cast. `Right` serves as the highest value, so
  // one added after it would be refused until this limit moves.
  const device::TextStyle style{
      .size = entry.at("size"),
      .color = {wholeIn<std::uint32_t>(entry.at("color"), 0, device::white.rgb, "a bad colour")},
      .align = static_cast<Align>(
          wholeIn(entry.at("align"), 0, static_cast<int>(Align::Right), "a bad alignment")),
      .bold = entry.at("bold"),
      .serif = entry.at("serif")};
  require(style.size > 0, "a text has no size");
  return {rectOf(entry.at("box")), style, entry.at("text")};
}

/// Reads the symbol at `index`, which may refer to any image and to the symbols after it.
struct SymbolReader {
  // The symbol's own place in the pack, which is also the number of symbols read before it.
  std::size_t index;
  std::size_t symbolCount;
  std::size_t imageCount;

  std::size_t imageOf(const json& entry) const {
    // Without this, `imageCount - 1` would wrap round to a huge limit when there are no images.
    require(imageCount > 0, "a picture has no image");
    return wholeIn<std::size_t>(entry.at("image"), 0, imageCount - 1, "a picture has no image");
  }

  Picture pictureOf(const json& entry) const {
    Picture picture{imageOf(entry), matrixOf(entry.at("placement")), alphaOf(entry),
                    rectOf(entry.at("ink"))};
    for (const json& detail : listAt(entry, "details")) {
      picture.details.push_back(
          {imageOf(detail), matrixOf(detail.at("placement")), rectOf(detail.at("window"))});
    }
    return picture;
  }

  static Area areaOf(const json& entry) {
    Area area;
    for (const json& corner : listAt(entry, "outline")) area.outline.push_back(pointOf(corner));
    require(area.outline.size() >= 3, "an area has too few corners");
    return area;
  }

  Placement placementOf(const json& entry) const {
    const Point position = pointOf(entry.at("position"));
    const Point scale = pointOf(entry.at("scale"));
    // With 5 symbols, symbol 2 may place 3 or 4, and symbol 4 may place none. This rules out
    // cycles, and `checkNesting` relies on it.
    return {entry.at("name"),
            wholeIn(entry.at("symbol"), index + 1, symbolCount - 1, "a clip has no later symbol"),
            {position.x, position.y, scale.x, scale.y, entry.at("rotation"), entry.at("shear"),
             alphaOf(entry)},
            entry.at("hidden")};
  }

  Layer layerOf(const json& entry, int frameCount) const {
    Layer layer;
    for (const json& frame : listAt(entry, "frames")) {
      // Frames must rise strictly: after 3 the next is at least 4, so neither duplicates nor
      // disorder get through.
      const int least = layer.frames.empty() ? 1 : layer.frames.back() + 1;
      layer.frames.push_back(wholeIn(frame, least, frameCount, "a layer is on a bad frame"));
    }
    // The keys present decide the kind. An entry with neither key is read as a placement and fails
    // there if it lacks those keys.
    if (entry.contains("image")) {
      layer.content = pictureOf(entry);
    } else if (entry.contains("outline")) {
      layer.content = areaOf(entry);
    } else {
      layer.content = placementOf(entry);
    }
    return layer;
  }

  Symbol read(const json& entry) const {
    Symbol symbol{.frameCount = wholeIn(entry.at("frameCount"), 1, format::mostFrames,
                                        "a frame count is out of range"),
                  .solid = entry.at("solid")};
    for (const auto& label : entry.at("labels").items()) {
      symbol.labels[label.key()] =
          wholeIn(label.value(), 1, symbol.frameCount, "a label is on a bad frame");
    }
    for (const json& layer : listAt(entry, "layers")) {
      symbol.layers.push_back(layerOf(layer, symbol.frameCount));
    }
    if (entry.contains("mask")) symbol.mask = rectOf(entry.at("mask"));
    if (entry.contains("field")) symbol.field = fieldOf(entry.at("field"));
    return symbol;
  }
};

/// A few symbols that place each other twice over would be enough to exhaust stack or memory.
void checkNesting(const std::vector<Symbol>& symbols) {
  constexpr std::size_t deepest = 64;
  constexpr std::size_t mostClips = 100'000;
  std::vector<std::size_t> depths(symbols.size(), 1);
  std::vector<std::size_t> clips(symbols.size(), 1);
  // Goes from the last symbol to the first, so the totals of a placed symbol are complete before a
  // holder adds them.
  for (std::size_t index = symbols.size(); index-- > 0;) {
    for (const Layer& layer : symbols[index].layers) {
      const auto* child = std::get_if<Placement>(&layer.content);
      if (child == nullptr) continue;
      // A symbol counts itself and all it places, whatever the frame. If the last of three is
      // placed twice by the second, and that twice by the root, the clips are 1, 3 and 7 and the
      // root's depth is 3.
      depths[index] = std::max(depths[index], depths[child->symbol] + 1);
      clips[index] += clips[child->symbol];
      // Checked after each addition and not at the end, so that the sums stay small and cannot
      // overflow.
      require(depths[index] <= deepest && clips[index] <= mostClips, "its clips nest without end");
    }
  }
}

Pack read(ByteSpan rest) {
  require(textOf(take(rest, format::magic.size())) == format::magic, "it is not a pack");
  const std::uint32_t indexLength = lowByteFirst(take(rest, format::lengthBytes));
  const json index = json::parse(textOf(take(rest, indexLength)));

  Pack pack;
  for (const json& image : listAt(index, "images")) pack.images.push_back(takeImage(image, rest));
  // The images must use up the pack to its last byte.
  require(rest.empty(), "something follows its last image");

  const json& symbols = listAt(index, "symbols");
  require(!symbols.empty(), "it has no root");
  for (const json& symbol : symbols) {
    pack.symbols.push_back(
        SymbolReader{pack.symbols.size(), symbols.size(), pack.images.size()}.read(symbol));
  }
  checkNesting(pack.symbols);
  return pack;
}

}  // namespace

std::shared_ptr<const Pack> Pack::parse(std::shared_ptr<const device::Bytes> bytes) {
  require(bytes != nullptr, "it is missing");
  try {
    Pack pack = read(*bytes);
    // The images are views into these bytes, so the pack shares their ownership and keeps them
    // alive as long as itself.
    pack.bytes = std::move(bytes);
    return std::make_shared<const Pack>(std::move(pack));
  } catch (const json::exception& error) {
    throw ArtError(std::string{"damaged pack: "} + error.what());
  }
}

}  // namespace vestry::stage
