// The travel iron goes on the ironing table, where a crumpled T-shirt lies front up. Five strokes
// smooth it; on its back is printed the photo frame's outline with a symbol at each corner, the
// code of the frame's dials. The opened frame holds a brass key.
#include "levels/level11/level11.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level11 {

/// The iron is in hand until the fifth stroke: the back button stays hidden until the shirt is
/// flat.
void Level11::ironingTable() {
  constexpr int ironDown = 2;
  const int smooth = ironDown + p.creaseSmoothed.size();
  use(Item::TravelIron).on("hitobj5").once(p.ironOnTable).shows("table", ironDown).spends();
  view("s17").useTarget("hitobj5", p.ironOnTable);

  Timeline& t = timeline("table").in("s17");
  Timeline& twin = timeline("table").in("bg1");
  for (Timeline* shown : {&t, &twin}) {
    Script& restored = shown->frame(1);
    for (int stroke = p.creaseSmoothed.size(); stroke >= 1; --stroke) {
      restored.skipTo(ironDown + stroke, p.creaseSmoothed[stroke]);
    }
    restored.skipTo(ironDown, p.ironOnTable);
  }
  t.frames(ironDown, smooth - 1).hidesBack();
  for (int stroke = 1; stroke <= p.creaseSmoothed.size(); ++stroke) {
    t.frame(ironDown + stroke - 1)
        .onTap("iron" + std::to_string(stroke), then().sets(p.creaseSmoothed[stroke]).goesOn());
  }
  t.frame(smooth).showsBack().pickUp("object8", Item::TShirt);
  twin.frame(smooth).hides("object8", taken(Item::TShirt));
}

/// Turned over, the shirt shows its back until the panel shuts.
void Level11::tShirt() {
  panel(8, Item::TShirt)
      .closed.when(p.shirtTurned, then().showsIcon(Item::TShirt, 1).shows("tshirt", 1));
  finishedWith(Item::TShirt, p.photoFrameOpen, p.shirtSpent);
  timeline("panel8_mc.tshirt").frame(1).onTap("shirt1", then().sets(p.shirtTurned).goesTo(2));
}

/// Butterfly, leaf, flower and leaf at the frame's corners; each of those is every dial's third
/// face. It opens only once the shirt has been picked up.
void Level11::frameLock() {
  view("s19").link("hita5", "s20", p.photoFrameOpen);
  view("s20").from("s19").puzzle(
      "puzzled3",
      puzzles::DialLock{
          .dials = {"z"},
          .solution = {3, 3, 3, 3},
          .gate = taken(Item::TShirt),
          .armingDelay = 300ms,
          .success = {
              .atOnce = then().advert(),
              .delay = 300ms,
              .then = then().sets(p.photoFrameOpen).consumesFinished(Item::TShirt).opens("s19")}});
}

void Level11::photoFrame() {
  for (View* shown : {&mainView(), &view("s19")}) shown->shows("photoframe", 2, p.photoFrameOpen);
  timeline("photoframe").in("s19").frame(2).pickUp("object9", Item::BrassKey);
  timeline("photoframe").in("bg1").frame(2).hides("object9", taken(Item::BrassKey));
}

}  // namespace vestry::levels::level11
