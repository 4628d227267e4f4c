// The garden door. The brass key unlocks the shutter on it, behind which seven tiles slice a
// sunrise; set in order, they draw the bolts, and the door swings open on the garden.
#include "levels/level11/level11.hpp"
#include "levels/puzzles/tile_swap.hpp"

namespace vestry::levels::level11 {
namespace {

constexpr int tileCount = 7;

}  // namespace

/// The tile board is out of sight and out of reach behind the shutter until the key has turned.
void Level11::shutter() {
  constexpr int open = 2;
  use(Item::BrassKey)
      .on("hitobj6")
      .once(p.shutterUnlocked)
      .shows("escapeway.door1", open)
      .reveals("puzzledswap")
      .spends()
      .advert();
  view("s22")
      .from("s21")
      .useTarget("hitobj6", p.shutterUnlocked)
      .shows("escapeway.door1", open, p.shutterUnlocked);
}

void Level11::tileBoard() {
  view("s22")
      .onlyWhile("puzzledswap", p.shutterUnlocked)
      .puzzle("puzzledswap",
              puzzles::TileSwap{
                  .tiles = {"s"},
                  .count = tileCount,
                  .success = {.atOnce = then().sets(p.doorUnlocked).advert().opens("s21")}});

  // From across the room the open shutter shows the board, in an order of its own.
  view("s21")
      .link("hita4", "s22", p.doorUnlocked)
      .onlyWhile("tilepicture", allOf(p.shutterUnlocked, notYet(p.doorUnlocked)));
  timeline("tilepicture").in("s21").frame(1).also(puzzles::shuffles({"s"}, tileCount));
}

void Level11::door() {
  constexpr int shutterOpen = 2;
  constexpr int unbolted = 3;
  constexpr int swungOpen = 4;
  constexpr int leaving = 2;  // Of the door's view, which ends the level.
  mainView()
      .shows("escapeway", shutterOpen, p.shutterUnlocked)
      .shows("escapeway", unbolted, p.doorUnlocked)
      .shows("escapeway", swungOpen, p.doorOpened);
  view("s21")
      .shows("escapeway.door1", shutterOpen, p.shutterUnlocked)
      .shows("escapeway.door1", unbolted, p.doorUnlocked)
      .shows("escapeway", leaving, p.doorOpened);

  timeline("escapeway.door1")
      .in("s21")
      .frame(unbolted)
      .onTap("bigdoor1", then().sets(p.doorOpened).onLevel(then().shows("escapeway", leaving)));
  timeline("escapeway").in("s21").frame(leaving).blocks().hidesBack().escapes();
}

}  // namespace vestry::levels::level11
