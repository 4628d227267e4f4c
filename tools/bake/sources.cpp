/*
 * Loads SVG files on demand, indexes their ids and resolves references between them.
 * `Sources::rootOf` loads a file the first time it is asked for, and `resolve` goes through it
 * before looking up an id. Complaints go through `Origin::fail`, which adds the file, line and
 * element and always throws.
 */
#include "bake/sources.hpp"

#include <algorithm>
#include <set>

#include "bake/files.hpp"

namespace vestry::bake {
namespace {

std::string placeOf(const SourceFile& file, std::ptrdiff_t offset) {
  const auto before = std::string_view{file.text}.substr(0, static_cast<std::size_t>(offset));
  return file.path.string() + ':' +
         std::to_string(1 + std::count(before.begin(), before.end(), '\n'));
}

void index(SourceFile& file, pugi::xml_node node) {
  const Origin origin{&file, node};
  std::set<std::string_view> names;
  for (const pugi::xml_attribute attribute : node.attributes()) {
    // Parsing alone does not reject a repeated attribute, so it is caught here.
    if (!names.insert(attribute.name()).second) {
      origin.fail(std::string{"malformed SVG: two attributes "} + attribute.name());
    }
  }
  // Only the first element with an id enters the index, and a second one stops the load, so a
  // reference has one target at most.
  if (const auto id = node.attribute("id"); id && !file.ids.emplace(id.value(), node).second) {
    origin.fail("this id is already taken in the file");
  }
  for (const pugi::xml_node child : node.children()) index(file, child);
}

void load(SourceFile& file) {
  auto text = readFile(file.path);
  if (!text) throw BakeError(file.path.string() + ": cannot be read");
  file.text = std::move(*text);
  // `load_buffer` parses a copy, so `file.text` stays as read and offsets can still be turned into
  // lines. Text made only of whitespace is kept.
  const auto parsed = file.document.load_buffer(file.text.data(), file.text.size(),
                                                pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) {
    throw BakeError(placeOf(file, parsed.offset) + ": malformed SVG: " + parsed.description());
  }
  const pugi::xml_node root = file.document.document_element();
  if (std::string_view{root.name()} != "svg" || root.next_sibling()) {
    Origin{&file, root}.fail("malformed SVG: a file is one <svg> element");
  }
  index(file, root);
}

}  // namespace

std::string Origin::describe() const {
  std::string element = node.name();
  for (const std::string name : {"id", "data-clip", "data-label", "href"}) {
    if (const auto attribute = node.attribute(name.c_str())) {
      element += ' ' + name + "=\"" + attribute.value() + '"';
    }
  }
  return placeOf(*file, node.offset_debug()) + ": <" + element + '>';
}

void Origin::fail(const std::string& complaint) const {
  throw BakeError(describe() + ": " + complaint);
}

Origin Sources::rootOf(const std::filesystem::path& path) {
  // Normalising makes `a/../b.svg` and `b.svg` one entry, loaded once.
  const auto [entry, isNew] = files_.try_emplace(path.lexically_normal());
  SourceFile& file = entry->second;
  if (isNew) {
    file.path = entry->first;
    load(file);
  }
  return {&file, file.document.document_element()};
}

Origin Sources::resolve(std::string_view reference, const Origin& from) {
  // Never returns, since `fail` throws, so the code after each call can rely on its check.
  const auto dangle = [&](const std::string& why) {
    from.fail("dangling reference '" + std::string{reference} + "': " + why);
  };
  if (reference.empty()) dangle("it names nothing");

  const auto hash = reference.find('#');
  // From `dir/room.svg`, `art.svg#door` leads to `dir/art.svg` and the id `door`, while `#door`
  // stays in the same file. Without a hash the whole reference is the path, and the result is the
  // root.
  const auto path =
      hash == 0 ? from.file->path : from.file->path.parent_path() / reference.substr(0, hash);
  // A file already loaded is not looked for on disk again.
  if (!files_.contains(path.lexically_normal()) && !std::filesystem::is_regular_file(path)) {
    dangle("no such file");
  }
  const Origin root = rootOf(path);
  if (hash == std::string_view::npos) return root;

  const auto found = root.file->ids.find(reference.substr(hash + 1));
  if (found == root.file->ids.end()) dangle("no such id");
  return {root.file, found->second};
}

std::vector<std::filesystem::path> Sources::paths() const {
  std::vector<std::filesystem::path> all;
  for (const auto& [path, file] : files_) all.push_back(path);
  return all;
}

}  // namespace vestry::bake
