// The glass case over the door's lock: a screwdriver from the corked bottle takes out its four
// screws, the picture under the glass is put together, and the case slides up off the keyhole
// once the cats have given up their scissors.
#include "levels/level3/level3.hpp"
#include "levels/puzzles/tile_swap.hpp"

namespace vestry::levels::level3 {
namespace {

// The case's frames.
constexpr int glassOff = 2;
constexpr int pictureWhole = 3;
constexpr int slidingUp = 4;
constexpr int keyholeBare = 6;

constexpr int screwOutFrame = 8;

std::string screw(int number) { return "scr" + std::to_string(number); }
/// Screw 1 is turned at target 2, and so on.
std::string screwTarget(int number) { return "hitstobj" + std::to_string(number + 1); }

}  // namespace

void Level3::drinksTable() {
  view("zoom11").pickUp("thing8", Item::Lemon).pickUp("thing3", Item::Bottle);
}

/// The corkscrew draws the cork, and out slides the screwdriver.
void Level3::bottle() {
  Panel& shown = panel(3, Item::Bottle);
  shown.style.optionsFreeAfter = 150ms;
  shown.closing.onIcon(Item::Bottle, then().shows("obj3", 4, p.bottleUncorked));
  finishedWith(Item::Bottle, taken(Item::Screwdriver), p.bottleGone);

  use(Item::Corkscrew)
      .on("hitstobj8")
      .inPanelOf(Item::Bottle)
      .once(p.bottleUncorked)
      .spends()
      .shows("panel3.glass", 2);
  timeline("panel3").frame(1).useTarget("hitstobj8", p.bottleUncorked);
  Timeline& glass = timeline("panel3.glass");
  glass.frames(2, 3).step(300ms);
  glass.frame(4).pickUp("thing7", Item::Screwdriver);
}

/// The screwdriver is lent to each screw while it turns, and spent on the last.
void Level3::screws() {
  for (int number = 1; number <= p.screwOut.size(); ++number) {
    use(Item::Screwdriver)
        .on(screwTarget(number))
        .once(p.screwOut[number])
        .lendsTo("gls." + screw(number))
        .shows("gls." + screw(number), 2)
        .when(p.screwOut, then().spends());

    Timeline& t = timeline("gls." + screw(number)).in("zoom13");
    t.frame(2).blocks().step(300ms);
    t.frames(3, 6).step(300ms);
    t.frame(7).unblocks().when(p.screwOut, then().onLevel(then().shows("gls", glassOff)),
                               then().givesBack());
  }
}

/// The case in its close-up, and its twin in the room, which only the iron key acts on.
void Level3::glassCase() {
  for (const char* label : {"zoom13", "bg1"}) {
    const bool closeUp = std::string_view(label) == "zoom13";
    Timeline& t = timeline("gls").in(label);
    Script& screwed = t.frame(1);
    for (int number = 1; number <= p.screwOut.size(); ++number) {
      if (closeUp) screwed.useTarget(screwTarget(number), p.screwOut[number]);
      screwed.shows(screw(number), screwOutFrame, p.screwOut[number]);
    }
    screwed.skipTo(glassOff, p.screwOut);
    Script& off = t.frame(glassOff);
    if (closeUp) off.link("zss5", "zoom14");
    off.skipTo(pictureWhole, p.portraitWhole);
    if (closeUp) {
      t.frame(pictureWhole).link("zss51", "zoom14").skipTo(keyholeBare, taken(Item::Scissors));
    }
    t.frames(slidingUp, keyholeBare - 1).step(300ms);
    t.frame(keyholeBare).useTarget("hitstobj7");
  }

  // The room's case slides up once, at the first look after the scissors are taken.
  mainView().when(allOf(taken(Item::Scissors), notYet(p.caseOpeningShown)),
                  then().sets(p.caseOpeningShown).shows("gls", slidingUp),
                  then().shows("gls", keyholeBare, taken(Item::Scissors)));
}

/// Twelve tiles lie face down; each turns up at its first press, and then any two trade places.
void Level3::portrait() {
  constexpr int tiles = 12;
  const puzzles::TileSwap picture{
      .tiles = {"s"},
      .count = tiles,
      .firstPicture = 2,
      .faceDown = 1,
      .success = {.atOnce = then().advert(),
                  .delay = 300ms,
                  .then = then().sets(p.portraitWhole).opens("zoom13")}};
  view("zoom14").from("zoom13").shows("puz", 2, p.portraitWhole);
  timeline("puz").in("zoom14").frame(1).puzzle("", picture);
}

/// The iron key opens the door, in the room or close up; nothing else takes a tap meanwhile.
void Level3::door() {
  use(Item::IronKey)
      .on("hitstobj7")
      .once(p.caseUnlocked)
      .hidesBack()
      .spends()
      .shows("gls.fdoor", 2);
  Timeline& t = timeline("gls.fdoor");
  t.frame(2).blocks().step(300ms);
  t.frame(3).step(300ms);
  t.frame(4).escapes();
}

}  // namespace vestry::levels::level3
