#include "bake/drawing.hpp"

namespace vestry::bake {
namespace {

constexpr std::string_view closeGroup = "</g>";

std::size_t sharedLength(const Path& a, const Path& b) {
  return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                                  a.begin());
}

void wrap(Drawing& drawing, const Attributes& attributes) {
  drawing.markup = writeOpenTag("g", attributes) + drawing.markup + std::string{closeGroup};
}

void transform(Drawing& drawing, const Matrix& matrix) {
  wrap(drawing, {{"transform", writeMatrix(matrix)}});
  drawing.bleed = drawing.bleed.scaled(matrix.magnification());
}

}  // namespace

Run::Run(std::vector<Path> members) : stem_(members.front()), members_(std::move(members)) {
  for (const Path& member : members_) stem_.resize(sharedLength(stem_, member));
  for (Path& member : members_) member.erase(member.begin(), member.begin() + std::ssize(stem_));
  if (members_.size() > 1) return;

  while (stem_.back()->isGroup() && stem_.back()->children.size() == 1) {
    stem_.push_back(&stem_.back()->children.front());
  }
  members_.clear();
  if (stem_.back()->isGroup()) {
    for (const Element& child : stem_.back()->children) members_.push_back({&child});
  }
}

Drawing Run::drawMembers(const Definitions& definitions) const {
  if (members_.empty()) {
    Element shape = *stem_.back();
    shape.stance = {};
    return {writeElement(shape), definitions.bleedOf(shape), shape.origin};
  }

  Drawing drawing{.origin = members_.front().back()->origin};
  Path open;
  const auto closeDownTo = [&](std::size_t depth) {
    for (; open.size() > depth; open.pop_back()) drawing.markup += closeGroup;
  };
  for (const Path& member : members_) {
    closeDownTo(sharedLength(open, member));
    while (open.size() + 1 < member.size()) {
      open.push_back(member[open.size()]);
      drawing.markup += writeOpenTag("g", open.back()->attributes, open.back()->stance);
    }
    drawing.markup += writeElement(*member.back());

    Bleed bleed = definitions.bleedOf(*member.back());
    for (auto group = open.rbegin(); group != open.rend(); ++group) {
      bleed = (bleed + definitions.bleedOf((*group)->attributes))
                  .scaled((*group)->stance.transform.matrix().magnification());
    }
    drawing.bleed = drawing.bleed | bleed;
  }
  closeDownTo(0);
  return drawing;
}

Drawing Run::draw(const Setting& setting, const Definitions& definitions) const {
  Drawing drawing = drawMembers(definitions);
  wrap(drawing, setting.inherited);

  // Out through the coordinates of each effect, and back to the drawing's own.
  Matrix toClip = setting.toClip;
  const auto moveInto = [&](const Matrix& outerToClip) {
    transform(drawing, outerToClip.inverse().value_or(Matrix{}) * toClip);
    toClip = outerToClip;
  };
  for (auto effect = setting.effects.rbegin(); effect != setting.effects.rend(); ++effect) {
    moveInto(effect->toClip);
    wrap(drawing, effect->attributes);
    drawing.bleed = drawing.bleed + definitions.bleedOf(effect->attributes);
  }
  moveInto(setting.toClip);

  drawing.markup.insert(0, definitions.neededBy(drawing.markup));
  return drawing;
}

}  // namespace vestry::bake
