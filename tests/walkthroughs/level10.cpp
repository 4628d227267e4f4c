/*
 * Plays level 10 as an ordered list of steps, each with a title, a condition for being done and an
 * act. Single presses and uses are written inline, while the puzzles have acts that first look at
 * the clue and then enter the answer. Those acts end by waiting for the flag that their step
 * names, where the puzzle needs a moment to settle. Order matters throughout: the lighter comes
 * out of the sawn pipe, the candles it lights give the button order, and the bottle's shards yield
 * the key to the drawer that holds the screwdriver.
 */
#include "levels/level10/progress.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

using levels::level10::Item;

/// The maze board: columns A to F, rows 1 to 6.
const Grid mazeBoard{"puzzlec3", {-215.95, -226}, 90};

/// The route drawn in the book, from A1 round the board and back to D4, where the ball is let go.
Act traceTheMaze(const Route& route) {
  // The route is captured by copy, since the act outlives the call that made it.
  return [route](Player& me) {
    me.visit(route);
    me.study("the maze board");
    // Only the corners are listed, and A1 is left out because the ball already lies there.
    // Neighbouring corners share a row or a column, so each leg is straight: A1 to D1 runs along
    // row 1, then D1 to D4 down column D. D4 comes up twice, once in passing and once as the end.
    // A new corner has to keep to this rule or the drag would cut across the board.
    me.drag("puzzlec3.redball", mazeBoard.through(me, {{'D', 1},
                                                       {'D', 4},
                                                       {'E', 4},
                                                       {'E', 2},
                                                       {'F', 2},
                                                       {'F', 6},
                                                       {'A', 6},
                                                       {'A', 4},
                                                       {'D', 4}}));
    // The flag is awaited for up to 2500 ms, so the act does not end the instant the ball is let
    // go.
    me.waitUntil([&] { return me.flag("openclue"); }, 2500ms);
  };
}

// Takes numbers 1 to 5. The target's own number runs six ahead of the candle's: candle 1 is
// candles.can1.hitobj7 and candle 5 is candles.can5.hitobj11, in line with the flags use7 to use11
// in the steps.
Act lightCandle(int number) {
  return useAt({"hit5"}, Item::Lighter,
               "candles.can" + std::to_string(number) + ".hitobj" + std::to_string(number + 6));
}

Walkthrough walkthrough() {
  const Route desk{"hit1"};
  const Route shoeBox{"hit2"};
  const Route chest{"hit4"};
  // Begins with the same name as the chest's route and adds one more for the closer view. The
  // colour lock, the dials and the keyhole are built on their wider views in the same way.
  const Route maze{"hit4", "hita5"};
  const Route candles{"hit5"};
  const Route leftDoor{"hit6"};
  const Route colourLock{"hit6", "hita4"};
  const Route rightDoor{"hit7"};
  const Route dials{"hit7", "hita3"};
  const Route secondDrawer{"hit8"};
  const Route keyhole{"hit8", "hita1"};
  const Route door{"hit9"};
  const Route pedestal{"hit10"};

  const Act readTheBook = [](Player& me) {
    pressIn(Item::Book, {"panel3_mc.book.book1"})(me);
    // The second part is optional, so reading the book again does not fail on a page already
    // turned.
    me.pressIfThere("panel3_mc.book.book2");
    me.study("the maze's route in the book");
  };
  const Act readTheCandles = [=](Player& me) {
    me.visit(candles);
    me.study("the lit candles");
  };
  // Presses s1 to s5 in rising order. The loop is the whole answer, so a different button order
  // would need a list here.
  const Act pressTheButtons = [=](Player& me) {
    me.visit(colourLock);
    me.study("the cups over the buttons");
    for (int button = 1; button <= 5; ++button) me.press("puzzlec2.s" + std::to_string(button));
  };
  const Act setTheDials = [=](Player& me) {
    // The paper has to be unfolded and rubbed with charcoal by earlier steps, or there is no
    // rubbing to read. Reading comes before the visit to the dials, where 6, 2 and 3 are set.
    me.inspect(Item::FoldedPaper);
    me.pressIfThere("panel7_mc.paper.clues");
    me.study("the rubbing on the paper");
    me.visit(dials);
    me.setDials("puzzlec1.z", {6, 2, 3});
    me.waitUntil([&] { return me.flag("opennumber"); }, 1s);
  };
  const Act putTheBottleDown = [](Player& me) {
    // The empty route names no closer view, as the bottle is to be put down in the room itself.
    me.visit({});
    // The inventory has pages, and the one with the bottle must be showing before its picture can
    // be dragged. The drag has a single point, the spot where the bottle is dropped.
    me.turnPageTo(Item::Bottle);
    me.drag("inventory.obj13", {{700, 420}});
    me.waitUntil([&] { return me.flag("ph7"); }, 2s);
  };

  return {
      {"take the pen case", "n1", pressAt(desk, {"object1"})},
      {"take the copper pipe", "n2", pressAt(desk, {"object2"})},
      {"take the folded paper", "n3", pressAt(desk, {"object3"})},
      {"open the pen case", "ph1", pressIn(Item::PenCase, {"panel1_mc.pencase.pen1"})},
      {"take the craft knife", "n4", pressIn(Item::PenCase, {"panel1_mc.pencase.object4"})},
      {"slit the box's tape", "use3", useAt(shoeBox, Item::CraftKnife, "hitobj3")},
      {"lift the lid", "ph11", pressAt(shoeBox, {"shoebox.boxclick"})},
      {"take the shoes", "n5", pressAt(shoeBox, {"shoebox.object5"})},
      {"move the first shoe", "ph2", pressIn(Item::Shoes, {"panel2_mc.shoes.shoe1"})},
      {"tip the second shoe", "shake", pressIn(Item::Shoes, {"panel2_mc.shoes.shoe2"})},
      {"take the glass ball", "n7", pressIn(Item::Shoes, {"panel2_mc.shoes.object7"})},

      {"open the top drawer", "ph12", pressAt(chest, {"cupboard1.draw1.draws1"})},
      {"take the book", "n6", pressAt(chest, {"cupboard1.draw1.object6"})},
      {"read the book", "ph4", readTheBook},
      {"trace the maze", "openclue", traceTheMaze(maze)},
      {"take the photo frame", "n8", pressAt(chest, {"cupboard1.draw3.object8"})},
      {"open the photo frame", "ph6", pressIn(Item::PhotoFrame, {"panel4_mc.photo.phframe1"})},
      {"take the hacksaw blade", "n9", pressIn(Item::PhotoFrame, {"panel4_mc.photo.object9"})},
      {"saw the pipe open", "use1",
       useIn(Item::CopperPipe, Item::HacksawBlade, "panel5_mc.pipehash.hitobj1")},
      {"take the lighter", "n10", pressIn(Item::CopperPipe, {"panel5_mc.pipehash.object10"})},

      {"light the first candle", "use7", lightCandle(1)},
      {"light the second", "use8", lightCandle(2)},
      {"light the third", "use9", lightCandle(3)},
      {"light the fourth", "use10", lightCandle(4)},
      {"light the fifth", "use11", lightCandle(5)},
      {"put the glass ball in its cup", "use12", useAt(colourLock, Item::GlassBall, "hitobj12")},
      {"press the buttons in the candles' order", "opencolor",
       [=](Player& me) {
         // Reading the candles and pressing the buttons share one step because only opencolor
         // tells that it is done; the reading has no flag of its own here. The glass ball must be
         // in its cup by now, which the step above sees to.
         readTheCandles(me);
         pressTheButtons(me);
       }},
      {"take the artist's tin", "n11", pressAt(leftDoor, {"cupboard2.bluecup.object11"})},
      {"take the charcoal", "n12", pressIn(Item::ArtistsTin, {"panel6_mc.tin.object12"})},

      {"unfold the paper", "ph8", pressIn(Item::FoldedPaper, {"panel7_mc.paper.clickpaper"})},
      {"open it out", "ph9", pressIn(Item::FoldedPaper, {"panel7_mc.paper.clickpaper1"})},
      {"rub it with charcoal", "use2",
       useIn(Item::FoldedPaper, Item::Charcoal, "panel7_mc.paper.hitobj2")},
      {"set the dials", "opennumber", setTheDials},
      {"take the bottle", "n13", pressAt(rightDoor, {"cupboard2.bottcup.object13"})},
      {"put it down in the room", "ph7", putTheBottleDown},
      {"take the key from the shards", "n14", pressAt(pedestal, {"bott.object14"})},
      {"unlock the second drawer", "use4", useAt(keyhole, Item::DrawerKey, "hitobj4")},
      {"open it", "ph13", pressAt(secondDrawer, {"cupboard1.draw2.keyclick"})},
      {"take the screwdriver", "n15", pressAt(secondDrawer, {"cupboard1.draw2.object15"})},

      {"take out the first screw", "use5", useAt(door, Item::Screwdriver, "escapeway.hitobj5")},
      {"take out the second", "use6", useAt(door, Item::Screwdriver, "escapeway.hitobj6")},
      {"swing the plate aside", "ph15", pressAt(door, {"escapeway.ways1"})},
      {"draw the locking pin", "ph16", pressAt(door, {"escapeway.ways2"})},
      {"open the door", escaped(), pressAt(door, {"escapeway.bigway.bigways1"})},
  };
}

// Passes the function itself and not its result, so no step is built until the walkthrough is
// called for.
const Entry entry{10, walkthrough};

}  // namespace
}  // namespace vestry::tests
