/*
 * Plays level 8 through as one ordered list of steps, each with a label, a done test and an
 * action. Most steps are a single press or the use of one item, either at a place in the room or
 * inside an inspected item's panel; local helpers cover the dial locks, the fruit box and the
 * keypad. The order follows what each step needs: three charms open the bag that holds the
 * corkscrew, and three tiles go into the cupboard before the door key is taken. Progress is read
 * from the level's flags, with one step judged by a clip's frame.
 */
#include "levels/level8/progress.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

using levels::level8::Item;

Walkthrough walkthrough() {
  const Route geranium{"hit1"};
  const Route sill{"hit2"};
  const Route logBasket{"hit4"};
  const Route mantel{"hit5"};
  const Route lectern{"hit7"};
  const Route crate{"hit8"};
  const Route drawer{"hit9"};
  const Route telephone{"hit10"};
  const Route caddy{"hit13"};
  const Route blind{"hit14"};
  const Route cupboard{"hit15"};
  const Route door{"hit16"};
  const Route niche{"hit17"};
  const Route casket{"hit18"};
  const Route keypad{"hit19"};
  const Route moneyPig{"hit20"};
  const Route sofa{"hit21"};
  const Route strongbox{"hit22"};
  const Route cup{"hit23"};
  const Route sewingBasket{"hit24"};

  // The locks start afresh at each entry of their view, so these step in anew.
  const auto setLock = [](Route route, std::string clue, Route lock, std::string dials,
                          std::vector<int> frames) -> Act {
    // The clue is studied first, then the empty route is visited so that going to the lock counts
    // as a new entry even if the player was there before. The dials can then be set from their
    // starting state. For the strongbox that means telephone, room, strongbox, then five dials.
    return [=](Player& me) {
      me.visit(route);
      me.study(clue);
      me.visit({});
      me.visit(lock);
      me.setDials(dials, frames);
    };
  };
  const Act openFruitBox = [](Player& me) {
    // The clue is inside the drawer, so the drawer has to be open by now; the list opens it a few
    // steps earlier. Dials and prize share the one flag th3, so if the box was not emptied the
    // whole action runs again.
    me.visit({"hit9"});
    me.study("the three plates on the drawer's lining");
    me.inspect(Item::FruitBox);
    me.setDials("panel2.box_mc.g", {1, 3, 2});
    me.press("panel2.box_mc.thing3");
  };
  // The keypad hides the back button until its code is in, so the player may be there already.
  const Act enterCode = [=](Player& me) {
    me.inspect(Item::ScorchedCard);
    me.study("the scorch marks");
    // The card's panel is still open from the line before and is put away before the keypad is
    // used.
    me.closePanel();
    // Visiting again from zoom3 would need the back button that is hidden there.
    if (me.level().view() != "zoom3") me.visit(keypad);
    // A player found already at the keypad may have entered something, so this comes before both
    // digits.
    me.pressIfThere("ac_mc.swipe_mc1.clear_mc");
    me.press("ac_mc.swipe_mc1.g2");
    me.press("ac_mc.swipe_mc1.g3");
  };
  // Steps of a clip that has no flag, unless a later flag says they were done.
  const auto reached = [](std::string path, int frame, const char* flag) -> Done {
    // The flag is asked first, so the clip is read only while the later step is still open. The
    // matchbox counts as slid open at frame 2, or once th16 shows the match was taken.
    return
        [path, frame, flag](Player& me) { return me.flag(flag) || me.clip(path).frame() >= frame; };
  };

  // An empty route means the item is pressed in the room itself, without going closer. In useIn
  // the first item is the one inspected and the second the one applied to it, so the candle is lit
  // with the match before the blank card is held to it. Escaping, not a flag, marks the last step
  // done.
  return {
      {"take the mallet", "th7", pressAt({}, {"thing7"})},
      {"take the walking cane", "th9", pressAt({}, {"thing9"})},
      {"take the screwdriver", "th1", pressAt(sill, {"thing1"})},
      {"take the pry bar", "th5", pressAt(logBasket, {"thing5"})},
      {"take the diamond tile", "th20", pressAt(mantel, {"thing20"})},
      {"take the matchbox", "th15", pressAt(mantel, {"thing15"})},
      {"take the scissors", "th18", pressAt(sewingBasket, {"oui_mc.thing18"})},

      {"rake under the sofa", "use3", useAt(sofa, Item::WalkingCane, "shoba_mc.hitstobj3")},
      {"take the heart charm", "th8", pressAt(sofa, {"shoba_mc.thing8"})},
      {"break the money pig", "use2", useAt(moneyPig, Item::Mallet, "show_mc.hitstobj2")},
      {"take the shell charm", "th11", pressAt(moneyPig, {"show_mc.thing11"})},
      {"open the book", "open3", pressAt(lectern, {"book_mc.book"})},
      {"take the star charm", "th10", pressAt(lectern, {"book_mc.thing10"})},
      {"force the crate", "use1", useAt(crate, Item::PryBar, "bagbo_mc.hitstobj1")},
      {"take the leather bag", "th6", pressAt(crate, {"bagbo_mc.thing6"})},
      {"press the star into the clasp", "use4",
       useIn(Item::LeatherBag, Item::StarCharm, "panel1.bag_mc.hitstobj4")},
      {"press the heart into the clasp", "use5",
       useIn(Item::LeatherBag, Item::HeartCharm, "panel1.bag_mc.hitstobj5")},
      {"press the shell into the clasp", "use6",
       useIn(Item::LeatherBag, Item::ShellCharm, "panel1.bag_mc.hitstobj6")},
      {"take the corkscrew", "th12", pressIn(Item::LeatherBag, {"panel1.bag_mc.thing12"})},

      {"open the drawer", "open8", pressAt(drawer, {"drawer_mc.drag"})},
      {"part the geranium's leaves", "open2", pressAt(geranium, {"flower_mc.flower"})},
      {"take the fruit box", "th2", pressAt(geranium, {"flower_mc.thing2"})},
      {"open the fruit box", "th3", openFruitBox},
      {"draw the cork", "use8", useIn(Item::CorkedBottle, Item::Corkscrew, "panel3.hitstobj8")},
      {"take the padlock key", "th13", pressIn(Item::CorkedBottle, {"panel3.thing13"})},
      {"open the padlock", "use9", useAt(niche, Item::PadlockKey, "lock_mc.loc_mc.hitstobj9")},
      {"take the candle", "th14", pressAt(niche, {"lock_mc.loc_mc.thing14"})},
      {"slide the matchbox open", reached("panel4.matchbox_mc", 2, "th16"),
       pressIn(Item::Matchbox, {"panel4.matchbox_mc.matchbox"})},
      {"take the match", "th16", pressIn(Item::Matchbox, {"panel4.matchbox_mc.thing16"})},

      {"lift the receiver", "open7", pressAt(telephone, {"phone_mc.phone"})},
      {"open the strongbox", "open11",
       setLock(telephone, "the ring of digits under the receiver", strongbox, "numb_mc.g",
               {10, 5, 4, 3, 2})},
      {"take the winding handle", "th4", pressAt(strongbox, {"numb_mc.thing4"})},
      {"roll up the blind", "use13", useAt(blind, Item::WindingHandle, "cloth_mc.hitstobj13")},
      {"open the casket", "open13",
       setLock(blind, "the three fish on the fresco", casket, "ca_mc.ca1_mc.g", {4, 3, 2})},
      {"take the blank card", "th23", pressAt(casket, {"ca_mc.ca1_mc.thing23"})},
      {"light the candle", "use14",
       useIn(Item::Candle, Item::Match, "panel5.candle_mc.hitstobj14")},
      {"scorch the card", "use15",
       useIn(Item::Candle, Item::BlankCard, "panel5.candle_mc.hitstobj15")},
      {"take the scorched card", "th17", pressIn(Item::Candle, {"panel5.candle_mc.thing17"})},

      {"unscrew the keypad's cover", "use17", useAt(keypad, Item::Screwdriver, "ac_mc.hitstobj17")},
      {"enter the code", "open16", enterCode},
      {"lift the cup", "open4", pressAt(cup, {"cup_mc.cup"})},
      {"open the tea caddy", "open10",
       setLock(cup, "the cypresses on the saucer", caddy, "puz_mc.g", {3, 1, 2})},
      {"take the round tile", "th21", pressAt(caddy, {"puz_mc.thing21"})},
      {"cut the vine", "use7", useAt(door, Item::Scissors, "doo_mc.hitstobj7")},
      {"take the hexagonal tile", "th19", pressAt(door, {"doo_mc.thing19"})},
      {"fit the round tile", "use10", useAt(cupboard, Item::RoundTile, "cubb_mc.hitstobj10")},
      {"fit the hexagonal tile", "use11",
       useAt(cupboard, Item::HexagonalTile, "cubb_mc.hitstobj11")},
      {"fit the diamond tile", "use12", useAt(cupboard, Item::DiamondTile, "cubb_mc.hitstobj12")},
      {"take the door key", "th22", pressAt(cupboard, {"cubb_mc.thing22"})},
      {"unlock the door", escaped(), useAt(door, Item::DoorKey, "doo_mc.hitstobj16")},
  };
}

// Hands over the function itself, paired with its level number, and not a finished list.
const Entry entry{8, walkthrough};

}  // namespace
}  // namespace vestry::tests
