// The knife cuts the parcel's string; inside is a print of the book cabinet's shelf filled. The
// filled shelf opens the cabinet on the blue book, whose page says how to sort the fruit, and the
// fruit bowl hides the nest of bowls with the second reel.
#include "levels/level2/book_shelf.hpp"
#include "levels/level2/level2.hpp"
#include "levels/puzzles/tile_swap.hpp"

namespace vestry::levels::level2 {

// Cutting takes two flags. stringCut is set as the knife is used and changes the icon; parcelCut
// waits until the print lies open on frame 7, and from then on the panel opens on that frame. The
// shelf's gate is stringCut, so the first book can go in before the animation has ended.
void Level2::parcel() {
  Panel& parcel = panel(1, Item::Parcel);
  parcel.style.deselectsOnOpening = true;
  parcel.opening.shows("obj8", 7, p.parcelCut);
  parcel.closed.showsIcon(Item::Parcel, 7, p.stringCut);
  use(Item::Knife)
      .inPanelOf(Item::Parcel)
      .once(p.stringCut)
      .shows("panel1.obj8", 2)
      .consumesFinished();
  timeline("panel1").frame(1).useTarget("knife_hit", p.stringCut);

  Timeline& t = timeline("panel1.obj8");
  // Five frames of 200 ms each: the parcel lies open one second after the cut.
  t.frames(2, 6).step(200ms);
  t.frame(7).sets(p.parcelCut).onTap("br_hit", then().goesOn());
}

void Level2::bookCabinet() {
  // The shelf runs this script with paths starting at itself; onLevel lifts it to the level, from
  // where `book_store` can be reached.
  const BookShelf shelf{
      .placed = p.bookPlaced,
      .endBooksSwapped = p.endBooksSwapped,
      .gate = p.stringCut,
      .filled = then().onLevel(
          then().sets(p.shelfFilled).shows("book_store", 2).advert().consumesFinished())};
  view("z17")
      .at("book_store.book_s", shelf.showPlaced())
      .puzzle("book_store.book_s", shelf)
      .hides("book_store.bookks", p.shelfFilled);

  Timeline& t = timeline("book_store").in("z17");
  // From the last book to the hall takes 300 + 200 + 50 = 550 ms. The block set here is lifted on
  // frame 4, so the frames between must keep stepping on.
  t.frame(2).blocks().step(300ms);
  t.frame(3).step(200ms);
  t.frame(4).unblocks().sets(p.cabinetOpen).after(50ms, then().opens("bg1"));

  // The hall's copy of the cabinet carries the books and places directly, so the same script is
  // applied to `book_store` itself. Once the shelf is filled, the copy goes straight to frame 6,
  // where the blue book can be reached.
  mainView().at("book_store", shelf.showPlaced()).shows("book_store", 6, p.shelfFilled);
  timeline("book_store")
      .in("bg1")
      .frame(6)
      .link("book_hit1", "z18", taken(Item::BlueBook))
      .hides("stobj17", taken(Item::BlueBook));

  view("z18").pickUp("stobj17", Item::BlueBook);
}

void Level2::blueBook() {
  Panel& book = panel(9, Item::BlueBook);
  book.opening.shows("obj17", 2, p.blueBookOpened);
  book.closed.showsIcon(Item::BlueBook, 2, p.blueBookOpened);

  Timeline& t = timeline("panel9.obj17");
  t.frame(1).onTap("book1_hit", then().hides("book1_hit").goesTo(2));
  // The flag is set as soon as the book opens, without waiting for a further tap; it is also the
  // gate of the fruit puzzle.
  t.frame(2).sets(p.blueBookOpened).onTap("bk1_hit1", then().goesOn());
}

void Level2::fruitBowl() {
  view("z20").link("fruit_hit", "z21", p.fruitSorted).shows("fruits_mc", 2, p.fruitSorted);
  timeline("fruits_mc").in("z20").frame(2).pickUp("stobj13", Item::Bowls);

  mainView().shows("fruits_mc", 2, p.fruitSorted);
  timeline("fruits_mc").in("bg1").frame(2).hides("stobj13", taken(Item::Bowls));

  // The flag is set before z20 opens, because that view picks the frame with the nest of bowls by
  // it.
  const puzzles::TileSwap fruit{
      .tiles = {"f"},
      .count = 5,
      .start = {2, 3, 1, 5, 4},
      .target = {5, 2, 3, 4, 1},
      .gate = p.blueBookOpened,
      .waitsForGate = true,
      .success = {.atOnce = then().advert(),
                  .delay = 300ms,
                  .then = then().sets(p.fruitSorted).consumesFinished().opens("z20")}};
  view("z21").puzzle("puzzlea2", fruit);
}

/// One bowl of the nest comes off at each press; under the last is the second reel.
void Level2::bowls() {
  constexpr int bowlCount = 6;
  Panel& nest = panel(4, Item::Bowls);
  for (int lifted = 1; lifted <= bowlCount; ++lifted) {
    // Keeps to one icon at a time: the frame for a bowl holds until the next bowl is off. With
    // three lifted, the fourth is not, so frame 4 shows. The sixth has no successor, and an empty
    // condition stands in for one.
    const Condition next = lifted < bowlCount ? notYet(p.bowlLifted[lifted + 1]) : Condition{};
    nest.closed.showsIcon(Item::Bowls, lifted + 1, both(p.bowlLifted[lifted], next));
  }

  Timeline& t = timeline("panel4.obj13");
  t.frames(1, bowlCount).onTap("bowl_hit", then().goesOn());
  // Frame n + 1 is the nest with n bowls gone, so arriving there records bowl n; frame 7 records
  // the sixth and also offers the reel.
  for (int lifted = 1; lifted <= bowlCount; ++lifted)
    t.frame(lifted + 1).sets(p.bowlLifted[lifted]);
  t.frame(bowlCount + 1)
      .piece("stobj10", Item::Reels, taken(Item::SecondReel), p.reelsHeld, showReels());
}

}  // namespace vestry::levels::level2
