/*
 * Serialises finished art into one pack: the magic, the length of a JSON index, the index itself,
 * then the WebP blobs back to back. `writePack` first drops symbols that repeat, then has the
 * `toJson` overloads describe each one that is left. Placements name symbols, and pictures name
 * images, by position in the index's arrays, so neither array may be reordered without
 * renumbering.
 */
#include "bake/pack_writer.hpp"

#include <climits>
#include <nlohmann/json.hpp>

#include "bake/numbers.hpp"
#include "stage/pack_format.hpp"

namespace vestry::bake {
namespace {

using nlohmann::json;

json listOf(std::initializer_list<double> numbers) {
  json list = json::array();
  for (const double number : numbers) list.push_back(tidy(number));
  return list;
}

json toJson(const Rect& rect) { return listOf({rect.x, rect.y, rect.width, rect.height}); }

json toJson(const Matrix& m) { return listOf({m.a, m.b, m.c, m.d, m.tx, m.ty}); }

json toJson(const stage::Picture& picture) {
  json details = json::array();
  for (const stage::Detail& detail : picture.details) {
    details.push_back({{"image", detail.image},
                       {"placement", toJson(detail.placement)},
                       {"window", toJson(detail.window)}});
  }
  return {{"image", picture.image},
          {"placement", toJson(picture.placement)},
          {"alpha", tidy(picture.alpha)},
          {"ink", toJson(picture.ink)},
          {"details", details}};
}

json toJson(const stage::Area& area) {
  json outline = json::array();
  for (const Point corner : area.outline) outline.push_back(listOf({corner.x, corner.y}));
  return {{"outline", outline}};
}

json toJson(const stage::Placement& placement) {
  const stage::Pose& pose = placement.pose;
  return {{"name", placement.name},
          {"symbol", placement.symbol},
          {"position", listOf({pose.x, pose.y})},
          {"scale", listOf({pose.scaleX, pose.scaleY})},
          {"rotation", tidy(pose.rotation)},
          {"shear", tidy(pose.shear)},
          {"alpha", tidy(pose.alpha)},
          {"hidden", placement.hidden}};
}

json toJson(const stage::TextField& field) {
  return {{"box", toJson(field.box)},   {"text", field.text},
          {"size", field.style.size},   {"color", field.style.color.rgb},
          {"align", field.style.align}, {"bold", field.style.bold},
          {"serif", field.style.serif}};
}

json toJson(const stage::Symbol& symbol) {
  json layers = json::array();
  for (const stage::Layer& layer : symbol.layers) {
    // The kind of content is not written. It shows only in the keys, such as `outline` for an area
    // or `symbol` for a placement.
    layers.push_back(
        std::visit([](const auto& content) { return toJson(content); }, layer.content));
    layers.back()["frames"] = layer.frames;
  }
  json written{{"frameCount", symbol.frameCount},
               {"labels", symbol.labels},
               {"solid", symbol.solid},
               {"layers", layers}};
  // An absent mask or field leaves its key out altogether, rather than writing null.
  if (symbol.mask) written["mask"] = toJson(*symbol.mask);
  if (symbol.field) written["field"] = toJson(*symbol.field);
  return written;
}

void renumberChildren(stage::Symbol& symbol, const auto& renumber) {
  for (stage::Layer& layer : symbol.layers) {
    if (auto* child = std::get_if<stage::Placement>(&layer.content)) {
      child->symbol = renumber(child->symbol);
    }
  }
}

/// Works from the leaves up, since two symbols are alike only if their children are.
std::vector<stage::Symbol> withoutTwins(std::vector<stage::Symbol> symbols) {
  std::vector<stage::Symbol> kept;
  std::vector<std::size_t> keptAs(symbols.size());
  std::map<std::string, std::size_t> byContent;
  // Counting down needs each child to have a higher index than its parent, or `keptAs` would be
  // read before it is set.
  for (std::size_t index = symbols.size(); index-- > 0;) {
    stage::Symbol& symbol = symbols[index];
    // Must come before the symbol is written as text, so that parents of twins compare equal too.
    // Say 0 places 1 and 3, 1 places 2, and 2 and 3 are twins: 3 is kept as 0, 2 maps to 0, 1 is
    // kept as 1 and 0 as 2.
    renumberChildren(symbol, [&](std::size_t child) { return keptAs[child]; });
    const auto [entry, isNew] = byContent.try_emplace(toJson(symbol).dump(), kept.size());
    if (isNew) kept.push_back(std::move(symbol));
    keptAs[index] = entry->second;
  }
  // Puts parents before children again. Each number must then be mirrored: with three kept, child
  // 0 becomes 2.
  std::reverse(kept.begin(), kept.end());
  for (stage::Symbol& symbol : kept) {
    renumberChildren(symbol, [&](std::size_t child) { return kept.size() - 1 - child; });
  }
  return kept;
}

}  // namespace

std::string writePack(const Art& art) {
  json index{{"symbols", json::array()}, {"images", json::array()}};
  for (const stage::Symbol& symbol : withoutTwins(art.symbols)) {
    index["symbols"].push_back(toJson(symbol));
  }
  std::string blobs;
  for (const EncodedImage& image : art.images) {
    // No offset is stored: a blob starts where the sizes before it add up to, so blobs must follow
    // the order of this list.
    index["images"].push_back({{"id", stage::format::idOf(std::as_bytes(std::span{image.webp}))},
                               {"width", image.width},
                               {"height", image.height},
                               {"size", image.webp.size()}});
    blobs += image.webp;
  }

  const std::string text = index.dump();
  std::string pack{stage::format::magic};
  for (std::size_t byte = 0; byte < stage::format::lengthBytes; ++byte) {
    // Lowest byte first, so a length of 1000 starts with the bytes 232 and 3.
    pack += static_cast<char>(text.size() >> (byte * CHAR_BIT));
  }
  return pack + text + blobs;
}

}  // namespace vestry::bake
