// The knife box on the sideboard is tied shut with twine, which the scissors cut. Inside lies a
// sheathed knife; bare, it slits the raffia sleeve of the water bottle, whose label gauges set the
// bag's dials. The bag holds a travel iron.
#include "levels/level11/level11.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level11 {

void Level11::knifeBox() {
  constexpr int untied = 4;
  constexpr int open = 5;
  const std::string box = "cupboard1.nifecup";
  use(Item::Scissors).on("hitobj2").once(p.twineCut).shows(box, 2).spends();
  view("s11").link("hita3", "s12", p.twineCut);
  view("s12").from("s11").useTarget("hitobj2", p.twineCut);

  // The knot is cut, the twine falls away, and the view draws back to the whole box.
  Timeline& cut = timeline(box).in("s12");
  cut.frame(2).blocks().step(300ms);
  cut.frame(3).step(300ms);
  cut.frame(untied).after(300ms, then().opens("s11"));

  Timeline& t = timeline(box).in("s11");
  t.frame(1).skipTo(open, p.knifeBoxOpened).skipTo(untied, p.twineCut);
  t.frame(untied).onTap("knifeboxx", then().sets(p.knifeBoxOpened).goesTo(open));
  t.frame(open).pickUp("object6", Item::SheathedKnife);

  Timeline& twin = timeline(box).in("bg1").in("s4").in("s9");
  twin.frame(1).skipTo(open, p.knifeBoxOpened).skipTo(untied, p.twineCut);
  twin.frame(open).hides("object6", taken(Item::SheathedKnife));
}

void Level11::sheath() {
  panel(6, Item::SheathedKnife);
  finishedWith(Item::SheathedKnife, taken(Item::Knife), p.sheathSpent);
  timeline("panel6_mc.sheath").frame(1).pickUp("object15", Item::Knife);
}

/// The slit sleeve falls open on the label; a tap enlarges it, which the panel forgets when it
/// shuts.
void Level11::waterBottle() {
  constexpr int labelShown = 5;
  use(Item::Knife).on("hitobj4").once(p.sleeveSlit).shows("panel7_mc.waterbottle", 2).spends();
  panel(7, Item::WaterBottle)
      .closed.when(
          p.sleeveSlit,
          then().showsIcon(Item::WaterBottle, labelShown).shows("waterbottle", labelShown));
  finishedWith(Item::WaterBottle, p.bagOpen, p.bottleSpent);

  Timeline& t = timeline("panel7_mc.waterbottle");
  t.frame(1).useTarget("hitobj4", p.sleeveSlit);
  t.frame(2).blocks().step(300ms);
  t.frames(3, labelShown - 1).step(300ms);
  t.frame(labelShown).unblocks().onTap("water1", then().goesOn());
}

/// Sun, cloud and drop over the dials; the label's gauges fill 5 under the sun, 3 under the cloud
/// and 1 under the drop. Each dial's first frame shows 0.
void Level11::bottleLock() {
  view("s16").link("hita2", "s15", p.bagOpen);
  view("s15").from("s16").puzzle(
      "puzzled1",
      puzzles::DialLock{
          .dials = {"z"},
          .solution = {6, 4, 2},
          .gate = p.sleeveSlit,
          .armingDelay = 300ms,
          .success = {
              .atOnce = then().advert(),
              .delay = 300ms,
              .then = then().sets(p.bagOpen).consumesFinished(Item::WaterBottle).opens("s16")}});
}

void Level11::bag() {
  for (View* shown : {&mainView(), &view("s16")}) shown->shows("bag1", 2, p.bagOpen);
  timeline("bag1").in("s16").frame(2).pickUp("object7", Item::TravelIron);
  timeline("bag1").in("bg1").frame(2).hides("object7", taken(Item::TravelIron));
}

}  // namespace vestry::levels::level11
