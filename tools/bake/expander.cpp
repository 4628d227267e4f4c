/*
 * Walks the elements depth first and puts a copy of its target into each `<use>`. An element is
 * read first, then filled, and then its remaining references are replaced by the names under which
 * `Definitions` keeps their targets. The nodes being expanded form a stack across files and
 * references, by which circles are found. Definitions and flags are remembered for the life of the
 * expander, so a target shared by several files is added once.
 */
#include "bake/expander.hpp"

#include <algorithm>
#include <utility>

#include "bake/flags.hpp"
#include "bake/numbers.hpp"
#include "bake/still.hpp"

namespace vestry::bake {
namespace {

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

/// Not drawn where it stands.
bool isPassedOver(std::string_view tag) {
  // A colon in the tag means an element of another namespace, such as an editor's.
  return tag.find(':') != std::string_view::npos ||
         isOneOf(tag, {"defs", "symbol", "title", "desc", "metadata", "linearGradient",
                       "radialGradient", "pattern", "filter", "clipPath", "mask", "marker"});
}

bool isDrawable(std::string_view tag) {
  // Lets every filter primitive through; `checkFilter` later turns down those that the renderer
  // cannot take.
  return tag.starts_with("fe") ||
         isOneOf(tag, {"g", "use", "svg", "path", "rect", "circle", "ellipse", "line", "polyline",
                       "polygon", "text", "tspan", "image", "stop"});
}

// Names such as "marker-end" go by their beginning. What falls through to the end is paint, such
// as fill and stroke, which takes gradients and patterns, or an href, which takes anything.
bool canReferTo(std::string_view attribute, std::string_view tag) {
  if (attribute == "filter" || attribute == "mask") return tag == attribute;
  if (attribute == "clip-path") return tag == "clipPath";
  if (attribute.starts_with("marker")) return tag == "marker";
  return attribute == "href" || isOneOf(tag, {"linearGradient", "radialGradient", "pattern"});
}

// Position and size mean nothing on a group, so whoever needs them has to read them before this.
void makeGroup(Element& element) {
  element.tag = "g";
  for (const char* name : {"x", "y", "width", "height", "viewBox", "version", "href"}) {
    element.attributes.erase(name);
  }
}

/// A `<clipPath>` may hold no groups, which is what its `<use>`s have become.
void dissolveGroups(std::vector<Element> elements, const Matrix& outer,
                    std::vector<Element>& into) {
  for (Element& element : elements) {
    // Each leaf takes over the transforms of the groups around it: a shift by 5 around a scale of
    // 2 brings x = 3 to 11.
    const Matrix matrix = outer * element.stance.transform.matrix();
    if (element.isGroup()) {
      dissolveGroups(std::move(element.children), matrix, into);
    } else {
      element.stance.transform = Transform::of(matrix);
      into.push_back(std::move(element));
    }
  }
}

}  // namespace

Element Expander::expandFile(const std::filesystem::path& path) {
  return expand(sources_.rootOf(path));
}

Element Expander::expand(const Origin& origin) {
  // Stays on the stack until the children and references are done, as either may lead back here.
  open_.push_back(origin.node);
  Element element = Element::read(origin);
  if (element.tag == "use") {
    expandUse(element);
  } else {
    expandChildren(element);
  }
  // A `<use>` has lost its href by now, so it is not mistaken for a reference to a definition.
  resolveReferences(element);
  if (const auto still = element.data.extract("still")) freeze(element, still.mapped());

  // The root of a file and a symbol without a viewBox need no viewport and become groups. The new
  // tag keeps such a symbol from matching the last test, which turns the others into an `<svg>`.
  if (origin.node == origin.file->document.document_element()) makeGroup(element);
  if (element.tag == "symbol" && !element.attributes.contains("viewBox")) makeGroup(element);
  if (element.tag == "symbol") element.tag = "svg";
  open_.pop_back();
  return element;
}

void Expander::expandChildren(Element& element) {
  for (const pugi::xml_node node : element.origin.node.children()) {
    const Origin origin{element.origin.file, node};
    if (node.type() != pugi::node_element) {
      // Characters count only within text; elsewhere they are the blanks between tags.
      if (isOneOf(element.tag, {"text", "tspan"})) {
        element.children.push_back({.characters = node.value(), .origin = origin});
      }
    } else if (isDrawable(node.name())) {
      Element child = expand(origin);
      // Looked at after expanding, because the style may be what sets it.
      const auto display = child.attributes.extract("display");
      if (!display || display.mapped() != "none") element.children.push_back(std::move(child));
    } else if (!isPassedOver(node.name())) {
      origin.fail("the bake cannot draw this element");
    }
  }
}

void Expander::expandUse(Element& use) {
  Element target = expandTarget(sources_.resolve(use.attributes["href"], use.origin), use.origin);
  // The tag is tested after expansion, when a `<symbol>` has already become an `<svg>` or a group.
  if (!isDrawable(target.tag)) use.origin.fail("a <" + target.tag + "> cannot be drawn by <use>");
  for (const char* side : {"width", "height"}) {
    if (target.tag == "svg" && use.attributes.contains(side)) {
      target.attributes[side] = use.attributes[side];
    }
  }
  if (const Point offset{use.number("x"), use.number("y")}; offset != Point{}) {
    // Appended behind the element's own functions, as SVG has it: with scale(2), an x of 10 moves
    // the target by 20. The end of a motion needs the same offset, or the element would drift by
    // it on the way.
    use.stance.transform.appendTranslation(offset);
    if (use.motion) use.motion->end.transform.appendTranslation(offset);
  }
  makeGroup(use);
  use.children.push_back(std::move(target));
}

Element Expander::expandTarget(const Origin& target, const Origin& from) {
  if (std::find(open_.begin(), open_.end(), target.node) != open_.end()) {
    from.fail("circular reference");
  }
  return expand(target);
}

void Expander::resolveReferences(Element& element) {
  constexpr std::string_view opening = "url(";
  for (auto& [name, value] : element.attributes) {
    if (name == "href") {
      if (element.tag == "image") {
        resolveImage(element);
      } else {
        value = '#' + define(value, name, element.origin);
      }
    } else if (name == "filter" && value != "none" && !trimmed(value).starts_with(opening)) {
      element.origin.fail("filter must be the url() of a <filter>");
    }
    // One value may hold several references. The search goes on from the replaced text, and quotes
    // are removed along with the old target.
    for (auto at = value.find(opening); at != std::string::npos; at = value.find(opening, at)) {
      at += opening.size();
      const auto length = value.find(')', at) - at;
      std::string reference = value.substr(at, length);
      std::erase_if(reference, [](char each) { return each == '\'' || each == '"'; });
      value.replace(at, length, '#' + define(trimmed(reference), name, element.origin));
    }
  }
}

void Expander::resolveImage(Element& image) {
  constexpr std::string_view scheme = "flags:";
  std::string& href = image.attributes.at("href");
  if (!href.starts_with(scheme)) image.origin.fail("an <image> can only show a flag: 'flags:gb'");
  // An empty entry stands for a flag that has not been rendered yet.
  std::string& picture = flags_[href];
  if (picture.empty()) picture = flagAsDataUri(href.substr(scheme.size()), image.origin);
  href = picture;
}

std::string Expander::define(std::string_view reference, std::string_view attribute,
                             const Origin& from) {
  const Origin target = sources_.resolve(reference, from);
  // Comes before the lookup, since a target known from one attribute may be wrong for another.
  if (!canReferTo(attribute, target.node.name())) {
    from.fail(std::string{attribute} + " cannot refer to a <" + target.node.name() + '>');
  }
  if (const auto known = definedAs_.find(target.node); known != definedAs_.end()) {
    return known->second;
  }

  // Expanding comes first and defines whatever the target itself refers to, so those definitions
  // are added before this one.
  Element definition = expandTarget(target, from);
  // Treated as if it had data-still="1".
  freeze(definition, "1");
  if (definition.tag == "filter") checkFilter(definition);
  if (definition.tag == "clipPath") {
    // The children are taken out first, so that the same vector can receive the leaves.
    dissolveGroups(std::exchange(definition.children, {}), {}, definition.children);
  }
  return definedAs_[target.node] = definitions_.add(std::move(definition));
}

}  // namespace vestry::bake
