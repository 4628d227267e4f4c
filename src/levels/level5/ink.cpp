// The brush and its inks: each of the inkstand's wells charges it, and the almost blank city map
// takes each charge once, on the sign that the slip from the last doll pairs with that well.
// Inked, the map shows how many fountains, bridges and trees the city has.
#include <array>

#include "levels/level5/level5.hpp"
#include "levels/puzzles/last_opened_containers.hpp"

namespace vestry::levels::level5 {
namespace {

/// An inkwell of the stand: its use target, the button that lifts the brush out, and the frame
/// of the brush's icon once charged from it.
struct Well {
  int number;
  std::string target;
  std::string button;
  int charge;
};

const std::vector<Well> wells{{1, "hitstobj9", "zs56", 2},    // round
                              {2, "hitstobj10", "zs57", 3},   // triangular
                              {3, "hitstobj11", "zs55", 4}};  // square

// The brush's icon.
constexpr int uncharged = 1;

/// The map's frames that each use of the brush plays.
struct MapStage {
  int first;
  int last;
  std::string target;  ///< Drawn only on the frame before `first`, where it listens.
  int charge;          ///< Of the brush that inks this stage.
};

constexpr int mapOpen = 2;
const std::vector<MapStage> mapStages{
    {3, 8, "hitstobj6", 2}, {9, 15, "hitstobj7", 3}, {16, 24, "hitstobj8", 4}};
constexpr int mapInked = 24;
constexpr int mapEnlarged = 25;
constexpr int iconBeforeInked = 23;

}  // namespace

void Level5::inkstand() {
  view("zoom10").pickUp("thing2", Item::Inkstand);
  Panel& stand = panel(2, Item::Inkstand);
  stand.consumesOnClosing = false;

  Script& targets = timeline("panel2").frame(1);
  for (const Well& well : wells) {
    const std::string charger = "panel2.c" + std::to_string(well.number);
    targets.useTarget(well.target);

    Script& dipped = use(Item::Brush).inPanelOf(Item::Inkstand).on(well.target).lendsTo(charger);
    for (const Well& each : wells) dipped.hides("panel2." + each.target);
    dipped.shows(charger, 2);

    // The brush stands in the well until it is lifted out.
    const std::string part = "obj2.c" + std::to_string(well.number);
    Timeline& t = timeline(charger);
    t.frames(2, 3).step(300ms);
    t.frame(4)
        .also(setsIcon(Item::Inkstand, part, 4))
        .onTap(well.button, then().givesBack().also(setsIcon(Item::Brush, well.charge)).goesOn());
    Script& lifted = t.frame(5).also(setsIcon(Item::Inkstand, part, 5));
    for (const Well& each : wells) lifted.onLevel(then().reveals("panel2." + each.target));
  }
}

void Level5::cityMap() {
  view("zoom12").pickUp("thing3", Item::CityMap);
  Panel& map = panel(3, Item::CityMap);
  map.consumesOnClosing = false;
  map.closed.shows("map1", mapInked, p.mapInked);

  const Condition slipRead = either(p.slipInDoll, either(p.slipInSecondDoll, p.slipInThirdDoll));
  for (const MapStage& stage : mapStages) {
    UseRule& inks = use(Item::Brush)
                        .inPanelOf(Item::CityMap)
                        .on(stage.target)
                        .given(iconShows(Item::Brush, "obj9", stage.charge));
    if (stage.first == mapStages.front().first) inks.given(slipRead);
    if (stage.last != mapInked) {
      inks.lendsTo("panel3.map1");
    } else {
      inks.spends().spends(Item::Inkstand);
      inks.when(p.slipInDoll, then().spends(Item::Doll))
          .when(p.slipInSecondDoll, then().spends(Item::SecondDoll))
          .when(p.slipInThirdDoll, then().spends(Item::ThirdDoll))
          .sets(p.mapInked);
    }
    inks.shows("panel3.map1", stage.first);
  }

  Timeline& t = timeline("panel3.map1");
  t.frame(1).onTap("zs2", then().goesOn());
  t.frame(mapOpen).also(setsIcon(Item::CityMap, mapOpen)).useTarget(mapStages.front().target);
  for (std::size_t each = 0; each < mapStages.size(); ++each) {
    const MapStage& stage = mapStages[each];
    t.frames(stage.first, stage.last - 1).step(300ms);
    if (each + 1 < mapStages.size()) {
      t.frame(stage.last)
          .also(setsIcon(Item::CityMap, stage.last))
          .givesBack()
          .also(setsIcon(Item::Brush, uncharged))
          .useTarget(mapStages[each + 1].target);
    }
  }
  t.frame(iconBeforeInked).also(setsIcon(Item::CityMap, iconBeforeInked));
  t.frame(mapInked)
      .also(setsIcon(Item::CityMap, mapInked))
      .onTap("zsh2", then().goesTo(mapEnlarged));
}

/// Three dolls alike: each opened plainly holds ever smaller dolls down to an empty one, and
/// whichever is opened last holds the slip that pairs the wells with the map's signs.
void Level5::dolls() {
  struct Doll {
    int panel;
    Item item;
    std::array<std::string, 3> taps;
    std::string prizeTap;
    std::string iconPart;
    Flag& emptied;
    Flag& slip;
    Flag& gone;
  };
  const std::array dolls{Doll{4,
                              Item::Doll,
                              {"zs81", "zs82", "zs83"},
                              "zs821",
                              "obj4.ob4",
                              p.dollEmptied,
                              p.slipInDoll,
                              p.dollGone},
                         Doll{5,
                              Item::SecondDoll,
                              {"zs84", "zs85", "zs86"},
                              "zst81",
                              "obj4.ob5",
                              p.secondDollEmptied,
                              p.slipInSecondDoll,
                              p.secondDollGone},
                         Doll{6,
                              Item::ThirdDoll,
                              {"zs87", "zs88", "zs89"},
                              "zst8",
                              "obj4.ob6",
                              p.thirdDollEmptied,
                              p.slipInThirdDoll,
                              p.thirdDollGone}};
  // Three taps to each plain opening, so that the third doll's first tap makes seven.
  constexpr int slipAt = 7;

  for (const Doll& doll : dolls) {
    const std::string panelName = "panel" + std::to_string(doll.panel);
    const std::string cover = panelName + ".hit";
    const puzzles::LastOpenedContainer opening{
        .tap = doll.taps[0],
        .counter = &p.dollOpenings,
        .threshold = slipAt,
        .plain = {{.frame = 2, .tap = doll.taps[1]},
                  {.frame = 4, .tap = doll.taps[2]},
                  {.frame = 6, .after = 200ms},
                  {.frame = 7}},
        .prize = {{.frame = 3, .tap = doll.prizeTap, .counts = false}, {.frame = 5}}};

    // While a doll is being opened plainly, its panel cannot be shut.
    Timeline& t = timeline(panelName + ".doll");
    t.frame(1).puzzle("", opening);
    t.frame(2).onLevel(then().reveals(cover)).also(setsIcon(doll.item, doll.iconPart, 2));
    for (const int stage : {3, 4, 5})
      t.frame(stage).also(setsIcon(doll.item, doll.iconPart, stage));
    t.frame(5).sets(doll.slip);
    t.frame(7).sets(doll.emptied).onLevel(then().hides(cover));

    panel(doll.panel, doll.item);
    finishedWith(doll.item, doll.emptied, doll.gone);
  }
}

}  // namespace vestry::levels::level5
