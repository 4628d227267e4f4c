/*
 * Scripts a full playthrough of level 9 as an ordered list of steps, each pairing a description
 * with the condition that marks it done and the act that brings it about. Simple steps are built
 * in place, while puzzles that need several gestures have their own acts or helpers. The acts
 * touch the game only through the player they are given. Order matters, because a step may rely on
 * items, open places and solved puzzles that earlier steps leave behind.
 */
#include <cmath>

#include "levels/level9/progress.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

using levels::level9::Item;

/// Turns a drawer dial until it is solved: each time it reaches its place, it waits for the step.
Act turnDial(const Route& route, int dial, int frame) {
  // Dial 1 is the clip "round1" and is solved when flag "a10" is set; dials 2 and 3 go with "a11"
  // and "a12", the flags that their steps in the list wait for.
  const std::string name = "round" + std::to_string(dial);
  const std::string solved = "a" + std::to_string(dial + 9);
  // Captured by value because the act is run after this call has returned, when a route such as
  // the temporary from `dial(1)` would be gone.
  return [=](Player& me) {
    me.visit(route);
    constexpr int aRoundAndMore = 5;
    for (int presses = 0; presses < aRoundAndMore && !me.flag(solved); ++presses) {
      me.press(name + ".round_hit" + std::to_string(dial));
      // Without this pause the next press could turn the dial off its place before the flag is
      // set. The result is not needed: if the flag stays unset for 500ms, the loop presses on.
      if (me.clip(name).frame() == frame) me.waitUntil([&] { return me.flag(solved); }, 500ms);
    }
  };
}

/// Drags a hand of the clock round the face until it points at `degrees`, clockwise from three
/// o'clock. `offset` is how the hand is drawn: its rotation less the direction it points in.
void setHand(Player& me, const std::string& hand, double offset, double degrees) {
  constexpr double radius = 150;
  constexpr int strides = 8;
  // The pivot is the place on the stage where the clock puzzle's own origin lands.
  const Point pivot = me.clip("clockpuzzle").toStage().map(Point{});
  const double from = me.clip(hand).pose().rotation - offset;
  // The remainder lies between -180 and 180, so the hand goes the shorter way round. From 170 to
  // -170 the difference is -340, which becomes a turn of 20.
  const double turn = std::remainder(degrees - from, 360);
  std::vector<Point> arc;
  // Starts at 1 because the drag already begins on the hand. Stride 8 of 8 lands exactly on the
  // wanted direction; a turn of -30 is made in steps of -3.75 degrees.
  for (int stride = 1; stride <= strides; ++stride) {
    const double radians = (from + turn * stride / strides) * std::acos(-1.0) / 180;
    arc.push_back(pivot + Point{radius * std::cos(radians), radius * std::sin(radians)});
  }
  me.drag(hand, arc);
}

/// For a view whose back button is away while its thing is being worked, so there is no leaving it.
void stayIn(Player& me, std::string_view view, const Route& route) {
  // Visiting would first look for a way back and give up when there is none, so the route is
  // followed only if the view is not already the right one. This lets a half-finished step be
  // taken up again.
  me.closePanel();
  if (me.level().view() != view) me.visit(route);
}

Walkthrough walkthrough() {
  const Route firstCupboard{"hit1"};
  const Route secondCupboard{"hit2"};
  const Route drawer{"hit3"};
  const Route horses{"hit4"};
  const Route gramophone{"hit5"};
  const Route clock{"hit6"};
  const Route bottle{"hit7"};
  const Route woodPile{"hit8"};
  const Route deer{"hit9"};
  const Route door{"hit10"};
  // A dial is reached through the drawer: `dial(2)` is the route "hit3", then "puzhit2".
  const auto dial = [&](int number) { return Route{"hit3", "puzhit" + std::to_string(number)}; };

  // `pressIn` only makes an act, so it is called at once with this player. The study that follows
  // gives the clue time to settle before it is shown to a watcher.
  const Act readParchment = [](Player& me) {
    pressIn(Item::Parchment, {"panel7.parchment.s_hit5"})(me);
    me.study("the parchment's three discs");
  };
  const Act lookAtMeadow = [](Player& me) {
    pressIn(Item::PictureFrame, {"panel8.picture.s_hit6"})(me);
    me.study("the horses in the meadow");
  };
  const Act lookInBall = [](Player& me) {
    pressIn(Item::HollowBall, {"panel4.ball.s_hit2"})(me);
    me.study("the clock face in the ball");
  };
  // The dials are numbered from 1, so "puzzleh1.horse1" and "puzzleh1.horse4" go to frame 1, and
  // the two between them to frame 2.
  const Act setHorses = [=](Player& me) {
    me.visit({"hit4", "puzhit4"});
    me.setDials("puzzleh1.horse", {1, 2, 2, 1});
  };
  const Act playGramophone = [=](Player& me) {
    me.visit(gramophone);
    me.pressUntil("gramophone.gr_hit", "gramophone", 9);
  };
  const Act setClock = [=](Player& me) {
    me.visit({"hit6", "clock_mc.puzhit5"});
    me.study("the clock's hands");
    // Angles run clockwise from three o'clock, so on an ordinary face -30 is at the two and 120 at
    // the seven: ten past seven. The hands have offsets of their own, 155 and 154, so they end at
    // rotations equal to 125 and 274.
    setHand(me, "clockpuzzle.bigneedle", 155, -30);
    setHand(me, "clockpuzzle.smallneedle", 154, 120);
  };
  const Act openBottle = [=](Player& me) {
    stayIn(me, "z14", bottle);
    me.pressUntil("bot.bot_hit", "bot", 5);
  };
  // A matchbox left in the bottle comes with the back button.
  const Done matchboxHeld = [](Player& me) { return me.flag("temp14") || me.flag("a20"); };
  const Act takeMatchbox = [](Player& me) {
    // If the matchbox does not come within reach in time, the empty route only backs out to the
    // main view, and that presses the back button.
    if (!me.pressIfThere("bot.stobj14")) me.visit({});
  };
  const Act swingDeerAside = [=](Player& me) {
    stayIn(me, "z16", deer);
    // This stops as soon as frame 6 shows, without pressing there, so the press after it is the
    // one made from frame 6.
    me.pressUntil("deer.rope_hit1", "deer", 6);
    me.press("deer.rope_hit1");
  };

  // Things are fetched before they are used: the pry bar before either chest is prised open, and
  // all three balls before the first dial is filled, since the three dials draw on the one item
  // `BrassBalls`. The last step has no flag of its own and is done when `escaped()` holds.
  return {
      {"open the first cupboard", "a1", pressAt(firstCupboard, {"cdoor1.dr_hit1"})},
      {"take the travelling case", "temp1", pressAt(firstCupboard, {"cdoor1.stobj1"})},
      {"take the pry bar", "temp2", pressAt(firstCupboard, {"cdoor1.stobj2"})},
      {"open the case", "a3", pressIn(Item::TravellingCase, {"panel5.case.s_hit3"})},
      {"take the round chest", "temp3", pressIn(Item::TravellingCase, {"panel5.case.stobj3"})},
      {"take the flat chest", "temp4", pressIn(Item::TravellingCase, {"panel5.case.stobj4"})},
      {"prise open the round chest", "b1", useIn(Item::RoundChest, Item::PryBar, "panel1.hhit1")},
      {"take the parchment", "temp10", pressIn(Item::RoundChest, {"panel1.obj3.stobj10"})},
      {"prise open the flat chest", "b2", useIn(Item::FlatChest, Item::PryBar, "panel2.hhit2")},
      {"take the picture frame", "temp11", pressIn(Item::FlatChest, {"panel2.obj4.stobj11"})},

      {"open the second cupboard", "a2", pressAt(secondCupboard, {"cdoor2.dr_hit2"})},
      {"take the creel", "temp5", pressAt(secondCupboard, {"cdoor2.stobj5"})},
      {"open the creel", "a4", pressIn(Item::Creel, {"panel3.creel.s_hit1"})},
      {"take the pouch", "temp7", pressIn(Item::Creel, {"panel3.creel.stobj7"})},
      {"open the pouch", "a9", pressIn(Item::Pouch, {"panel10.pouch.m_hit1"})},
      {"take a brass ball", "bt1", pressIn(Item::Pouch, {"panel10.pouch.ball1"})},
      {"take another", "bt2", pressIn(Item::Pouch, {"panel10.pouch.ball2"})},
      {"take the last", "bt3", pressIn(Item::Pouch, {"panel10.pouch.ball3"})},
      {"unroll the parchment", "a7", readParchment},
      {"put a ball in the left dial", "b3", useAt(dial(1), Item::BrassBalls, "hhit3")},
      {"put one in the middle dial", "b4", useAt(dial(2), Item::BrassBalls, "hhit4")},
      {"put one in the right dial", "b5", useAt(dial(3), Item::BrassBalls, "hhit5")},
      {"turn the left dial", "a10", turnDial(dial(1), 1, 4)},
      {"turn the middle dial", "a11", turnDial(dial(2), 2, 3)},
      {"turn the right dial", "a12", turnDial(dial(3), 3, 4)},
      {"take the carved horse", "temp12", pressAt(drawer, {"puzdraw1.stobj12"})},

      {"open the picture frame", "a8", lookAtMeadow},
      {"stand the horse with the others", "b6", useAt(horses, Item::CarvedHorse, "hhit6")},
      {"set the horses as in the meadow", "a13", setHorses},
      {"take the crank", "temp13", pressAt(horses, {"horsedraw_mc.stobj13"})},

      {"fit the crank", "b7", useAt(gramophone, Item::Crank, "hhit7")},
      {"play the gramophone", "a14", playGramophone},
      {"take the ball", "temp6", pressAt({"hit5", "gramophone.ball_mmc.bl_hit"}, {"stobj6"})},
      {"open the ball", "a5", lookInBall},
      {"open the clock", "a16", pressAt(clock, {"clock_mc.clk_hit"})},
      {"set the clock", "a18", setClock},
      {"take the tin", "temp8", pressAt(clock, {"clock_mc.pendulam.stobj8"})},
      {"open the tin", "a6", pressIn(Item::Tin, {"panel6.tin.s_hit4"})},
      {"take the corkscrew", "temp9", pressIn(Item::Tin, {"panel6.tin.stobj9"})},

      {"screw into the cork", "b8", useAt(bottle, Item::Corkscrew, "hhit8")},
      {"draw the cork", "a19", openBottle},
      {"take the matchbox", matchboxHeld, takeMatchbox},
      {"take a match", "temp15", pressIn(Item::Matchbox, {"panel9.stobj15"})},
      {"light the wood", "b9", useAt(woodPile, Item::Match, "hhit9")},
      {"take the hook", "temp16", pressAt(woodPile, {"wood.stobj16"})},
      {"catch the rope", "b10", useAt(deer, Item::Hook, "hhit10")},
      {"swing the head aside", "a21", swingDeerAside},
      {"take the key", "temp17", pressAt({"deer.der_hit"}, {"stobj17"})},
      {"unlock the door", escaped(), useAt(door, Item::DoorKey, "hhit11")},
  };
}

const Entry entry{9, walkthrough};

}  // namespace
}  // namespace vestry::tests
