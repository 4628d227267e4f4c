#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/sources.hpp"
#include "bake/transform.hpp"

namespace vestry::bake {

using Attributes = std::map<std::string, std::string, std::less<>>;
/// Frame numbers, ascending.
using Frames = std::vector<int>;

/// Where an element stands in its parent.
struct Stance {
  Transform transform;
  double opacity = 1;
};

/// The end of an element's in-betweens.
struct Motion {
  Stance end;
  int firstFrame = 1;
  int lastFrame = 1;
};

/// A node of the art, with every `<use>` expanded and every reference made independent of files.
struct Element {
  std::string tag;  ///< Empty for the characters inside a `<text>`.
  std::string characters;
  Origin origin;
  Attributes attributes;  ///< For the renderer, without `transform` and `opacity`.
  Attributes data;        ///< For the bake: the data-* attributes, without that prefix.
  Stance stance;
  std::optional<Motion> motion;
  std::optional<Frames> frames;  ///< Set by `resolveFrames` where the element names any.
  std::vector<Element> children;

  /// Takes the attributes of one element of a file, with its `style` spelled out.
  static Element read(const Origin& origin);

  /// The same with only the renderer's business, and nothing in it.
  Element emptied() const;

  bool isGroup() const { return tag == "g"; }
  bool has(std::string_view dataName) const { return data.contains(dataName); }
  /// Whether anything below it has data-* attributes.
  bool holdsData() const;
  Stance stanceOn(int frame) const;

  /// An attribute that must be a number if it is there.
  double number(std::string_view name, double fallback = 0) const;
  /// A data-* attribute that must be `count` numbers.
  std::vector<double> dataNumbers(const std::string& name, std::size_t count) const;
  /// A data-* attribute that must be a number above 0.
  double dataFactor(const std::string& name) const;
  /// A data-* attribute that must be "x y w h".
  Rect dataRect(const std::string& name) const;
};

std::string writeOpenTag(std::string_view tag, const Attributes& attributes,
                         const Stance& stance = {});
std::string writeElement(const Element& element);

}  // namespace vestry::bake
