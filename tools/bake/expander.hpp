#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/definitions.hpp"
#include "bake/element.hpp"
#include "bake/sources.hpp"

namespace vestry::bake {

/// Turns a file and all that it refers to into one tree, so that the renderer never loads a file.
class Expander {
 public:
  Expander(Sources& sources, Definitions& definitions)
      : sources_(sources), definitions_(definitions) {}

  Element expandFile(const std::filesystem::path& path);

 private:
  Element expand(const Origin& origin);
  void expandChildren(Element& element);
  void expandUse(Element& use);
  /// Follows a reference; `from` is to blame if that leads in a circle.
  Element expandTarget(const Origin& target, const Origin& from);
  void resolveReferences(Element& element);
  void resolveImage(Element& image);
  std::string define(std::string_view reference, std::string_view attribute, const Origin& from);

  Sources& sources_;
  Definitions& definitions_;
  std::vector<pugi::xml_node> open_;  ///< The elements being expanded.
  std::map<pugi::xml_node, std::string> definedAs_;
  std::map<std::string, std::string> flags_;
};

}  // namespace vestry::bake
