// The sofa and the low table: a cushion and a cup to lift, four drinks that tell the first code,
// and the cabinet that it opens.
#include "levels/level13/level13.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level13 {

// The tap moves the cushion at once and sets the flag; the rule on the view brings the lifted
// cushion back on a later visit.
void Level13::sofa() {
  view("zoom2").shows("pillow", 2, p.cushionLifted);

  Timeline& t = timeline("pillow").in("zoom2");
  t.frame(1).onTap("hjk", then().sets(p.cushionLifted).goesTo(2));
  t.frame(2)
      .pickUp("thing1", Item::TinyKey)
      .piece("thingss4", Item::Batteries, p.cushionBattery, p.batteriesHeld,
             pieceTaken(batteries()));

  // The room shows the same cushion, so it must hide the key and battery once they are taken, or
  // they would seem to be there still.
  timeline("pillow")
      .in("bg1")
      .frame(2)
      .hides("thing1", taken(Item::TinyKey))
      .hides("thingss4", p.cushionBattery);
}

// Showing this view sets `drinksSeen`, the gate of the lock in `drinksLock()`. The cup has its own
// tap and flag, and lifting it uncovers a battery.
void Level13::lowTable() {
  view("zoom3").sets(p.drinksSeen).shows("cup", 2, p.cupLifted).link("jk", "zoom27");

  Timeline& t = timeline("cup").in("zoom3");
  t.frame(1).onTap("cpp", then().sets(p.cupLifted).goesTo(2));
  t.frame(2).piece("thingss6", Item::Batteries, p.cupBattery, p.batteriesHeld,
                   pieceTaken(batteries()));

  timeline("cup").in("bg1").frame(2).hides("thingss6", p.cupBattery);
}

/// Four glasses over four dials: how many cherries each drink on the table holds.
void Level13::drinksLock() {
  // The flag is set before `zoom5` opens, so that view already finds the cabinet open when it is
  // shown.
  const puzzles::DialLock lock{
      .solution = {1, 2, 3, 4},
      .gate = p.drinksSeen,
      .success = {.atOnce =
                      then().advert().later(100ms, then().sets(p.leftCabinetOpen).opens("zoom5"))}};
  view("zoom6").from("zoom5").puzzle("loun1", lock);
}

void Level13::leftCabinet() {
  // Frame 3 stands for the empty cabinet. Taking only the diary leaves frame 2 in place, with the
  // cog still to be had.
  const Condition emptied = allOf(taken(Item::Diary), p.leftCabinetCog);
  for (View* shown : {&mainView(), &view("zoom5"), &view("zoom25")}) {
    shown->shows("tab1", 2, p.leftCabinetOpen);
  }
  view("zoom5").link("www", "zoom6", either(p.leftCabinetOpen, emptied));

  timeline("tab1")
      .in("zoom5")
      .frame(2)
      .skipTo(3, emptied)
      .pickUp("thing2", Item::Diary)
      .piece("thingsa9", Item::Cogs, p.leftCabinetCog, p.cogsHeld, pieceTaken(cogs()));

  // These copies hide what has been taken from the cabinet in `zoom5`, and give nothing out.
  timeline("tab1")
      .in("bg1")
      .in("zoom25")
      .frame(2)
      .skipTo(3, emptied)
      .hides("thing2", taken(Item::Diary))
      .hides("thingsa9", p.leftCabinetCog);
}

// The battery lies in the view itself, with no timeline to hide it in the room; `room()` does
// that, and `television()` does it for `zoom22`.
void Level13::speaker() {
  view("zoom12").piece("thingss5", Item::Batteries, p.speakerBattery, p.batteriesHeld,
                       pieceTaken(batteries()));
}

}  // namespace vestry::levels::level13
