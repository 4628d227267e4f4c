/*
 * Breaks a drawing's tree into smaller trees to be painted in order. `piecesOf` first moves
 * opacity from shapes into their paint, which leaves fewer elements that need a bitmap of their
 * own. It then keeps the drawing whole if a `style` occurs anywhere in it, or else has `partsOf`
 * split it around the costly elements.
 */
#include "bake/pieces.hpp"

#include <algorithm>
#include <utility>

#include "bake/numbers.hpp"

namespace vestry::bake {
namespace {

bool needsOwnBitmap(const Element& element) {
  const Attributes& attributes = element.attributes;
  return element.stance.opacity < 1 || attributes.contains("filter") ||
         attributes.contains("mask") || attributes.contains("clip-path");
}

/// With what is under it, which must then be in the same piece.
bool blends(const Element& element) { return element.attributes.contains("style"); }

bool anywhereIn(const Element& element, bool (*holds)(const Element&)) {
  return holds(element) ||
         std::any_of(element.children.begin(), element.children.end(),
                     [holds](const Element& child) { return anywhereIn(child, holds); });
}

/// Where a shape has only a fill or only a stroke, that paint can take over its opacity.
void foldOpacity(Element& element, Attributes paints) {
  // `paints` is a copy for each element, so what it overrides reaches its children but not its
  // siblings.
  for (auto& [name, value] : paints) {
    const auto own = element.attributes.find(name);
    if (own != element.attributes.end()) value = own->second;
  }
  for (Element& child : element.children) foldOpacity(child, paints);

  const bool isShape = element.children.empty() && element.tag != "image" && !element.tag.empty();
  const bool filled = paints["fill"] != "none";
  // Equal means both paints or neither. With both, fading each alone would let the fill show
  // through the stroke.
  if (!isShape || element.stance.opacity >= 1 || element.attributes.contains("filter") ||
      filled == (paints["stroke"] != "none")) {
    return;
  }
  const std::string name = filled ? "fill-opacity" : "stroke-opacity";
  if (const auto opacity = parseNumber(paints[name])) {
    // Opacity 0.5 over a fill opacity of 0.8 becomes a fill opacity of 0.4. The stance goes back
    // to 1, or the fade would count twice.
    element.attributes[name] = writeNumbers({*opacity * std::exchange(element.stance.opacity, 1)});
  }
}

std::vector<Element> partsOf(const Element& element) {
  if (!element.isGroup() || needsOwnBitmap(element)) return {element};

  std::vector<Element> pieces;
  bool lastIsCheap = false;
  for (const Element& child : element.children) {
    const bool isCheap = !anywhereIn(child, needsOwnBitmap);
    for (Element& piece : isCheap ? std::vector{child} : partsOf(child)) {
      // Each piece gets an emptied copy of its group around it. Cheap neighbours share one: cheap
      // A and B, costly C, cheap D give the pieces AB, C and D.
      if (!isCheap || !lastIsCheap) pieces.push_back(element.emptied());
      pieces.back().children.push_back(std::move(piece));
    }
    lastIsCheap = isCheap;
  }
  return pieces;
}

}  // namespace

std::vector<Element> piecesOf(Element element) {
  foldOpacity(
      element,
      {{"fill", "black"}, {"stroke", "none"}, {"fill-opacity", "1"}, {"stroke-opacity", "1"}});
  return anywhereIn(element, blends) ? std::vector{element} : partsOf(element);
}

}  // namespace vestry::bake
