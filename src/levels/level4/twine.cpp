// The ball of twine ends in a magnet, which fishes the zip's slider out of the vase; the zip opens
// the sofa's seat on the postcard.
#include "levels/level4/level4.hpp"

namespace vestry::levels::level4 {

/// Cut its knot, and each tap unwinds a layer, down to the magnet.
void Level4::twine() {
  view("zoom17").pickUp("thing3", Item::Twine);
  panel(3, Item::Twine);
  use(Item::Scissors)
      .on("hitstobj10")
      .inPanelOf(Item::Twine)
      .hides("panel3.hitstobj10")
      .also(iconShows(Item::Twine, 2))
      .spends()
      .shows("panel3.ball", 2);
  timeline("panel3").frame(1).useTarget("hitstobj10");

  constexpr int knotCut = 2;
  constexpr int magnetFree = 7;
  Timeline& ball = timeline("panel3.ball");
  for (int layer = knotCut; layer < magnetFree; ++layer) {
    ball.frame(layer).onTap("zs9", iconShows(Item::Twine, layer + 1).goesOn());
  }
  ball.frame(magnetFree).pickUp("thing10", Item::Magnet);
  finishedWith(Item::Twine, taken(Item::Magnet), p.twineGone);
}

/// The slider lies at the bottom of a vase too narrow for a hand.
void Level4::vase() {
  use(Item::Magnet).on("hitstobj4").once(p.sliderFished).spends().shows("glass", 2);

  Timeline& t = timeline("glass").in("zoom17");
  t.frame(1).skipTo(6, p.sliderFished).useTarget("hitstobj4");
  t.frame(2).blocks().step(300ms);
  t.frames(3, 4).step(300ms);
  t.frame(5).step(100ms);
  t.frame(6).unblocks().pickUp("thing11", Item::ZipSlider);

  Timeline& twin = timeline("glass").in("bg1");
  twin.frame(1).skipTo(6, p.sliderFished);
  twin.frame(6).pickUp("thing11", Item::ZipSlider);
}

void Level4::sofa() {
  use(Item::ZipSlider).on("hitstobj6").once(p.seatUnzipped).spends().shows("soba", 2);

  Timeline& t = timeline("soba").in("zoom18");
  t.frame(1).skipTo(5, p.seatUnzipped).useTarget("hitstobj6");
  t.frames(2, 4).step(300ms);
  t.frame(5).pickUp("thing4", Item::Postcard);

  Timeline& twin = timeline("soba").in("bg1");
  twin.frame(1).skipTo(5, p.seatUnzipped);
  twin.frame(5).pickUp("thing4", Item::Postcard);
}

/// Its back has the stamps whose order opens the bag's clasp.
void Level4::postcard() {
  panel(4, Item::Postcard);
  timeline("panel4.postcard")
      .frame(1)
      .onTap("zs4", iconShows(Item::Postcard, 2).sets(p.postcardRead).goesOn());
  finishedWith(Item::Postcard, p.claspOpen, p.postcardGone);
}

}  // namespace vestry::levels::level4
