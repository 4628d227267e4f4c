#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vestry::bake {

/// Art that cannot be baked. The message names file, line and element.
class BakeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SourceFile {
  std::filesystem::path path;
  std::string text;
  pugi::xml_document document;
  std::map<std::string, pugi::xml_node, std::less<>> ids;
};

/// An element as it stands in its file. Valid as long as the `Sources` that gave it.
struct Origin {
  const SourceFile* file = nullptr;
  pugi::xml_node node;

  std::string describe() const;
  [[noreturn]] void fail(const std::string& complaint) const;
};

/// The SVG files of one pack, each read once.
class Sources {
 public:
  Origin rootOf(const std::filesystem::path& path);
  /// What "#id", "file.svg#id" or "file.svg" names, as seen from `from`.
  Origin resolve(std::string_view reference, const Origin& from);
  std::vector<std::filesystem::path> paths() const;

 private:
  std::map<std::filesystem::path, SourceFile> files_;
};

}  // namespace vestry::bake
