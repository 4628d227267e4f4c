// The telephone card opens the strongbox on a winding handle; the handle rolls up the blind over
// the fresco, whose fish open the casket on a blank card. The candle from the niche, lit with a
// match from the mantel's matchbox, scorches the card, and the scorch marks give the keypad's code.
#include "levels/level8/level8.hpp"
#include "levels/puzzles/dial_lock.hpp"

namespace vestry::levels::level8 {
namespace {

constexpr Duration step = 300ms;

/// The dials of the level's locks, which open 300 ms after the solving turn.
puzzles::DialLock dials(std::vector<int> solution, Condition gate, Script opened) {
  return {.dials = {"g"},
          .solution = std::move(solution),
          .gate = std::move(gate),
          .armingDelay = 100ms,
          .success = {.atOnce = then().advert(), .delay = step, .then = std::move(opened)}};
}

}  // namespace

/// Panel content: the matchbox goes on sliding open while its panel is folded away.
void Level8::matchbox() {
  panel(4, Item::Matchbox);
  finishedWith(Item::Matchbox, taken(Item::Match), p.matchboxGone);
  view("zoom14").pickUp("thing20", Item::DiamondTile).pickUp("thing15", Item::Matchbox);
  timeline("hi_mc").in("bg1").frame(1).hides("thing15", taken(Item::Matchbox));

  constexpr Duration slide = 400ms;
  Timeline& t = timeline("panel4.matchbox_mc");
  t.frame(1).onTap("matchbox", then().goesTo(2));
  t.frame(2).blocks().step(step);
  t.frames(3, 4).step(slide);
  t.frame(5).unblocks().showsIcon(Item::Matchbox, 2).pickUp("thing16", Item::Match);
}

void Level8::strongbox() {
  constexpr int opened = 2;
  constexpr int emptied = 3;
  Timeline& t = timeline("numb_mc").in("zoom5");
  t.frame(1)
      .skipTo(opened, p.strongboxOpen)
      .puzzle("", dials({10, 5, 4, 3, 2}, p.receiverLifted,
                        then().sets(p.strongboxOpen).goesTo(opened)));
  t.frame(opened).skipTo(emptied, taken(Item::WindingHandle)).pickUp("thing4", Item::WindingHandle);

  timeline("bv_mc").in("bg1").frame(opened).skipTo(emptied, taken(Item::WindingHandle));
}

void Level8::blind() {
  use(Item::WindingHandle).on("hitstobj13").once(p.blindWound).spends().shows("cloth_mc", 2);

  constexpr int raised = 3;
  Timeline& t = timeline("cloth_mc").in("zoom2");
  t.frame(1).skipTo(raised, p.blindWound).useTarget("hitstobj13");
  t.frame(2).blocks().step(step);
  t.frame(raised).sets(p.blindRaised).unblocks();
}

void Level8::casket() {
  constexpr int opened = 3;
  constexpr int emptied = 4;
  Timeline& t = timeline("ca_mc.ca1_mc").in("zoom12");
  t.frame(1)
      .skipTo(opened, p.casketOpen)
      .puzzle("", dials({4, 3, 2}, p.blindRaised, then().sets(p.casketOpen).goesTo(opened)));
  t.frame(opened).skipTo(emptied, taken(Item::BlankCard)).pickUp("thing23", Item::BlankCard);

  timeline("ca_mc").in("bg1").frame(opened).skipTo(emptied, taken(Item::BlankCard));
}

/// Lit by the match, the candle scorches the blank card held over its flame.
void Level8::candle() {
  panel(5, Item::Candle);
  finishedWith(Item::Candle, taken(Item::ScorchedCard), p.candleGone);

  use(Item::Match)
      .inPanelOf(Item::Candle)
      .on("hitstobj14")
      .once(p.candleLit)
      .spends()
      .shows("panel5.candle_mc", 2);
  use(Item::BlankCard)
      .inPanelOf(Item::Candle)
      .on("hitstobj15")
      .once(p.cardScorched)
      .spends()
      .shows("panel5.candle_mc", 3);

  Timeline& t = timeline("panel5.candle_mc");
  t.frame(1).useTarget("hitstobj14");
  t.frame(2).showsIcon(Item::Candle, 2).useTarget("hitstobj15");
  t.frame(3).showsIcon(Item::Candle, 3).pickUp("thing17", Item::ScorchedCard);
}

/// The card stays until the keypad has taken its code.
void Level8::card() {
  panel(6, Item::ScorchedCard).consumesOnClosing = false;
  finishedWith(Item::ScorchedCard, p.keypadOpen, p.cardGone);
}

}  // namespace vestry::levels::level8
