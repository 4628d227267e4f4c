// The knob from the drawer opens the picture box's shutter on a scrambled picture. Made whole, it
// gives the butterfly key, which winds the music box, whose lid rises on the sun key.
#include "levels/level14/level14.hpp"
#include "levels/puzzles/tile_swap.hpp"

namespace vestry::levels::level14 {

void Level14::pictureBox() {
  constexpr int tileCount = 16;
  use(Item::Knob).on("hitstobj7").once(p.knobFitted).shows("puzz1", 2).spends();
  view("zoom24").useTarget("hitstobj7", p.knobFitted);
  for (View* shown : {&mainView(), &view("zoom24"), &view("zoom30")}) {
    shown->shows("puzz1", 2, p.knobFitted);
  }

  // Set, wherever the player has gone; the box that is shown by then opens too.
  const Script whole = then().sets(p.pictureWhole).showsIfThere("puzz1", 3);
  const puzzles::TileSwap picture{.tiles = {"s"},
                                  .count = tileCount,
                                  .success = {.atOnce = then().advert().later(300ms, whole)}};
  Timeline& box = timeline("puzz1").in("zoom24");
  box.frame(2).skipTo(3, p.pictureWhole).puzzle("pz6", picture);
  box.frame(3).pickUp("thing13", Item::WindingKey);

  // From across the hall the tiles are a new jumble at every look.
  Timeline& twins = timeline("puzz1").in("bg1").in("zoom30");
  twins.frame(2).skipTo(3, p.pictureWhole).also(puzzles::shuffles({"s"}, tileCount));
  twins.frame(3).hides("thing13", taken(Item::WindingKey));
}

void Level14::musicBox() {
  constexpr Duration beat = 300ms;
  Panel& box = panel(9, Item::MusicBox);
  box.style.parkAt = {-1989.4, 393.9};
  box.opening.useTarget("hitstobj6", p.musicBoxWound);
  box.closed.shows("obj9", 6, p.musicBoxWound).showsIcon(Item::MusicBox, 2, p.musicBoxWound);
  finishedWith(Item::MusicBox, taken(Item::SunKey), p.musicBoxSpent);

  use(Item::WindingKey)
      .on("hitstobj6")
      .inPanelOf(Item::MusicBox)
      .once(p.musicBoxWound)
      .shows("panel9.obj9", 2)
      .spends();

  Timeline& t = timeline("panel9.obj9");
  t.frame(2).blocks().step(beat);
  t.frames(3, 5).step(beat);
  t.frame(6).unblocks().pickUp("thing10", Item::SunKey);
}

}  // namespace vestry::levels::level14
