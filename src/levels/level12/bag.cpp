// The card with four windows, laid straight on the diary's digit grid, shows the code of the bag's
// lock, one digit a row. The bag holds a medicine tin, the tin a roll of knives, and the roll the
// knife for the rope on the door.
#include "levels/level12/level12.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level12 {

void Level12::diary() {
  use(Item::Card).on("hitobj1").once(p.cardInDiary).shows("panel5_mc.diaryy", 4).spends();
  panel(5, Item::Diary)
      .closed.showsIcon(Item::Diary, 2, p.diaryOpened)
      .showsIcon(Item::Diary, 3, p.diaryTurned)
      .showsIcon(Item::Diary, 4, p.cardInDiary)
      .showsIcon(Item::Diary, 5, p.cardLaidStraight)
      .shows("diaryy", 5, p.cardLaidStraight);
  finishedWith(Item::Diary, p.bagOpen, p.diarySpent);

  Timeline& t = timeline("panel5_mc.diaryy");
  t.frame(1).onTap("diary1", then().sets(p.diaryOpened).goesTo(2));
  t.frame(2).onTap("diary2", then().sets(p.diaryTurned).goesTo(3));
  t.frame(3).useTarget("hitobj1");
  t.frame(4).onTap("diary3", then().sets(p.cardLaidStraight).goesTo(5));
  t.frame(5).onTap("diary4", then().goesTo(6));
}

/// A dial's frame k shows the digit k - 1.
void Level12::numberLock() {
  view("s19").link("hita3", "s20", p.bagOpen);
  view("s20").from("s19").puzzle(
      "puzzlee1",
      puzzles::DialLock{
          .dials = {"z"},
          .solution = {7, 3, 6, 5},
          .gate = p.cardLaidStraight,
          .armingDelay = 300ms,
          .success = {.atOnce = then().advert(),
                      .delay = 300ms,
                      .then = then().sets(p.bagOpen).consumesFinished(Item::Diary).opens("s19")}});
}

void Level12::bag() {
  for (View* shown : {&mainView(), &view("s19")}) shown->shows("bag1", 2, p.bagOpen);
  timeline("bag1").in("s19").frame(2).pickUp("object9", Item::MedicineTin);
  timeline("bag1").in("bg1").frame(2).hides("object9", taken(Item::MedicineTin));
}

void Level12::medicineTin() {
  panel(6, Item::MedicineTin).closed.showsIcon(Item::MedicineTin, 2, p.tinOpened);
  finishedWith(Item::MedicineTin, taken(Item::KnifeRoll), p.tinSpent);

  Timeline& t = timeline("panel6_mc.medicine");
  t.frame(1).onTap("medicine1", then().sets(p.tinOpened).goesTo(2));
  t.frame(2).pickUp("object14", Item::KnifeRoll);
}

void Level12::knifeRoll() {
  panel(7, Item::KnifeRoll)
      .closed.showsIcon(Item::KnifeRoll, 2, p.rollUntied)
      .showsIcon(Item::KnifeRoll, 3, p.rollUnrolled);
  finishedWith(Item::KnifeRoll, taken(Item::Knife), p.rollSpent);

  Timeline& t = timeline("panel7_mc.knives");
  t.frame(1).onTap("knife1", then().sets(p.rollUntied).goesTo(2));
  t.frame(2).onTap("knife2", then().sets(p.rollUnrolled).goesTo(3));
  t.frame(3).pickUp("object15", Item::Knife);
}

}  // namespace vestry::levels::level12
