// The square key is in a tin chest on the floor of the fish tank, for the radio's magnet to lift.
#include "levels/level1/level1.hpp"

namespace vestry::levels::level1 {

void Level1::radio() {
  // The sofa needs the knife, so it comes back even if the player does not stay to watch.
  const Script returnKnife =
      then().when(notYet(p.knifeReturned), then().sets(p.knifeReturned).gives(Item::PocketKnife));

  use(Item::Screwdriver).in("zoom1").once(p.radioUnscrewed).spends().shows("radio", 2);

  Timeline& t = timeline("radio");
  t.frame(1).useTarget("hitradio").skipTo(7, p.radioUnscrewed);
  t.frame(2).onLeaving(returnKnife);
  t.frames(2, 6).step(200ms);
  t.frame(6).also(returnKnife);
  t.frame(7).pickUp("object9", Item::Speaker);
}

void Level1::photo() {
  timeline("shelf").frame(1).pickUp("object11", Item::Photo);

  panel(5, Item::Photo);
  timeline("panel5.object11").frame(1).pickUp("object8", Item::HexKey);
  finishedWith(Item::Photo, taken(Item::HexKey), p.photoGone);
}

void Level1::speaker() {
  panel(4, Item::Speaker).closed.showsIcon(Item::Speaker, 2, p.speakerUnbolted);
  use(Item::HexKey)
      .inPanelOf(Item::Speaker)
      .once(p.speakerUnbolted)
      .spends()
      .shows("panel4.speaker", 2);

  Timeline& t = timeline("panel4.speaker");
  t.frame(1).useTarget("speak");
  t.frame(2).pickUp("object10", Item::Magnet);
  finishedWith(Item::Speaker, taken(Item::Magnet), p.speakerGone);
}

void Level1::fishTank() {
  Timeline& pilotLamp = timeline("lamp");
  pilotLamp.frame(1).stepTo(2, 500ms);
  pilotLamp.frame(2).stepTo(1, 500ms);

  use(Item::Magnet).in("zoom9").once(p.chestLifted).spends().shows("fishtank", 2);

  Timeline& t = timeline("fishtank");
  t.frame(1).useTarget("fish1").skipTo(10, p.chestLifted);
  t.frames(2, 9).step(200ms);
  t.frame(10).pickUp("object16", Item::TinChest);

  panel(6, Item::TinChest);
  timeline("panel6.chest").frame(1).pickUp("object14", Item::SquareKey);
  finishedWith(Item::TinChest, taken(Item::SquareKey), p.chestGone);
}

}  // namespace vestry::levels::level1
