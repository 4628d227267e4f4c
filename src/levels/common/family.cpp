/*
 * Holds, as compile-time constants, the settings by which the levels' shared mechanics differ.
 * Panel motions, strips and escape timings are declared once, put together into a family for one
 * level or a run of levels, and altered where a level departs from them. A table in level order
 * then serves the lookup by number. Fields left out keep the header's defaults, so a changed
 * default reaches these families too.
 */
#include "levels/common/family.hpp"

#include <array>

namespace vestry::levels {
namespace {

constexpr PanelStyle zoomIn{.motion = PanelStyle::Motion::ZoomIn,
                            .openAt = {548, 309},
                            .parkAt = {580, 1500},
                            .openScale = 1.15,
                            .opening = 1s,
                            .pause = 150ms,
                            .closing = 500ms};

constexpr PanelStyle unfold{.motion = PanelStyle::Motion::Unfold,
                            .openAt = {178.5, 88.3},
                            .parkAt = {537.2, 1289.9},
                            .openScale = 0.759,
                            .opening = 500ms,
                            .closing = 400ms};

// Scale and pause keep their defaults, 1 and zero: a sliding panel is not scaled and leaves at
// once.
constexpr PanelStyle slide(Point openAt, Point parkAt) {
  return {.motion = PanelStyle::Motion::Slide,
          .openAt = openAt,
          .parkAt = parkAt,
          .opening = 500ms,
          .closing = 500ms};
}

constexpr StripStyle storageDevice{.name = "storagedevice", .icon = {"stobj"}};
constexpr StripStyle inventory{
    .name = "inventory", .icon = {"obj"}, .nextCover = "next_hit", .previousCover = "prev_hit"};

// A shade lighter than the usual dimming of a page button.
constexpr double faintlyDimmed = 0.58;

/// The next button a shade lighter on arriving, with nothing beyond, at the third or fourth page.
constexpr StripStyle faintWhenFar(StripStyle strip) {
  strip.dimming.onFarPage = faintlyDimmed;
  return strip;
}

/// Levels 3 to 8 also draw both page buttons so from the start until the strip first changes.
constexpr StripStyle faintAtStartAndFar(StripStyle strip) {
  strip = faintWhenFar(strip);
  strip.dimming.atStart = faintlyDimmed;
  return strip;
}

constexpr EscapeTiming lingering{.beforeScore = 1s, .beforeCompletion = 500ms};
constexpr EscapeTiming brisk{.beforeCompletion = 300ms};

// Built by a lambda run at compile time, so that a shared style can be copied and then altered
// field by field.
constexpr Family level1 = [] {
  Family family{.mainView = "main_page",
                .takenFlag = "n",
                .animationBlocker = "panel_stop_mc",
                .consumesAtPickUp = true,
                .strip = {.name = "inv_box", .icon = {"obj"}},
                .panels = zoomIn,
                .escape = lingering};
  family.panels.parkAt = {414, 1100};
  family.panels.closeGesture = Gesture::Press;
  family.panels.deselectsOnOpening = false;
  return family;
}();

// One clip serves as both blockers here, and neither opening a panel nor closing it by its button
// forgets the selection.
constexpr Family levels2And9(PanelStyle panels, EscapeTiming escape) {
  panels.deselectsOnOpening = false;
  panels.deselectsOnClosing = false;
  return {.takenFlag = "temp",
          .panelBlocker = "stop_panel",
          .animationBlocker = "stop_panel",
          .strip = faintWhenFar(inventory),
          .panels = panels,
          .escape = escape};
}

constexpr Family level2 = [] {
  Family family = levels2And9(zoomIn, lingering);
  // 150ms and 500ms make 650ms, so the options button comes free as the shrinking ends, not at the
  // close press.
  family.panels.optionsFreeAfter = zoomIn.pause + zoomIn.closing;
  family.panels.optionsCoveredAside = true;
  return family;
}();

constexpr Family level9 = [] {
  Family family = levels2And9(unfold, brisk);
  family.panels.openAt = {195.4, 88.3};
  return family;
}();

constexpr Family levels3To5{.takenFlag = "th",
                            .animationBlocker = "panel_stop_mc",
                            .tap = Gesture::Click,
                            .strip = faintAtStartAndFar(storageDevice),
                            .panels = zoomIn,
                            .escape = lingering};

constexpr Family levels6And7(EscapeTiming escape) {
  return {.takenFlag = "th",
          .startDelay = 10ms,
          .tap = Gesture::Click,
          .strip = faintAtStartAndFar(storageDevice),
          .panels = slide({531, 328}, {-1037, 328}),
          .escape = escape};
}

constexpr Family level6 = levels6And7(lingering);
constexpr Family level7 = levels6And7({.beforeCompletion = 1500ms});

constexpr Family level8 = [] {
  Family family{.takenFlag = "th",
                .startDelay = 10ms,
                .tap = Gesture::Click,
                .strip = faintAtStartAndFar({.name = "storagedevice", .icon = {"obj"}}),
                .panels = unfold,
                .escape = brisk};
  // Close buttons are then called "close1_mc", "close2_mc" and so on, while the panels keep
  // "panel1", "panel2".
  family.panels.closeButton.suffix = "_mc";
  return family;
}();

constexpr Family levels10To12 = [] {
  Family family{.backButton = "backbtn",
                .takenFlag = "n",
                .panelBlocker = "panel_stop",
                .strip = inventory,
                .panels = unfold,
                .escape = brisk};
  // Strength goes up to 7, from 4 for items and 5 for slots; the item blur also rises, from 5 to
  // 7.
  family.strip.itemGlow = family.strip.slotGlow = {.blur = 7, .strength = 7};
  family.strip = faintWhenFar(family.strip);
  family.panels.name.suffix = "_mc";
  return family;
}();

constexpr Family levels13And14 = [] {
  Family family{.takenFlag = "th",
                .startDelay = 10ms,
                .tap = Gesture::Click,
                .strip = storageDevice,
                .panels = slide({559.05, 345.15}, {-1789.4, 353.7}),
                .escape = brisk};
  // Only the start is faint here; a far page keeps the usual 0.5.
  family.strip.dimming.atStart = faintlyDimmed;
  return family;
}();

// Place 0 is level 1. Levels that share a family repeat its entry, so adding or dropping one
// shifts all the levels after it.
constexpr std::array byLevel{level1,       level2,       levels3To5,    levels3To5,   levels3To5,
                             level6,       level7,       level8,        level9,       levels10To12,
                             levels10To12, levels10To12, levels13And14, levels13And14};

}  // namespace

// Numbers outside 1 to 14 throw `std::out_of_range`: 15 gives place 14, one past the end, and 0
// wraps round to a huge index.
Family familyOf(int number) { return byLevel.at(static_cast<std::size_t>(number - 1)); }

}  // namespace vestry::levels
