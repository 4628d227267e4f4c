// The things to look at closely, in their slide panels. Some hold what another thing opens; the
// card, the envelope and the map unfold to show a clue.
#include "levels/level7/level7.hpp"

namespace vestry::levels::level7 {
namespace {

constexpr Duration step = 300ms;

}  // namespace

/// Its battery bay is empty. With the battery in, it lights, and its button shows the slide.
void Level7::slideViewer() {
  panel(1, Item::SlideViewer);
  timeline("panel1").frame(1).useTarget("hitstobj1");
  use(Item::Battery).on("hitstobj1").spends().hides("panel1.hitstobj1").shows("panel1.objj", 2);

  Timeline& t = timeline("panel1.objj");
  t.frame(2).also(setsIcon(Item::SlideViewer, 2)).step(step);
  t.frame(3).also(setsIcon(Item::SlideViewer, 3)).onTap("zs", then().goesOn());
  t.frame(4).sets(p.slideLit);
}

/// Taped shut: the paper knife cuts it open on the airmail envelope.
void Level7::parcel() {
  panel(2, Item::Parcel);
  timeline("panel2").frame(1).useTarget("hitstobj2");
  use(Item::PaperKnife).on("hitstobj2").spends().hides("panel2.hitstobj2").shows("panel2.objj", 2);

  Timeline& t = timeline("panel2.objj");
  t.frames(2, 6).step(step);
  t.frame(7).also(setsIcon(Item::Parcel, 7)).pickUp("thing6", Item::AirmailEnvelope);
  finishedWith(Item::Parcel, taken(Item::AirmailEnvelope), p.parcelGone);
}

/// Four screws hold its lid; under it lie the crank handle and the door key.
void Level7::screwedCase() {
  constexpr int open = 6;
  const Condition shownOpen = iconOn(Item::ScrewedCase, open);

  // Its icon shows the open case with what is still in it.
  panel(3, Item::ScrewedCase)
      .closing.when(shownOpen,
                    setsIcon(Item::ScrewedCase, open - 1).also(setsIcon(Item::ScrewedCase, open)));
  timeline("panel3").frame(1).useTarget("hitstobj3");
  use(Item::Screwdriver).on("hitstobj3").spends().hides("panel3.hitstobj3").shows("panel3.objj", 2);

  Timeline& t = timeline("panel3.objj");
  t.frames(2, open - 1).step(step);
  t.frame(open)
      .also(setsIcon(Item::ScrewedCase, open))
      .pickUp("thing16", Item::DoorKey)
      .pickUp("thing15", Item::CrankHandle);

  Timeline& icon = timeline("storagedevice.stobj3.obj3");
  icon.frame(open)
      .hides("thing16", taken(Item::DoorKey))
      .hides("thing15", taken(Item::CrankHandle));
  finishedWith(Item::ScrewedCase, allOf(taken(Item::CrankHandle), taken(Item::DoorKey)),
               p.caseGone);
}

/// Its back is open on the battery.
void Level7::pocketRadio() {
  panel(4, Item::PocketRadio);
  timeline("panel4").frame(1).pickUp("thing14", Item::Battery);
  finishedWith(Item::PocketRadio, taken(Item::Battery), p.radioGone);
}

/// A tap unfolds it, and its icon remembers that it was read.
void Level7::clue(int panelNumber, Item item) {
  panel(panelNumber, item);
  const std::string content = "panel" + std::to_string(panelNumber) + ".objj";
  Timeline& t = timeline(content);
  t.frame(1).onTap("zs", then().goesOn());
  t.frame(2).also(setsIcon(item, 2));
}

}  // namespace vestry::levels::level7
