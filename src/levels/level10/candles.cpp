// Five candles on the shelf, lit with the lighter, show the colour lock's order: the pips on their
// holders number the coloured shapes in their wax. The lock opens the cabinet's left door, with an
// artist's tin that holds charcoal.
#include "levels/level10/level10.hpp"
#include "levels/puzzles/sequence_lock.hpp"

namespace vestry::levels::level10 {

void Level10::candles() {
  for (int number = 1; number <= p.candleLit.size(); ++number) candle(number);
}

/// Each candle borrows the lighter while it catches, and the fifth uses it up.
void Level10::candle(int number) {
  constexpr int firstTarget = 6;
  constexpr int burning = 7;
  const std::string holder = "candles.can" + std::to_string(number);
  const std::string target = "hitobj" + std::to_string(firstTarget + number);
  Flag& lit = p.candleLit[number];

  use(Item::Lighter)
      .on(target)
      .once(lit)
      .hides(holder + "." + target)
      .lendsTo(holder)
      .shows(holder, 2)
      .when(p.candleLit, then().spends().advert());

  Timeline& t = timeline(holder).in("s10");
  t.frame(1).useTarget(target, lit).skipTo(burning, lit);
  t.frame(2).blocks().step(300ms);
  t.frames(3, burning - 1).step(300ms);
  t.frame(burning).unblocks().givesBack();

  mainView().shows(holder, burning, lit);
}

void Level10::colourLock() {
  view("s11").link("hita4", "s12", p.ballCupboardOpen);
  view("s12").puzzle(
      "puzzlec2",
      puzzles::SequenceLock{
          .count = 5,
          .gate = p.candleLit,
          .gateTest = puzzles::SequenceLock::GateTest::AtLastPart,
          .armingDelay = 100ms,
          .success = {.atOnce = then().sets(p.ballCupboardOpen).advert().opens("s11")}});
}

void Level10::ballCupboard() {
  const std::string cupboard = "cupboard2.bluecup";
  for (View* shown : {&mainView(), &view("s11")}) {
    shown->shows(cupboard, 2, p.ballCupboardOpen)
        .shows(cupboard + ".balls", 2, p.ballInCup)
        .shows(cupboard + ".balls", 3, p.ballCupboardOpen);
  }
  timeline(cupboard).in("s11").frame(2).pickUp("object11", Item::ArtistsTin);
  timeline(cupboard).in("bg1").frame(2).hides("object11", taken(Item::ArtistsTin));
}

void Level10::artistsTin() {
  panel(6, Item::ArtistsTin);
  finishedWith(Item::ArtistsTin, taken(Item::Charcoal), p.tinSpent);
  timeline("panel6_mc.tin").frame(1).pickUp("object12", Item::Charcoal);
}

}  // namespace vestry::levels::level10
