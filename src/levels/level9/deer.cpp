// The corkscrew draws the stoneware bottle's cork, and the bottle tips out a matchbox. Its match
// burns down the wood pile, whose ashes leave a long hook; the hook hauls in the deer's rope, and
// the head swings aside from the niche with the door's key.
#include "levels/level9/level9.hpp"

namespace vestry::levels::level9 {

void Level9::bottle() {
  use(Item::Corkscrew).on("hhit8").once(p.corkscrewIn).shows("bot", 2).consumesFinished();
  finishedWith(Item::Corkscrew, p.corkscrewIn, spent(Item::Corkscrew));
  view("z14").useTarget("hhit8", p.corkscrewIn);

  // Made anew, the bottle is corked again and takes no press: a matchbox left in it is collected
  // by the back button instead.
  Timeline& t = timeline("bot");
  t.frames(2, 4).onTap("bot_hit", then().goesOn());
  t.frame(2).hidesBack();
  t.frame(5).showsBack().sets(p.bottleOpen).pickUp("stobj14", Item::Matchbox);
  afterBack().when(allOf(p.bottleOpen, notYet(p.matchboxCollected), notYet(taken(Item::Matchbox))),
                   then().sets(p.matchboxCollected).gives(Item::Matchbox));
}

void Level9::matchbox() {
  panel(9, Item::Matchbox);
  timeline("panel9").frame(1).pickUp("stobj15", Item::Match);
  finishedWith(Item::Matchbox, taken(Item::Match), spent(Item::Matchbox));
}

void Level9::hearth() {
  use(Item::Match).on("hhit9").once(p.woodLit).shows("wood", 2).consumesFinished();
  finishedWith(Item::Match, p.woodLit, spent(Item::Match));
  view("z15").useTarget("hhit9", p.woodLit);

  Timeline& t = timeline("wood").in("z15");
  t.frame(1).skipTo(5, p.woodLit);
  t.frame(2).blocks().step(300ms);
  t.frames(3, 4).step(300ms);
  t.frame(5).unblocks().pickUp("stobj16", Item::Hook);

  Timeline& twin = timeline("wood").in("bg1");
  twin.frame(1).skipTo(2, p.woodLit);
  twin.frame(2).hides("stobj16", taken(Item::Hook));
}

void Level9::deer() {
  use(Item::Hook).on("hhit10").once(p.ropeCaught).shows("deer", 2).consumesFinished();
  finishedWith(Item::Hook, p.ropeCaught, spent(Item::Hook));
  view("z16").useTarget("hhit10", p.ropeCaught);

  // Four presses haul the rope down, and a fifth swings the head aside.
  constexpr int hauledDown = 6;
  Timeline& t = timeline("deer").in("z16");
  t.frame(1).skipTo(hauledDown, p.ropeCaught);
  t.frame(2).hidesBack();
  t.frames(2, hauledDown - 1).onTap("rope_hit1", then().goesOn());
  t.frame(hauledDown)
      .sets(p.matchboxCollected)
      .showsBack()
      .onTap("rope_hit1", then().sets(p.deerSwungAside).opens("bg1"));

  Timeline& twin = timeline("deer").in("bg1");
  twin.frame(1).skipTo(3, p.deerSwungAside).skipTo(2, p.ropeCaught);
  twin.frame(3).link("der_hit", "z19", taken(Item::DoorKey)).hides("stobj17", taken(Item::DoorKey));
  view("z19").pickUp("stobj17", Item::DoorKey);
}

}  // namespace vestry::levels::level9
