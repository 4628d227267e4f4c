// Four batteries wake the electric lock of the right-hand cabinet, which holds the jewel box. Its
// letter lock spells what the records say.
#include "levels/level13/level13.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level13 {

// The view shows the sockets already filled, while `sockets()` adds the rules for putting a
// battery in. Both count the bays from 1, so `hitstobj1` goes with `s1` and the first flag of the
// row.
void Level13::batteryLock() {
  constexpr Numbered socket{"hitstobj"};
  constexpr Numbered light{"s"};
  View& bays = view("zoom7").from("zoom5");
  for (int bay = 1; bay <= p.batteriesIn.size(); ++bay) {
    bays.useTarget(socket(bay), p.batteriesIn[bay]).shows(light(bay), 2, p.batteriesIn[bay]);
  }
  bays.skipToView("zoom5", p.batteriesIn);

  // With no holder, the targets and lights lie directly in the view.
  sockets(batteries(), p.batteriesIn, "", 1, then().opens("zoom5").spends().advert());
}

void Level13::rightCabinet() {
  // The cabinet counts as empty only when both the jewel box and the cog are gone; with one of
  // them left, frame 2 must stay so that it can still be taken.
  const Condition emptied = allOf(taken(Item::JewelBox), p.rightCabinetCog);
  constexpr Numbered light{"tab2.s"};
  for (View* shown : {&mainView(), &view("zoom5"), &view("zoom25")}) {
    for (int bay = 1; bay <= p.batteriesIn.size(); ++bay) {
      shown->shows(light(bay), 2, p.batteriesIn[bay]);
    }
    shown->shows("tab2", 2, p.batteriesIn);
  }
  view("zoom5").link("www1", "zoom7", either(Condition{p.batteriesIn}, emptied));

  timeline("tab2")
      .in("zoom5")
      .frame(2)
      .skipTo(3, emptied)
      .pickUp("thing7", Item::JewelBox)
      .piece("thingsa8", Item::Cogs, p.rightCabinetCog, p.cogsHeld, pieceTaken(cogs()));

  // The room and `zoom25` only mirror the cabinet: they hide what was taken in `zoom5` and offer
  // nothing themselves. They skip on the same condition, so all the views agree.
  timeline("tab2")
      .in("bg1")
      .in("zoom25")
      .frame(2)
      .skipTo(3, emptied)
      .hides("thing7", taken(Item::JewelBox))
      .hides("thingsa8", p.rightCabinetCog);
}

// The box goes from a tap on frame 1 to the lock on frame 2 and the contents on frame 3. Both
// conditions can hold at once, so the rules for `unlocked` stand after those for `open`.
void Level13::jewelBox() {
  const Condition open = p.jewelBoxOpened;
  const Condition unlocked = p.jewelBoxUnlocked;
  Panel& box = panel(7, Item::JewelBox);
  box.style.parkAt = {-1989.4, 393.9};
  box.closed.shows("obj7", 1, open)
      .shows("obj7", 3, unlocked)
      .showsIcon(Item::JewelBox, 1, open)
      .showsIcon(Item::JewelBox, 3, unlocked);
  finishedWith(Item::JewelBox, allOf(taken(Item::CardCase), taken(Item::Screwdriver)),
               p.jewelBoxSpent);

  const puzzles::DialLock rocker{
      .solution = {18, 15, 3, 11, 5, 18},
      .gate = p.recordsSeen,
      .success = {.atOnce = then().advert().later(
                      100ms, then().sets(p.jewelBoxLockOpen).shows("panel7.obj7", 3))}};

  Timeline& t = timeline("panel7.obj7");
  t.frame(1).onTap("box", then().sets(p.jewelBoxOpened).goesTo(2));
  t.frame(2).puzzle("loun2", rocker);
  // The lock sets `jewelBoxLockOpen`, but the closed panel and the icon go by `jewelBoxUnlocked`,
  // which is set only here, on reaching the frame.
  t.frame(3)
      .sets(p.jewelBoxUnlocked)
      .pickUp("thing13", Item::CardCase)
      .pickUp("thing14", Item::Screwdriver);

  // An icon sent to frame 3 moves straight on to frame 2, so the hiding of taken things is needed
  // there alone.
  Timeline& icon = timeline("storagedevice.stobj7");
  icon.frame(2).hides("thing13", taken(Item::CardCase)).hides("thing14", taken(Item::Screwdriver));
  icon.frame(3).goesTo(2);
}

// Showing the view is enough to set the flag that gates the jewel box's lock.
void Level13::records() { view("zoom14").sets(p.recordsSeen); }

}  // namespace vestry::levels::level13
