/*
 * Reads a node of a file into an `Element` and writes an `Element` as markup. Reading sorts the
 * attributes three ways: data-* for the bake, transform and opacity for the stance, and the rest
 * for the renderer. Children are left to the caller. Bad input is reported through the element's
 * origin, so that the message can tell where it stands.
 */
#include "bake/element.hpp"

#include <algorithm>
#include <array>

#include "bake/numbers.hpp"

namespace vestry::bake {
namespace {

constexpr std::string_view dataPrefix = "data-";
constexpr auto dataNames = std::to_array<std::string_view>(
    {"clip", "frames", "label", "length", "to", "opacity-to", "hit", "solid", "hidden", "mask",
     "box", "still", "sharpness", "camera", "zoom"});
constexpr auto onlyForClips =
    std::to_array<std::string_view>({"solid", "hidden", "mask", "box", "sharpness"});

// Removes what it returns, so that the attribute is not written a second time beside the stance or
// the spelled-out style.
std::optional<std::string> take(Attributes& attributes, const std::string& name) {
  auto entry = attributes.extract(name);
  return entry ? std::optional{std::move(entry.mapped())} : std::nullopt;
}

// A declaration replaces the attribute of the same name, as in CSS: fill="red" with style="fill:
// blue" leaves fill="blue". Names that start with a hyphen are dropped.
void spellOutStyle(Element& element) {
  const std::string style = take(element.attributes, "style").value_or("");
  for (const std::string_view declaration : split(style, ';')) {
    const auto colon = declaration.find(':');
    if (colon == std::string_view::npos) element.origin.fail("malformed style");
    const std::string name{trimmed(declaration.substr(0, colon))};
    if (name == "mix-blend-mode" || name == "isolation") {  // These exist only as styles.
      element.attributes["style"] += std::string{declaration} + ';';
    } else if (!name.starts_with('-')) {
      element.attributes[name] = trimmed(declaration.substr(colon + 1));
    }
  }
}

Transform transformOf(const std::string& text, const Origin& origin) {
  const auto transform = Transform::parse(text);
  if (!transform) origin.fail("malformed transform '" + text + "'");
  return *transform;
}

// Must come after the style is spelled out, since opacity and transform may be set there too.
void readStance(Element& element) {
  Stance& stance = element.stance;
  stance.transform =
      transformOf(take(element.attributes, "transform").value_or(""), element.origin);
  stance.opacity = std::clamp(element.number("opacity", 1), 0.0, 1.0);
  element.attributes.erase("opacity");
  if (!element.has("to") && !element.has("opacity-to")) return;

  // What has no end of its own keeps its start: with data-opacity-to alone, the transform stands
  // still.
  Stance end = stance;
  if (element.has("opacity-to")) {
    end.opacity = std::clamp(element.dataNumbers("opacity-to", 1).front(), 0.0, 1.0);
  }
  if (element.has("to")) {
    end.transform = transformOf(element.data.at("to"), element.origin);
    // An element without a transform starts from the resting form of its end, so that there are
    // functions to pair with those of data-to.
    if (stance.transform.empty()) stance.transform = end.transform.atRest();
    if (!end.transform.hasFunctionsOf(stance.transform)) {
      element.origin.fail("data-to must use the same functions as transform");
    }
  }
  // Both frames are still 1 here, and until they are set apart `stanceOn` returns the starting
  // stance.
  element.motion = Motion{end};
}

// An unknown name is an error and not ignored, so that a misspelt one cannot silently do nothing.
void checkData(const Element& element) {
  for (const auto& [name, value] : element.data) {
    if (std::find(dataNames.begin(), dataNames.end(), name) == dataNames.end()) {
      element.origin.fail("unknown attribute data-" + name);
    }
    if (!element.has("clip") &&
        std::find(onlyForClips.begin(), onlyForClips.end(), name) != onlyForClips.end()) {
      element.origin.fail("data-" + name + " needs data-clip on the same element");
    }
  }
}

std::string escaped(std::string_view text) {
  std::string safe;
  for (const char each : text) {
    if (each == '<' || each == '>' || each == '&' || each == '"') {
      // The character is promoted to an integer, so '&' becomes "&#38;".
      safe += "&#" + std::to_string(each) + ';';
    } else {
      safe += each;
    }
  }
  return safe;
}

}  // namespace

Element Element::read(const Origin& origin) {
  Element element{.tag = origin.node.name(), .origin = origin};
  for (const pugi::xml_attribute attribute : origin.node.attributes()) {
    const std::string_view name = attribute.name();
    // A colon marks a namespace, such as those in which drawing programs keep their notes. Ids are
    // left out as well, because a target that is used twice would bring the same id into the tree
    // twice.
    const bool isForEditors = name.find(':') != std::string_view::npos && name != "xml:space";
    if (name.starts_with(dataPrefix)) {
      element.data.emplace(name.substr(dataPrefix.size()), attribute.value());
    } else if (name == "xlink:href") {
      // Both spellings of the link end as one. If an element has both, `emplace` keeps the one
      // that comes first in the file.
      element.attributes.emplace("href", attribute.value());
    } else if (!isForEditors && name != "id" && name != "xmlns") {
      element.attributes.emplace(name, attribute.value());
    }
  }
  checkData(element);
  spellOutStyle(element);
  readStance(element);
  return element;
}

Element Element::emptied() const {
  return {.tag = tag, .origin = origin, .attributes = attributes, .stance = stance};
}

bool Element::holdsData() const {
  return std::any_of(children.begin(), children.end(),
                     [](const Element& child) { return !child.data.empty() || child.holdsData(); });
}

Stance Element::stanceOn(int frame) const {
  // Equal frames would make the division below one by zero.
  if (!motion || motion->firstFrame == motion->lastFrame) return stance;
  // On frame 6 of a motion from 1 to 11 the share is 0.5, so an opacity going from 1 to 0 stands
  // at 0.5. The share is not clamped: the frame has to lie within the motion.
  const double share =
      static_cast<double>(frame - motion->firstFrame) / (motion->lastFrame - motion->firstFrame);
  return {stance.transform.towards(motion->end.transform, share),
          std::lerp(stance.opacity, motion->end.opacity, share)};
}

double Element::number(std::string_view name, double fallback) const {
  const auto found = attributes.find(name);
  if (found == attributes.end()) return fallback;
  const auto parsed = parseNumber(found->second);
  if (!parsed) origin.fail(found->first + " must be a number, not '" + found->second + "'");
  return *parsed;
}

// `at` throws if the attribute is missing, so callers ask `has` first or know that it is there.
std::vector<double> Element::dataNumbers(const std::string& name, std::size_t count) const {
  const auto numbers = parseNumbers(data.at(name));
  if (!numbers || numbers->size() != count) {
    origin.fail("data-" + name + " must be " +
                (count == 1 ? "a number" : std::to_string(count) + " numbers"));
  }
  return *numbers;
}

double Element::dataFactor(const std::string& name) const {
  const double factor = dataNumbers(name, 1).front();
  if (factor <= 0) origin.fail("data-" + name + " must be above 0");
  return factor;
}

Rect Element::dataRect(const std::string& name) const {
  const auto numbers = dataNumbers(name, 4);
  const Rect rect{numbers[0], numbers[1], numbers[2], numbers[3]};
  if (rect.empty()) origin.fail("data-" + name + " is empty");
  return rect;
}

// The attributes come from a sorted map and defaults are left out, so the order in the file makes
// no difference to the markup.
std::string writeOpenTag(std::string_view tag, const Attributes& attributes, const Stance& stance) {
  std::string markup = '<' + std::string{tag};
  for (const auto& [name, value] : attributes) markup += ' ' + name + "=\"" + escaped(value) + '"';
  if (!stance.transform.empty()) {
    markup += " transform=\"" + writeMatrix(stance.transform.matrix()) + '"';
  }
  if (stance.opacity < 1) markup += " opacity=\"" + writeNumbers({stance.opacity}) + '"';
  return markup + '>';
}

// Characters have no tag and are written bare. An element with data-hit is left out with all that
// is in it. The stance is the starting one; a motion does not show in the markup.
std::string writeElement(const Element& element) {
  if (element.tag.empty()) return escaped(element.characters);
  if (element.has("hit")) return {};
  std::string markup = writeOpenTag(element.tag, element.attributes, element.stance);
  for (const Element& child : element.children) markup += writeElement(child);
  return markup + "</" + element.tag + '>';
}

}  // namespace vestry::bake
