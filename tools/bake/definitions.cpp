/*
 * Stores shared definitions under ids derived from their content, so equal ones become a single
 * entry. Markup is later searched for these ids to gather what a picture needs and how far its
 * filters bleed. References within a definition must already use such ids when it is added,
 * because its markup is hashed and searched as it stands.
 */
#include "bake/definitions.hpp"

#include "bake/files.hpp"
#include "bake/numbers.hpp"

namespace vestry::bake {
namespace {

constexpr std::string_view idPrefix = "def-";
// Counts the prefix, which leaves 16 characters for the digest.
constexpr std::size_t idLength = 20;

// A plain text search, so an id is found in whatever attribute or style it stands.
std::vector<std::string> idsIn(std::string_view markup) {
  std::vector<std::string> ids;
  for (auto at = markup.find(idPrefix); at != std::string_view::npos;
       at = markup.find(idPrefix, at + 1)) {
    ids.emplace_back(markup.substr(at, idLength));
  }
  return ids;
}

/// How much a nested `<svg>` enlarges its content at most.
double magnificationOfViewBox(const Element& element) {
  const auto viewBox = element.attributes.find("viewBox");
  if (viewBox == element.attributes.end()) return 1;
  const auto box = parseNumbers(viewBox->second);
  if (!box || box->size() != 4 || (*box)[2] <= 0 || (*box)[3] <= 0) {
    element.origin.fail("malformed viewBox");
  }
  // The larger axis wins: a 100 by 50 box shown at 200 by 200 gives 4, not 2.
  return std::max(element.number("width", device::stageRect.width) / (*box)[2],
                  element.number("height", device::stageRect.height) / (*box)[3]);
}

}  // namespace

std::string Definitions::add(Element definition) {
  std::string id = (std::string{idPrefix} + digestOf(writeElement(definition))).substr(0, idLength);
  definition.attributes["id"] = id;
  byId_[id] = {writeElement(definition),
               definition.tag == "filter" ? bleedOfFilter(definition) : Bleed{}};
  return id;
}

void Definitions::collect(std::string_view markup, std::set<std::string>& ids) const {
  for (const std::string& id : idsIn(markup)) {
    const auto found = byId_.find(id);
    // Going on only for ids that are new to the set ends the recursion even if definitions refer
    // to each other in a circle.
    if (found != byId_.end() && ids.insert(id).second) collect(found->second.markup, ids);
  }
}

std::string Definitions::neededBy(std::string_view markup) const {
  std::set<std::string> ids;
  collect(markup, ids);
  std::string defs = "<defs>";
  for (const std::string& id : ids) defs += byId_.at(id).markup;
  return defs + "</defs>";
}

Bleed Definitions::bleedOf(const Attributes& attributes) const {
  Bleed bleed;
  if (const auto filter = attributes.find("filter"); filter != attributes.end()) {
    for (const std::string& id : idsIn(filter->second)) bleed = bleed + byId_.at(id).bleed;
  }
  return bleed;
}

Bleed Definitions::bleedOf(const Element& element) const {
  Bleed inside;
  for (const Element& child : element.children) inside = inside | bleedOf(child);
  // The order matters: content is enlarged by the view box, then the element's own filter adds its
  // bleed, and the transform scales both. A bleed of 2 doubled, plus 3, doubled again is 14.
  return (inside.scaled(magnificationOfViewBox(element)) + bleedOf(element.attributes))
      .scaled(element.stance.transform.matrix().magnification());
}

}  // namespace vestry::bake
