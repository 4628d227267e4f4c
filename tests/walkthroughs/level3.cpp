/*
 * Plays level 3 from the globe's brass key to the front door. Acts are built as lambdas over named
 * routes, and three factories, for heads, bodies and vases, give the same act for each of the
 * three cats with a different link. Most steps are done when a flag is set, but two use a
 * predicate over several flags or clips. The order follows the items and clues, so the returned
 * list cannot be shuffled freely.
 */
#include <cmath>
#include <numbers>

#include "levels/level3/progress.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

using levels::level3::Item;

/// A point on a belly clock's face, at an hour, in stage coordinates.
Point onTheHour(int hour, double radius) {
  // The stage's y axis points down, so taking off 90 degrees puts hour 12 at the top and the hours
  // run clockwise. Hour 3 gives an angle of 0, which at radius 120 is the point (665, 380).
  constexpr Point centre{545, 380};
  const double angle = (30.0 * hour - 90) * std::numbers::pi / 180;
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

Walkthrough walkthrough() {
  const Route desk{"hit1"};
  const Route lampBoard{"hit1", "zss1"};
  const Route shelf{"hit2"};
  const Route globe{"hit3"};
  const Route cabinet{"hit4"};
  const Route keyhole{"hit4", "zss4"};
  const Route pearlDials{"hit4", "zss2"};
  const Route flameDials{"hit4", "zss3"};
  const Route drinksTable{"hit5"};
  const Route glassCase{"hit6"};
  const Route portrait{"hit6", "gls.zss5"};
  const Route cats{"hit7"};
  const Route catsCloseUp{"hit7", "zss6"};
  const Route sofa{"hit8"};
  const Route fireplace{"hit9"};
  const Route signs{"hit9", "fire.zsk"};

  const Act openCaddies = [=](Player& me) {
    me.visit(shelf);
    // The paths run from can1.zs21 to can3.zs23. A caddy that is already open has nothing to press
    // and is passed over.
    for (int caddy = 1; caddy <= 3; ++caddy) {
      me.pressIfThere(numbered("can", caddy) + numbered(".zs2", caddy));
    }
  };
  // The board starts dark at each entry, so each rail is lit whole from its first lamp.
  const Act lightLamps = [=](Player& me) {
    me.visit(lampBoard);
    for (int lamp = 1; lamp <= 20; ++lamp) me.press(numbered("puz.s", lamp));
  };
  const Act openSnuffboxes = [](Player& me) {
    me.inspect(Item::Snuffboxes);
    for (int box = 1; box <= 3; ++box) {
      me.pressIfThere(numbered("panel2.box", box) + numbered(".zs1", box));
    }
  };
  const Act takeHeartLocket = [](Player& me) {
    me.inspect(Item::Snuffboxes);
    // The locket is not tied to one box: it is in whichever stands at frame 3, so all three are
    // looked at.
    for (int box = 1; box <= 3; ++box) {
      const std::string path = numbered("panel2.box", box);
      if (me.clip(path).frame() == 3) me.press(path + ".thing3");
    }
  };
  const Act openLockets = [](Player& me) {
    me.inspect(Item::Lockets);
    for (int locket = 1; locket <= 3; ++locket) {
      me.pressIfThere(numbered("panel1.locket", locket) + numbered(".zs", locket));
    }
    me.study("the pearls in the lockets");
  };
  const Act openCupboard = [=](Player& me) {
    me.visit(pearlDials);
    me.setDials("puz.s", {2, 4, 7});
  };
  const Act completePortrait = [=](Player& me) {
    me.visit(portrait);
    // Tiles at frame 1 are still face down and get one press. Those already turned are left alone,
    // since sorting needs the whole picture showing.
    for (int tile = 1; tile <= 12; ++tile) {
      if (me.clip(numbered("puz.s", tile)).frame() == 1) me.press(numbered("puz.s", tile));
    }
    // Frame 1 is the back, so the picture starts at frame 2: tile 1 must show frame 2, and tile 12
    // frame 13.
    std::vector<int> whole;
    for (int tile = 1; tile <= 12; ++tile) whole.push_back(tile + 1);
    me.sortTiles("puz.s", whole);
  };
  // Once the portrait is solved, the way to it is through another link than the one that led to
  // the puzzle.
  const Route solvedPortrait{"hit6", "gls.zss51"};
  const auto head = [=](int cat, const char* link) -> Act {
    return [=](Player& me) {
      // The solved portrait is the clue for all the cats, so it is studied once, before the first
      // head is turned.
      if (cat == 1) {
        me.visit(solvedPortrait);
        me.study("the cats as they should be");
      }
      me.visit(catsCloseUp);
      me.press(link);
      me.setDials(numbered("ca", cat) + ".s", {2, 2, 2, 2});
    };
  };
  const auto body = [=](const char* link, int hour) -> Act {
    return [=](Player& me) {
      me.visit(catsCloseUp);
      me.press(link);
      // The hand is dragged clockwise from the hour before the wanted one. For hour 4 it goes from
      // (665, 380), at hour 3, to about (658, 445). The end point lies a little further out than
      // the start.
      me.drag("body.small", {onTheHour(hour - 1, 120), onTheHour(hour, 130)});
    };
  };
  const auto vase = [=](const char* link) -> Act {
    return [=](Player& me) {
      me.visit(catsCloseUp);
      me.press(link);
      me.turn("ss1", 2);
    };
  };
  // The scorched signs give the setting for the flame dials, so the fireplace is visited before
  // the cabinet.
  const Act openKeyCompartment = [=](Player& me) {
    me.visit(signs);
    me.study("the scorched signs");
    me.visit(flameDials);
    me.setDials("puz.s", {2, 4, 5});
  };
  const auto screw = [=](int number) -> Act {
    // The glass case's screws start at hitstobj2, one above their own number, which matches the
    // flags use2 to use5.
    return useAt(glassCase, Item::Screwdriver, numbered("gls.hitstobj", number + 1));
  };
  // There is no single flag for this step, so it is done when all three lockets have set theirs.
  const Done allLocketsOpened = [](Player& me) {
    return me.flag("lll1") && me.flag("lll2") && me.flag("lll3");
  };
  const Done snuffboxOpenedLast = [](Player& me) {
    // Taking the locket sets g3, which keeps this step done however the boxes look afterwards.
    // Before that, a box at frame 3 is the sign.
    if (me.flag("g3")) return true;
    for (int box = 1; box <= 3; ++box) {
      if (me.clip(numbered("panel2.box", box)).frame() == 3) return true;
    }
    return false;
  };

  // The brass key frees the snuffboxes, whose locket completes the set; the pearls open the
  // cupboard with the corkscrew, and the bottle then yields the screwdriver for the portrait. The
  // cats give up the scissors, which lead through the cushion's sheet, the lemon and the fire to
  // the iron key.
  return {
      {"take the small brass key", "th9", pressAt(globe, {"thing9"})},
      {"take the lemon", "th8", pressAt(drinksTable, {"thing8"})},
      {"take the bottle", "th3", pressAt(drinksTable, {"thing3"})},
      {"take the cushion", "th5", pressAt(sofa, {"thing5"})},
      {"open the tea caddies", "g2", openCaddies},
      {"light the box's lamps", "pv1", lightLamps},
      {"take the round locket", "g1", pressAt(desk, {"box.thing1"})},

      {"unlock the cabinet's drawer", "use1", useAt(keyhole, Item::BrassKey, "cup.hitstobj1")},
      {"take the snuffboxes", "th2", pressAt(cabinet, {"cup.cu1.thing2"})},
      {"open the snuffboxes", snuffboxOpenedLast, openSnuffboxes},
      {"take the heart locket", "g3", takeHeartLocket},
      {"open the lockets", allLocketsOpened, openLockets},
      {"open the cupboard by the pearls", "open12", openCupboard},
      {"take the corkscrew", "th6", pressAt(cabinet, {"cup.cu2.thing6"})},

      {"uncork the bottle", "use8", useIn(Item::Bottle, Item::Corkscrew, "panel3.hitstobj8")},
      {"take the screwdriver", "th7", pressIn(Item::Bottle, {"panel3.glass.thing7"})},
      {"take out the first screw", "use2", screw(1)},
      {"take out the second screw", "use3", screw(2)},
      {"take out the third screw", "use4", screw(3)},
      {"take out the fourth screw", "use5", screw(4)},
      {"put the portrait together", "open14", completePortrait},

      {"turn the first cat's head", "open16", head(1, "zsss1")},
      {"turn the second cat's head", "open18", head(2, "zsss3")},
      {"turn the third cat's head", "open20", head(3, "zsss5")},
      {"set the first cat's clock", "open22", body("zss7", 2)},
      {"set the second cat's clock", "open23", body("zss8", 9)},
      {"set the third cat's clock", "open24", body("zss9", 4)},
      {"turn the first cat's vase", "open17", vase("zsss2")},
      {"turn the second cat's vase", "open19", vase("zsss4")},
      {"turn the third cat's vase", "open21", vase("zsss6")},
      {"take the scissors", "th10", pressAt(cats, {"cat3.thing10"})},

      {"cut the cushion's seam", "use10",
       useIn(Item::Cushion, Item::Scissors, "panel5.hitstobj10")},
      {"take the sheet", "th4", pressIn(Item::Cushion, {"panel5.pillow.thing4"})},
      {"wet the sheet with lemon", "use9", useIn(Item::Sheet, Item::Lemon, "panel4.hitstobj9")},
      {"take the wet sheet", "th12", pressIn(Item::Sheet, {"panel4.paper.thing12"})},
      {"brown the sheet at the fire", "use6", useAt(fireplace, Item::WetSheet, "fire.hitstobj6")},
      {"open the key compartment by the signs", "open13", openKeyCompartment},
      {"take the iron key", "th11", pressAt(cabinet, {"cup.cu3.thing11"})},
      {"unlock the door", escaped(), useAt(glassCase, Item::IronKey, "gls.hitstobj7")},
  };
}

const Entry entry{3, walkthrough};

}  // namespace
}  // namespace vestry::tests
