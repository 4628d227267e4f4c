#pragma once

// What the benches of the shared mechanics have in common: a shell that only counts adverts, and
// the frame that a level of a given family draws around its views, with the family's own names.
#include <string>
#include <vector>

#include "levels/common/family.hpp"
#include "levels/common/shell.hpp"
#include "levels/common/strip.hpp"
#include "stage/symbol.hpp"

namespace vestry::tests::bench {

struct Shell : levels::Shell {
  int adverts = 0;
  void startClock() override {}
  void coverOptions(bool /*covered*/) override {}
  void interAdFun() override { ++adverts; }
  void recordEscape() override {}
  void showCompletion() override {}
};

inline stage::Layer placed(std::string name, std::size_t symbol, stage::Point at = {},
                           bool hidden = false) {
  return {{}, stage::Placement{std::move(name), symbol, {.x = at.x, .y = at.y}, hidden}};
}

/// The symbols that a bench's frame is drawn with.
struct FrameSymbols {
  std::size_t strip;
  std::size_t control;
  std::size_t cover;
};

/// The strip, the page buttons under their covers, the back button and the hidden blockers of the
/// family of level `number`, down the stage's right edge.
inline std::vector<stage::Layer> frameOf(int number, FrameSymbols symbols) {
  const levels::Family family = levels::familyOf(number);
  constexpr double edge = 1145;
  constexpr stage::Point strip{edge, 360};
  constexpr stage::Point next{edge, 680};
  constexpr stage::Point previous{edge, 40};
  constexpr stage::Point back{edge, 600};
  const auto named = [](std::string_view name) { return std::string(name); };

  std::vector<stage::Layer> layers{
      placed(named(family.strip.name), symbols.strip, strip),
      placed("next_inv", symbols.control, next),
      placed("prev_inv", symbols.control, previous),
      placed(named(family.strip.nextCover), symbols.cover, next),
      placed(named(family.strip.previousCover), symbols.cover, previous),
      placed(named(family.backButton), symbols.control, back),
      placed(named(family.panelBlocker), symbols.cover, {}, true)};
  if (family.animationBlocker != family.panelBlocker) {
    layers.push_back(placed(named(family.animationBlocker), symbols.cover, {}, true));
  }
  return layers;
}

/// The strip of level `number`'s family: its five slots, and the icon of item 1 out of sight.
inline stage::Symbol stripOf(int number, std::size_t control) {
  constexpr double slotGap = 100;
  constexpr stage::Point iconWaits{0, -600};
  stage::Symbol strip;
  for (int slot = 1; slot <= levels::Strip::slotsPerPage; ++slot) {
    strip.layers.push_back(placed("pos" + std::to_string(slot), control, {0, slotGap * slot}));
  }
  strip.layers.push_back(placed(levels::familyOf(number).strip.icon(1), control, iconWaits));
  return strip;
}

}  // namespace vestry::tests::bench
