// The pen case holds a craft knife, which slits the tape of the shoe box. Tipping the second shoe,
// by hand or by tilting the whole room, rolls a glass ball out of its toe: the empty cup of the
// colour lock.
#include "levels/level10/level10.hpp"

namespace vestry::levels::level10 {

void Level10::penCase() {
  panel(1, Item::PenCase).closed.showsIcon(Item::PenCase, 2, p.penCaseOpened);
  finishedWith(Item::PenCase, taken(Item::CraftKnife), p.penCaseSpent);

  Timeline& t = timeline("panel1_mc.pencase");
  t.frame(1).onTap("pen1", then().sets(p.penCaseOpened).goesTo(2));
  t.frame(2).pickUp("object4", Item::CraftKnife);
}

void Level10::shoeBox() {
  use(Item::CraftKnife).on("hitobj3").once(p.boxCut).shows("shoebox", 2).spends();
  view("s3").useTarget("hitobj3", p.boxCut);

  Timeline& t = timeline("shoebox").in("s3");
  t.frame(1).skipTo(7, p.boxLidOpen).skipTo(6, p.boxCut);
  t.frame(2).blocks().step(300ms);
  t.frames(3, 5).step(300ms);
  t.frame(6).unblocks().onTap("boxclick", then().sets(p.boxLidOpen).goesTo(7));
  t.frame(7).pickUp("object5", Item::Shoes);

  Timeline& twin = timeline("shoebox").in("bg1");
  twin.frame(1).skipTo(7, p.boxLidOpen).skipTo(6, p.boxCut);
  twin.frame(7).hides("object5", taken(Item::Shoes));
}

void Level10::shoes() {
  Panel& shown = panel(2, Item::Shoes);
  shown.opening.sets(p.tiltArmed);
  shown.closing.clears(p.tiltArmed);
  shown.closed.showsIcon(Item::Shoes, 2, p.firstShoeMoved).showsIcon(Item::Shoes, 6, p.shoesMoved);
  finishedWith(Item::Shoes, taken(Item::GlassBall), p.shoesSpent);

  // Tilting is never needed: the second shoe, with its tag, can be tipped by hand all the way.
  Timeline& t = timeline("panel2_mc.shoes");
  t.frame(1).onTap("shoe1", then().sets(p.firstShoeMoved).goesTo(2));
  t.frames(2, 5).onTap("shoe2", then().goesTo(6));
  t.frame(6).sets(p.shoesMoved).pickUp("object7", Item::GlassBall);
}

/// Raising the picture's right edge, laying the phone flat or standing it upright tips the second
/// shoe one frame a reading; the way a phone is usually held does nothing.
void Level10::tilt() {
  constexpr double threshold = 0.2;
  constexpr int tippable = 2;
  constexpr int tipped = 6;
  clip().onTilt([this](const device::Tilt& reading) {
    const bool counts = reading.x > threshold || reading.y < threshold || reading.z < threshold;
    Clip& shown = clip()["panel2_mc.shoes"];
    if (counts && p.tiltArmed && shown.frame() >= tippable && shown.frame() < tipped) {
      shown.goTo(shown.frame() + 1);
    }
  });
}

void Level10::glassBall() {
  use(Item::GlassBall).on("hitobj12").once(p.ballInCup).shows("balls", 2).spends();
  view("s12").from("s11").useTarget("hitobj12", p.ballInCup).shows("balls", 2, p.ballInCup);
}

}  // namespace vestry::levels::level10
