/*
 * Plays level 12 as an ordered list of steps, most of them a single press or use, with longer acts
 * for the drawings and the five locks. The drawings come from a table that ties a pen to its clip
 * and its two flags, and drawing one may first mean finishing another. Their shapes open the
 * cupboard, whose bulbs throw the figures for the next lock, and so on through the two colour rows
 * and the diary's digits to the knife that cuts the rope. Lock acts end by waiting up to a second
 * for the flag their step names.
 */
#include "levels/level12/progress.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

using levels::level12::Item;

// One row of the table below. All four fields must belong to the same pen, since drawOver and draw
// combine them without checking.
struct Drawing {
  Item pen;
  // The middle of a clip path: yellow1 gives panel1_mc.papers.yellow1.pen.
  std::string name;
  // Up once the pen lies on the papers. Together with finished it tells a drawing that is under
  // way from one not yet begun.
  const char* penPut;
  const char* finished;
};

// The steps pick rows by index, 0 to 2, and repeat the finished flags, so reordering the rows
// means changing the steps too. Standing above entry, the table is also constructed before it.
const std::vector<Drawing> drawings{{Item::YellowPen, "yellow1", "use2", "ph20"},
                                    {Item::RedPen, "red1", "use3", "ph27"},
                                    {Item::VioletPen, "violet1", "use4", "ph34"}};

/// Draws over the papers to and fro with the pen that lies on them until its drawing is finished.
void drawOver(Player& me, const Drawing& drawing) {
  // Opened anew because the caller may come from another view; the clip's bounds are read after
  // that.
  me.inspect(Item::Papers);
  const stage::Rect area = me.clip("panel1_mc.papers.hitobj2").bounds();
  // A pen taken before follows the pointer, wherever it was left.
  me.move(area.centre());
  // Fourteen points zigzag down the middle of the area. Leg 0 lies at 75% of the width and 30% of
  // the height, leg 1 at 25% and about 33%, and leg 13 at 25% and about 67%. Multiplying by 0.4
  // before dividing keeps the sum in floating point; leg / legs on its own would be 0 for each
  // leg.
  constexpr int legs = 14;
  std::vector<Point> through;
  for (int leg = 0; leg < legs; ++leg) {
    const double across = leg % 2 == 0 ? 0.75 : 0.25;
    const double down = 0.3 + 0.4 * leg / legs;
    // The fractions are scaled by the area's own size and offset by its corner, so the strokes
    // follow the papers if they are moved or resized.
    through.push_back({area.x + across * area.width, area.y + down * area.height});
  }
  me.drag("panel1_mc.papers." + drawing.name + ".pen", through);
  me.waitUntil([&] { return me.flag(drawing.finished); }, 100ms);
}

/// Finishes first the drawing that another pen may have begun, since no pen can be taken from the
/// strip meanwhile.
Act draw(const Drawing& drawing) {
  return [drawing](Player& me) {
    // The loop takes in this act's own drawing as well. Say yellow was left half done: the red act
    // finishes yellow here and then goes on to red, while the yellow act finishes it here and
    // returns at the next check.
    for (const Drawing& begun : drawings) {
      if (me.flag(begun.penPut) && !me.flag(begun.finished)) drawOver(me, begun);
    }
    // Without this, a drawing completed by the loop would have its pen put on the papers a second
    // time.
    if (me.flag(drawing.finished)) return;
    useIn(Item::Papers, drawing.pen, "panel1_mc.papers.hitobj2")(me);
    drawOver(me, drawing);
  };
}

Act lightBulb(Item bulb, const std::string& figure) {
  return [=](Player& me) {
    // The three bulbs go to the same target, hitobj5, one after another, which is why a figure is
    // studied in the step that lights it and not later.
    useAt({"hit4"}, bulb, "hitobj5")(me);
    me.wait(700ms);
    me.study(figure);
  };
}

Walkthrough walkthrough() {
  const Route cupboardTop{"hit1"};
  const Route paintTable{"hit2"};
  const Route cupboard{"hit3"};
  const Route shapeLock{"hit3", "hita1"};
  const Route lampstand{"hit4"};
  const Route rightCompartment{"hit5"};
  const Route bulbLock{"hit5", "hita2"};
  const Route picture{"hit6"};
  const Route board{"hit7"};
  const Route upperLock{"hit7", "hita4"};
  const Route lowerLock{"hit7", "hita5"};
  const Route bag{"hit8"};
  const Route bagLock{"hit8", "hita3"};
  const Route door{"hit9"};
  const Route handles{"hit9", "hita6"};

  // Presses nothing: the visit alone has to raise ph12.
  const Act readThePaintTable = [=](Player& me) {
    me.visit(paintTable);
    me.study("the paint pots");
  };
  const Act setTheShapes = [=](Player& me) {
    me.inspect(Item::Papers);
    // Optional, for papers that already show all three drawings. The dials then follow the order
    // of the paint pots, which an earlier step has looked at.
    me.pressIfThere("panel1_mc.papers.colors1");
    me.study("the three drawings");
    me.visit(shapeLock);
    me.setDials("puzzlee2.z", {3, 1, 2});
    me.waitUntil([&] { return me.flag("openshape"); }, 1s);
  };
  // Goes straight to the lock without a clue of its own, as the figures were studied while the
  // bulbs were lit.
  const Act setTheBulbs = [=](Player& me) {
    me.visit(bulbLock);
    me.setDials("puzzlee3.z", {3, 2, 1});
    me.waitUntil([&] { return me.flag("openbulb"); }, 1s);
  };
  // Makes the acts for both colour rows, which differ only in these values. The flag passed as
  // solved is given again as the step's own condition, and the two must agree. Both codes read the
  // same from either end, 1 2 4 3 then 3 4 2 1, in keeping with a row folded over.
  const auto setTheRow = [](const std::string& corner, const std::string& row, const Route& lock,
                            const std::string& dials, const std::vector<int>& code,
                            const char* solved) -> Act {
    // Copies what it captures, since the strings, the route and the code list belong to the
    // caller.
    return [=](Player& me) {
      me.inspect(Item::DrawingPaper);
      me.pressIfThere("panel3_mc.drawpaper." + corner);
      me.study(row);
      me.visit(lock);
      me.setDials(dials, code);
      me.waitUntil([&] { return me.flag(solved); }, 1s);
    };
  };
  const Act setTheDigits = [=](Player& me) {
    me.inspect(Item::Diary);
    // Two looks at the diary: the first with the card laid over the grid, the second at the digits
    // seen through its windows after diary4 is pressed. The card must be on the grid and
    // straightened by the steps before.
    me.study("the card laid straight on the grid");
    me.pressIfThere("panel5_mc.diaryy.diary4");
    me.study("the digits in the card's windows");
    me.visit(bagLock);
    me.setDials("puzzlee1.z", {7, 3, 6, 5});
    me.waitUntil([&] { return me.flag("opennumber"); }, 1s);
  };

  // The pens and the papers are gathered before any drawing, and the paint table is looked at
  // before the shape lock. The card from the folded paper is needed in the diary, so the colour
  // rows have to be solved before the digits.
  return {
      {"take the yellow pen", "n2", pressAt(cupboardTop, {"object2"})},
      {"take the red pen", "n3", pressAt(cupboardTop, {"object3"})},
      {"take the violet pen", "n1", pressAt(cupboardTop, {"object1"})},
      {"take the papers", "n4", pressAt(cupboardTop, {"object4"})},
      {"look at the paint table", "ph12", readThePaintTable},
      {"take the diary", "n5", pressAt(paintTable, {"object5"})},

      {"draw the yellow star", "ph20", draw(drawings[0])},
      {"draw the red heart", "ph27", draw(drawings[1])},
      {"draw the violet crescent", "ph34", draw(drawings[2])},
      {"set the shapes in the pots' order", "openshape", setTheShapes},
      {"take the box", "n6", pressAt(cupboard, {"cupboard1.cupboardx.object6"})},
      {"open its clasp", "ph1", pressIn(Item::BulbBox, {"panel2_mc.box.box1"})},
      {"lift its lid", "ph2", pressIn(Item::BulbBox, {"panel2_mc.box.box2"})},
      {"take the round bulb", "n11", pressIn(Item::BulbBox, {"panel2_mc.box.object11"})},
      {"take the flame bulb", "n12", pressIn(Item::BulbBox, {"panel2_mc.box.object12"})},
      {"take the tube bulb", "n13", pressIn(Item::BulbBox, {"panel2_mc.box.object13"})},

      {"light the round bulb", "use7", lightBulb(Item::RoundBulb, "the butterfly on the shade")},
      {"light the flame bulb", "use8", lightBulb(Item::FlameBulb, "the bird on the shade")},
      {"light the tube bulb", "use9", lightBulb(Item::TubeBulb, "the fish on the shade")},
      {"set the figures under their bulbs", "openbulb", setTheBulbs},
      {"take the crank", "n10", pressAt(rightCompartment, {"cupboard1.cupboardxx.object10"})},
      {"wind the canvas up", "use5", useAt(picture, Item::Crank, "hitobj3")},
      {"take the drawing paper", "n7", pressAt(picture, {"picture1.object7"})},

      {"unfold the drawing paper", "ph3",
       pressIn(Item::DrawingPaper, {"panel3_mc.drawpaper.drawpaper1"})},
      {"set the upper row", "opencolors",
       setTheRow("drawpaper2", "the one-pip row folded over", upperLock, "puzzlee4.z",
                 {1, 2, 4, 3, 3, 4, 2, 1}, "opencolors")},
      {"set the lower row", "opencolors1",
       setTheRow("drawpaper3", "the two-pip row folded over", lowerLock, "puzzlee5.z",
                 {2, 1, 3, 4, 4, 3, 1, 2}, "opencolors1")},
      {"take the folded paper", "n8", pressAt(board, {"puzz.object8"})},
      {"unfold it", "ph4", pressIn(Item::FoldedPaper, {"panel4_mc.cluepaper.cluepaper1"})},
      {"take the card", "n16", pressIn(Item::FoldedPaper, {"panel4_mc.cluepaper.object16"})},

      {"open the diary", "ph5",
       [](Player& me) {
         // pressIn returns an act, and (me) runs it at once, so the sketch is studied within the
         // same step, on the page just opened.
         pressIn(Item::Diary, {"panel5_mc.diaryy.diary1"})(me);
         me.study("the sketch of the bag");
       }},
      {"turn to the digit grid", "ph9",
       [](Player& me) {
         pressIn(Item::Diary, {"panel5_mc.diaryy.diary2"})(me);
         me.study("the digit grid in its corner marks");
       }},
      {"lay the card on the grid", "use1",
       useIn(Item::Diary, Item::Card, "panel5_mc.diaryy.hitobj1")},
      {"straighten the card", "ph10", pressIn(Item::Diary, {"panel5_mc.diaryy.diary3"})},
      {"set the digits", "opennumber", setTheDigits},
      {"take the medicine tin", "n9", pressAt(bag, {"bag1.object9"})},
      {"open the tin", "ph6", pressIn(Item::MedicineTin, {"panel6_mc.medicine.medicine1"})},
      {"take the roll of knives", "n14",
       pressIn(Item::MedicineTin, {"panel6_mc.medicine.object14"})},
      {"untie the roll", "ph7", pressIn(Item::KnifeRoll, {"panel7_mc.knives.knife1"})},
      {"unroll it", "ph8", pressIn(Item::KnifeRoll, {"panel7_mc.knives.knife2"})},
      {"take the knife", "n15", pressIn(Item::KnifeRoll, {"panel7_mc.knives.object15"})},

      {"cut the rope", "use6", useAt(handles, Item::Knife, "hitobj4")},
      {"go out", escaped(), pressAt(door, {"escapeway.ways"})},
  };
}

// Handed over as a function, so the drawings table is read only when the steps are asked for.
const Entry entry{12, walkthrough};

}  // namespace
}  // namespace vestry::tests
