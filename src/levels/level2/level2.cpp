/*
 * Assembles the rose parlour: the constructor sets up the room, then its puzzles, and last the
 * rules that retire used items. The setup methods share the progress in p, where a flag set by one
 * puzzle can open the next.
 */
#include "levels/level2/level2.hpp"

namespace vestry::levels::level2 {

Level& create(const Setting& setting) { return setting.clip.attach<Level2>(setting); }

Level2::Level2(const Setting& setting) : LevelWith(setting, itemCount) {
  room();

  painting();
  roses();
  vase();

  consoleTable();
  basket();
  cat();
  television();

  dresser();
  boxBoard();
  tiledBox();
  purse();
  casket();

  lamp();
  drawer();

  parcel();
  bookCabinet();
  blueBook();
  fruitBowl();
  bowls();

  hoop();
  secondDoor();
  rosebud();
  locket();
  shutterLock();
  shutter();

  usedUp();
}

void Level2::room() {
  hitAreas({"z1", "z2", "z5", "z6", "z7", "z8", "z13", "z17", "z20", "z25", "z29", "z9"});
}

/// An item goes once its job is done, tested wherever a job gets done.
void Level2::usedUp() {
  // Ties an item's end to its own flag from gone(). Containers such as the basket end when their
  // contents are taken, tools when they have been applied.
  const auto spentWhen = [this](Item item, Condition done) {
    finishedWith(item, std::move(done), p.gone(item));
  };
  // Stands for both reels, since SecondReel shares this icon and has no entry here.
  spentWhen(Item::Reels, p.reelsOnHoop);
  spentWhen(Item::Basket, taken(Item::Milk));
  spentWhen(Item::Matches, p.matchStruck);
  spentWhen(Item::Casket, taken(Item::Lamp));
  spentWhen(Item::Remote, p.remoteUsed);
  spentWhen(Item::Knife, p.stringCut);
  spentWhen(Item::Purse, taken(Item::BrassBook));
  spentWhen(Item::Parcel, p.shelfFilled);
  spentWhen(Item::TiledBox, taken(Item::Purse));
  spentWhen(Item::Rosebud, taken(Item::Locket));
  spentWhen(Item::Key, p.keyIn);
  spentWhen(Item::Bowls, taken(Item::SecondReel));
  spentWhen(Item::Milk, p.milkPoured);
  // Lighting the lamp does not use it up; it stays until the drawer's board is solved.
  spentWhen(Item::Lamp, p.drawerBoardSolved);
  spentWhen(Item::BrassBook, p.brassBookIn);
  spentWhen(Item::BlueBook, p.fruitSorted);
  spentWhen(Item::Hoop, p.secondDoorOpen);
  spentWhen(Item::Locket, taken(Item::Key));
}

/// The reels' icon shows how many there are, and each reel once it is found.
Script Level2::showReels() {
  // Each thread tests its own item, so a second reel found first brings up thrd2 alone.
  return then().onIcon(Item::Reels, then()
                                        .writes("txt", p.reelsHeld)
                                        .setsAlpha("thrd1", 1, taken(Item::Reels))
                                        .setsAlpha("thrd2", 1, taken(Item::SecondReel)));
}

}  // namespace vestry::levels::level2
