// The painting's three roses say how often to press the roses in the vase; then the vase opens on
// the first reel of thread.
#include "levels/level2/level2.hpp"

namespace vestry::levels::level2 {

void Level2::painting() { view("z1").sets(p.paintingSeen); }

/// Rose k opens one ring of petals a press and counts once k rings are open, all in one visit.
void Level2::roses() {
  constexpr int roseCount = 3;
  View& vase = view("z3");
  for (int rose = 1; rose <= roseCount; ++rose) vase.clears(p.roseOpen[rose]);

  const Script allOpen = then().when(p.roseOpen, then().sets(p.rosesSolved).opens("z2").advert());
  for (int rose = 1; rose <= roseCount; ++rose) {
    const std::string name = std::to_string(rose);
    Timeline& t = timeline("rose" + name).in("z3");
    t.frames(1, rose).onTap("rose_hit" + name, then().when(p.paintingSeen, then().goesOn()));
    t.frame(rose + 1).sets(p.roseOpen[rose]).onLevel(allOpen);
  }
}

void Level2::vase() {
  view("z2")
      .link("rose_hit", "z3", p.rosesSolved)
      .shows("rose_mc", 2, both(p.rosesSolved, notYet(p.vaseOpen)))
      .shows("rose_mc", 3, p.vaseOpen);

  Timeline& t = timeline("rose_mc").in("z2");
  t.frame(2).step(200ms);
  t.frame(3)
      .sets(p.vaseOpen)
      .link("rose_hit1", "z4", taken(Item::Reels))
      .hides("stobj1", taken(Item::Reels));

  mainView().shows("rose_mc", 3, p.vaseOpen);
  timeline("rose_mc").in("bg1").frame(3).hides("stobj1", taken(Item::Reels));

  view("z4").piece("stobj1", Item::Reels, taken(Item::Reels), p.reelsHeld, showReels());
}

}  // namespace vestry::levels::level2
