#include "bake/pieces.hpp"

#include <algorithm>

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

std::vector<Element> split(const Element& element) {
  if (!element.isGroup() || needsOwnBitmap(element)) return {element};

  std::vector<Element> pieces;
  bool lastIsCheap = false;
  for (const Element& child : element.children) {
    const bool isCheap = !anywhereIn(child, needsOwnBitmap);
    for (Element& piece : isCheap ? std::vector{child} : split(child)) {
      if (!isCheap || !lastIsCheap) pieces.push_back(element.emptied());
      pieces.back().children.push_back(std::move(piece));
    }
    lastIsCheap = isCheap;
  }
  return pieces;
}

}  // namespace

std::vector<Element> piecesOf(const Element& element) {
  return anywhereIn(element, blends) ? std::vector{element} : split(element);
}

}  // namespace vestry::bake
