/*
 * Builds the level by running one setup method per puzzle from the constructor. These methods
 * declare views, timelines and item uses in terms of the flags in `p`, so puzzles meet through
 * flags, not calls: desk() sets drawerOpen, for instance, and fruitBox() gates its dials on it.
 */
#include "levels/level8/level8.hpp"

namespace vestry::levels::level8 {

Level& create(const Setting& setting) { return setting.clip.attach<Level8>(setting); }

Level8::Level8(const Setting& setting) : LevelWith(setting, itemCount) {
  room();

  crate();
  moneyPig();
  sofa();
  book();
  leatherBag();

  desk();
  geranium();
  fruitBox();
  bottle();
  niche();

  matchbox();
  strongbox();
  blind();
  casket();
  candle();
  card();

  keypad();
  teaTrolley();
  cupboard();
  door();
}

/// The room shows every thing as far as it has come; only the mallet and the cane lie loose in it.
void Level8::room() {
  hitAreas({"zoom10", "zoom1",  "zoom1", "zoom7", "zoom14", "zoom14", "zoom6",  "zoom8",
            "zoom4",  "zoom4",  "",      "",      "zoom17", "zoom2",  "zoom15", "zoom18",
            "zoom13", "zoom12", "zoom3", "zoom9", "zoom11", "zoom5",  "zoom16", "zoom16"});
  // Frame numbers here must agree with the bg1 timelines in the puzzle methods: padlockOpened puts
  // loc_mc on 5, from which niche() skips to 6 once the candle is taken. The heart and shell show
  // only between the use that frees them and their pick-up, so with caneRaked set and HeartCharm
  // untaken, thing8 is visible.
  mainView()
      .pickUp("thing7", Item::Mallet)
      .pickUp("thing9", Item::WalkingCane)
      .hides("thing5", taken(Item::PryBar))
      .hides("thing20", taken(Item::DiamondTile))
      .hides("thing1", taken(Item::Screwdriver))
      .shows("bo_mc", 2, p.bookOpen)
      .shows("cup_mc", 2, p.cupTapped)
      .shows("flower_mc", 2, p.flowerOpen)
      .shows("bu_mc", 2, taken(Item::FruitBox))
      .shows("scissor_mc", 2, taken(Item::Scissors))
      .shows("dra_mc", 2, p.drawerOpen)
      .shows("loc_mc", 5, p.padlockOpened)
      .hides("li_mc", p.padlockOpened)
      .shows("bagbo_mc", 4, p.crateOpen)
      .shows("pig_mc", 4, p.pigBroken)
      .shows("clo_mc", 3, p.blindRaised)
      .shows("ac_mc", 2, p.keypadOpen)
      .shows("door_mc", 2, p.doorAjar)
      .shows("bv_mc", 2, p.strongboxOpen)
      .shows("pu_mc", 3, p.caddyOpen)
      .shows("ca_mc", 3, p.casketOpen)
      .onlyWhile("sho_mc.thing8", allOf(p.caneRaked, notYet(taken(Item::HeartCharm))))
      .onlyWhile("sho_mc.thing11", allOf(p.pigBroken, notYet(taken(Item::ShellCharm))))
      .shows("phone_mc", 2, p.receiverLifted);
}

}  // namespace vestry::levels::level8
