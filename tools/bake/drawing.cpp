/*
 * Cuts what neighbouring elements have in common off their paths and makes one drawing of the
 * rest. The constructor of `Run` settles the stem and the members beyond it; `draw` rebuilds a
 * tree from these, wraps it in the setting's effects and passes it to `Drawing`, which writes it
 * as markup.
 */
#include "bake/drawing.hpp"

namespace vestry::bake {
namespace {

std::size_t sharedLength(const Path& a, const Path& b) {
  return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                                  a.begin());
}

void wrap(Element& element, Attributes attributes, const Transform& transform = {}) {
  Element group{.tag = "g",
                .origin = element.origin,
                .attributes = std::move(attributes),
                .stance = {transform}};
  group.children.push_back(std::move(element));
  element = std::move(group);
}

}  // namespace

Drawing::Drawing(Element tree, const Definitions& definitions)
    : content(std::move(tree)), markup(writeElement(content)), bleed(definitions.bleedOf(content)) {
  markup.insert(0, definitions.neededBy(markup));
}

// Needs at least one path. The paths a/b/c and a/b/d give the stem a/b and the members c and d.
Run::Run(std::vector<Path> members) : stem_(members.front()), members_(std::move(members)) {
  for (const Path& member : members_) stem_.resize(sharedLength(stem_, member));
  for (Path& member : members_) member.erase(member.begin(), member.begin() + std::ssize(stem_));
  if (members_.size() > 1) return;

  // A lone path is all stem, which goes on down until a group branches or a leaf is reached.
  while (stem_.back()->isGroup() && stem_.back()->children.size() == 1) {
    stem_.push_back(&stem_.back()->children.front());
  }
  members_.clear();
  if (stem_.back()->isGroup()) {
    for (const Element& child : stem_.back()->children) members_.push_back({&child});
  }
}

Element Run::membersAsGroup() const {
  Element all{.tag = "g", .origin = stem_.back()->origin};
  if (!stem_.back()->isGroup()) {
    all.children.emplace_back(*stem_.back()).stance = {};
    return all;
  }

  // A member enters the groups that it shares with the one before, so g/a and g/b end up in a
  // single g.
  Path previous;
  for (const Path& member : members_) {
    const std::size_t shared = sharedLength(previous, member);
    Element* group = &all;
    for (std::size_t depth = 0; depth + 1 < member.size(); ++depth) {
      if (depth >= shared) group->children.push_back(member[depth]->emptied());
      group = &group->children.back();
    }
    group->children.push_back(*member.back());
    previous = member;
  }
  return all;
}

Drawing Run::draw(const Setting& setting, const Definitions& definitions) const {
  Element content = membersAsGroup();
  content.attributes = setting.inherited;

  // Out through the coordinates of each effect, and back to the drawing's own.
  Matrix toClip = setting.toClip;
  // Multiplying by the outer inverse keeps the content in place: from scale 2 into an effect at
  // scale 4 takes a factor of 0.5, and the last move brings back 2.
  const auto moveInto = [&](const Matrix& outerToClip) {
    wrap(content, {}, Transform::of(outerToClip.inverse().value_or(Matrix{}) * toClip));
    toClip = outerToClip;
  };
  for (auto effect = setting.effects.rbegin(); effect != setting.effects.rend(); ++effect) {
    moveInto(effect->toClip);
    wrap(content, effect->attributes);
  }
  moveInto(setting.toClip);
  return {std::move(content), definitions};
}

}  // namespace vestry::bake
