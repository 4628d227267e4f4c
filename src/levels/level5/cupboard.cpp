// The tall cupboard: the screwdriver opens its lower hatch on the travel case, which holds the
// three dolls; the inked map's code opens its upper door on the door key.
#include "levels/level5/level5.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level5 {
namespace {

constexpr int hatchOpen = 6;
constexpr int caseOpen = 4;

}  // namespace

void Level5::lowerHatch() {
  use(Item::Screwdriver).on("hitstobj1").once(p.hatchUnscrewed).spends().shows("cu2", 2);
  view("zoom6")
      .link("zss3", "zoom7", p.hatchUnscrewed)
      .shows("cup.cu1", 2, p.upperDoorOpen)
      .shows("cup.cu2", hatchOpen, p.hatchUnscrewed);
  view("zoom7").from("zoom6");

  Timeline& screws = timeline("cu2").in("zoom7");
  screws.frame(1).useTarget("hitstobj1");
  screws.frame(2).blocks().step(300ms);
  screws.frames(3, 4).step(300ms);
  screws.frame(5).unblocks().after(300ms, then().opens("zoom6"));

  timeline("cup.cu2").in("zoom6").frame(hatchOpen).pickUp("thing1", Item::TravelCase);
}

/// Its straps, then its lid; inside lie the three dolls.
void Level5::travelCase() {
  Timeline& t = timeline("panel1.case");
  t.frame(1).onTap("zs3", setsIcon(Item::TravelCase, 2).goesOn());
  t.frame(2).onTap("zs4", setsIcon(Item::TravelCase, 3).goesOn());
  t.frame(3).onTap("zs5", setsIcon(Item::TravelCase, caseOpen).sets(p.caseOpened).goesOn());
  t.frame(caseOpen)
      .pickUp("thing4", Item::Doll)
      .pickUp("thing11", Item::SecondDoll)
      .pickUp("thing12", Item::ThirdDoll);

  // The icon shows the open case with the dolls still in it.
  Timeline& icon = timeline("storagedevice.stobj1.obj1");
  icon.frame(caseOpen)
      .hides("thing4", taken(Item::Doll))
      .hides("thing11", taken(Item::SecondDoll))
      .hides("thing12", taken(Item::ThirdDoll));

  panel(1, Item::TravelCase)
      .closing.also(setsIcon(Item::TravelCase, 1, p.caseOpened))
      .also(setsIcon(Item::TravelCase, caseOpen, p.caseOpened));
  finishedWith(Item::TravelCase,
               allOf(taken(Item::Doll), taken(Item::SecondDoll), taken(Item::ThirdDoll)),
               p.caseGone);
}

/// Three dials; the map, once inked, shows how many of each sign the city has.
void Level5::upperDoor() {
  const puzzles::DialLock dials{
      .solution = {2, 4, 8},
      .gate = p.mapInked,
      .armingDelay = 100ms,
      .success = {
          .atOnce = then().advert(),
          .delay = 300ms,
          .then = then().sets(p.upperDoorOpen).consumesFinished(Item::CityMap).opens("zoom14")}};
  finishedWith(Item::CityMap, p.upperDoorOpen, p.mapGone);

  view("zoom14").link("zss5", "zoom15", p.upperDoorOpen).shows("cup.cu1", 2, p.upperDoorOpen);
  view("zoom15").from("zoom14").puzzle("puz", dials);

  Timeline& holder = timeline("cup.cu1").in("zoom6").in("zoom14");
  holder.frame(2).pickUp("thing10", Item::DoorKey);
}

}  // namespace vestry::levels::level5
