// The round key hangs over the logs: burn its cord, rake it out and wipe it.
#include "levels/level1/level1.hpp"

namespace vestry::levels::level1 {

void Level1::candles() {
  view("zoom1")
      .piece("handle1", Item::Candles, p.leftCandleTaken, p.candlesHeld)
      .piece("handle2", Item::Candles, p.rightCandleTaken, p.candlesHeld);
  countTooltip(Item::Candles, p.candlesHeld, " candle");
}

void Level1::pottedTree() {
  timeline("sill").frame(1).pickUp("object3", Item::PottedTree);

  panel(1, Item::PottedTree);
  Timeline& t = timeline("panel1.plant");
  t.frame(1).onTap("tree", then().sets(p.twigBroken).goesOn());
  t.frame(2).showsIcon(Item::PottedTree, 3).pickUp("object4", Item::Twig);
  finishedWith(Item::PottedTree, taken(Item::Twig), p.treeGone);
}

void Level1::tissues() {
  // The piece's script changes the bun at once; the shows() after it does the same for a player
  // who comes back later.
  view("zoom4")
      .piece("paper3", Item::Tissues, p.bunTissueTaken, p.tissuesHeld, then().shows("bun", 2))
      .shows("bun", 2, p.bunTissueTaken);

  Timeline& cup = timeline("teacup");
  cup.frame(1)
      .piece("paper4", Item::Tissues, p.cupTissueTaken, p.tissuesHeld, then().goesOn())
      .skipTo(3, p.cupTissueTaken);
  cup.frame(2).step(200ms);

  countTooltip(Item::Tissues, p.tissuesHeld, "  tissue");
}

/// The icon goes with the last tissue, and comes back with the next one that is found.
Script Level1::spendTissue() {
  // The count drops before it is tested: from 2 it goes to 1 and the icon stays, from 1 it goes to
  // 0 and the icon is spent.
  return then().adds(p.tissuesHeld, -1).when(equals(p.tissuesHeld, 0), then().spends());
}

void Level1::fireplace() {
  // Both candles share one icon, so a single spends() uses up the pair, and one candle alone
  // lights nothing.
  use(Item::Candles)
      .in("zoom2")
      .given(equals(p.candlesHeld, 2))
      .once(p.fireLit)
      .spends()
      .shows("campfire", 2);
  use(Item::Twig).in("zoom2").given(p.fireLit).once(p.keyRakedOut).spends().shows("campfire", 7);
  use(Item::Tissues)
      .in("zoom2")
      .given(p.keyRakedOut)
      .once(p.keyWiped)
      .shows("campfire", 10)
      .also(spendTissue());

  const Script clearHearth = then().hides("key").hides("paper");
  Timeline& t = timeline("campfire");
  // On a return the skips chain: with the key wiped, frame 1 leads to 6, 6 to 9 and 9 to 10. That
  // needs the earlier flags set too, which the given() conditions above see to.
  t.frame(1).useTarget("fire1").skipTo(6, p.fireLit);
  t.frames(2, 5).step(200ms);
  t.frame(6).useTarget("fire2").skipTo(9, p.keyRakedOut);
  t.frames(7, 8).step(100ms);
  t.frame(9).useTarget("fire3").skipTo(10, p.keyWiped);
  // The hearth is cleared in two cases: at the moment the key is taken, and on reaching this frame
  // with the key already gone.
  t.frame(10)
      .pickUp("object2", Item::RoundKey, clearHearth)
      .when(taken(Item::RoundKey), clearHearth);
}

}  // namespace vestry::levels::level1
