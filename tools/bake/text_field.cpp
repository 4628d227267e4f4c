/*
 * Turns a text element into a stage text field: its box, a small set of style values and its plain
 * characters. The element's attributes are merged with the inherited ones first, and the helpers
 * then translate one value each. A bad colour or size is fatal, while other unknown values fall
 * back to left, regular or sans.
 */
#include "bake/text_field.hpp"

#include <charconv>

#include "bake/numbers.hpp"

namespace vestry::bake {
namespace {

using Align = device::TextStyle::Align;

device::Color colorOf(const std::string& fill, const Origin& origin) {
  if (fill == "white") return device::white;
  if (fill == "black" || fill.empty()) return {};

  constexpr std::size_t fullLength = 6;
  constexpr int hexadecimal = 16;
  std::string digits = fill.substr(1);
  if (digits.size() == fullLength / 2) {
    // Short colours double each digit: "fc6" becomes "ffcc66".
    digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  }
  device::Color color;
  const char* end = digits.data() + digits.size();
  if (!fill.starts_with('#') || digits.size() != fullLength ||
      std::from_chars(digits.data(), end, color.rgb, hexadecimal).ptr != end) {
    origin.fail("the fill of a text field must be a plain colour such as #fc6");
  }
  return color;
}

bool isBold(const std::string& weight) {
  constexpr double semiBold = 600;
  // A weight that is no number compares as less than 600, so "normal" is not bold.
  return weight.starts_with("bold") || parseNumber(weight) >= semiBold;
}

bool isSerif(const std::string& family) {
  // The capital matters: "sans-serif" passes neither test.
  return family.starts_with("serif") || family.find("Serif") != std::string::npos;
}

Align alignOf(const std::string& anchor) {
  if (anchor == "middle") return Align::Centre;
  return anchor == "end" ? Align::Right : Align::Left;
}

std::string charactersIn(const Element& element) {
  std::string all = element.characters;
  for (const Element& child : element.children) all += charactersIn(child);
  return all;
}

}  // namespace

stage::TextField textFieldOf(const Element& text, const Attributes& inherited) {
  if (text.tag != "text") text.origin.fail("data-box belongs on a <text>");
  Attributes style = text.attributes;
  // Insertion skips keys that are present, so the element's own attributes win over inherited
  // ones.
  style.insert(inherited.begin(), inherited.end());
  // A missing size becomes 0 and is refused below.
  const double size = parseNumber(style["font-size"]).value_or(0);
  if (size <= 0) text.origin.fail("a text field needs a font-size");
  return {text.dataRect("box"),
          {.size = size,
           .color = colorOf(style["fill"], text.origin),
           .align = alignOf(style["text-anchor"]),
           .bold = isBold(style["font-weight"]),
           .serif = isSerif(style["font-family"])},
          std::string{trimmed(charactersIn(text))}};
}

}  // namespace vestry::bake
