// The carved horse from the dial drawer completes the four on the sideboard. Set standing and
// rearing as in the picture frame's meadow, they open the drawer below them, with the crank.
#include "levels/level9/level9.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level9 {

void Level9::pictureFrame() {
  // The frame stays after the horses are set, until the next use of an item.
  Panel& shown = panel(8, Item::PictureFrame);
  shown.consumesOnClosing = false;
  shown.closed.showsIcon(Item::PictureFrame, 2, p.pictureFrameOpened);
  finishedWith(Item::PictureFrame, p.horsesSolved, spent(Item::PictureFrame));

  Timeline& t = timeline("panel8.picture");
  t.frame(1).onTap("s_hit6", then().goesTo(2));
  t.frame(2).sets(p.pictureFrameOpened);
}

void Level9::horses() {
  use(Item::CarvedHorse)
      .on("hhit6")
      .once(p.horsePlaced)
      .reveals("horse4")
      .reveals("puzhit4")
      .consumesFinished();
  finishedWith(Item::CarvedHorse, p.horsePlaced, spent(Item::CarvedHorse));

  view("z9")
      .useTarget("hhit6", p.horsePlaced)
      .onlyWhile("horse4", p.horsePlaced)
      .onlyWhile("puzhit4", allOf(p.horsePlaced, notYet(p.horsesSolved)))
      .onTap("puzhit4", then().opens("z20"))
      .shows("horse2", 2, p.horsesSolved)
      .shows("horse3", 2, p.horsesSolved);
  view("z20").from("z9");

  const puzzles::DialLock lock{.dials = {"horse"},
                               .solution = {1, 2, 2, 1},
                               .gate = p.pictureFrameOpened,
                               .success = {.atOnce = then().advert(),
                                           .delay = 100ms,
                                           .then = then().sets(p.horsesSolved).opens("z9")}};
  timeline("puzzleh1").frame(1).puzzle("", lock);

  Timeline& drawer = timeline("horsedraw_mc").in("z9");
  drawer.frame(1).skipTo(2, p.horsesSolved);
  drawer.frame(2).pickUp("stobj13", Item::Crank);
  Timeline& twin = timeline("horsedraw_mc").in("bg1");
  twin.frame(1).skipTo(2, p.horsesSolved);
  twin.frame(2).hides("stobj13", taken(Item::Crank));
}

}  // namespace vestry::levels::level9
