#pragma once

#include <map>
#include <set>
#include <string>

#include "bake/element.hpp"
#include "bake/filters.hpp"

namespace vestry::bake {

/// The gradients, filters, masks and the like of all files. Each is named by its content, so ids of
/// different files cannot clash and a picture's markup changes only when its look does.
class Definitions {
 public:
  /// Returns the id under which others can refer to it.
  std::string add(Element definition);
  /// A `<defs>` with all that `markup` refers to, directly or not.
  std::string neededBy(std::string_view markup) const;

  /// Of an element and all in it, in the units of its parent.
  Bleed bleedOf(const Element& element) const;

 private:
  struct Definition {
    std::string markup;
    Bleed bleed;
  };

  Bleed bleedOf(const Attributes& attributes) const;
  void collect(std::string_view markup, std::set<std::string>& ids) const;

  std::map<std::string, Definition, std::less<>> byId_;
};

}  // namespace vestry::bake
