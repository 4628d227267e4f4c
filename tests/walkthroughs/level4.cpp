/*
 * Plays level 4 from the twine to the unlocked door. Most steps are a single press or use, while
 * the memory game, the chart box, the locker's dials, the bag's clasp and the twine have acts of
 * their own. The memory game and the chart box are solved by reading the clips as they stand,
 * because their layout is not written down here. Where a clip has no flag, the step is judged by
 * its frame or by the flag of a later step.
 */
#include <algorithm>

#include "levels/level4/progress.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

using levels::level4::Item;

/// The tiles of the memory game whose symbol is up.
std::vector<int> faceUp(Player& me) {
  constexpr int memoryTiles = 10;
  // The qualifier picks the general helper of the enclosing namespace, which shares its name with
  // this function.
  return tests::faceUp(me, "puz.s", memoryTiles);
}

/// Starts a pair and watches which two tiles show their symbol for a moment.
std::vector<int> watchPair(Player& me) {
  constexpr Duration flashes = 1100ms;
  constexpr Duration glance = 50ms;
  // Tiles of pairs already matched stay up, so they are noted before the press and left out of
  // what counts as flashed.
  const std::vector<int> before = faceUp(me);
  me.press("puz.but");
  std::vector<int> flashed;
  const auto isNew = [](const std::vector<int>& among, int number) {
    return std::find(among.begin(), among.end(), number) == among.end();
  };
  // Looks 22 times, 50 ms apart, and goes on for the whole 1100 ms even when both tiles have been
  // seen, so the flashes are over before the caller presses anything.
  for (Duration watched{}; watched < flashes; watched += glance) {
    me.wait(glance);
    for (const int number : faceUp(me)) {
      if (isNew(before, number) && isNew(flashed, number)) flashed.push_back(number);
    }
  }
  // The caller reads two entries without checking, so any other number stops the walkthrough here.
  if (flashed.size() != 2) throw std::runtime_error("no pair showed");
  return flashed;
}

Walkthrough walkthrough() {
  const Route chest{"hit1"};
  const Route memory{"hit1", "zss1"};
  const Route drawerFront{"hit1", "zss2"};
  const Route chestTop{"hit2"};
  const Route chartBox{"hit3"};
  const Route chartBoxLid{"hit3", "zss3"};
  const Route alcove{"hit4"};
  const Route locker{"hit5"};
  const Route lockerDials{"hit5", "zss4"};
  const Route tank{"hit6"};
  const Route lockerTop{"hit7"};
  const Route padlock{"hit7", "zss5"};
  const Route sideTable{"hit8"};
  const Route sofa{"hit9"};
  const Route door{"hit10"};
  const Route spindle{"hit10", "zss6"};
  const Route keyhole{"hit10", "fdoor.zss61"};
  const Route coatStand{"hit11"};

  // The puzzles start afresh at each entry of their view, so these step in anew.
  const Act matchPairs = [=](Player& me) {
    me.visit({});
    me.visit(memory);
    // Five pairs make up the ten tiles. The tiles are pressed before the next pair is started.
    for (int pair = 1; pair <= 5; ++pair) {
      const std::vector<int> flashed = watchPair(me);
      me.press(numbered("puz.s", flashed[0]));
      me.press(numbered("puz.s", flashed[1]));
    }
  };
  const Act openChartBox = [=](Player& me) {
    me.visit(chartBox);
    me.study("the symbols on the box");
    me.inspect(Item::SeaChart);
    me.study("the chart");
    // Looking at the chart comes in the middle, so the room is entered again before the lid to
    // give the puzzle a new start.
    me.visit({});
    me.visit(chartBoxLid);
    // The symbols take the presses, until they are in order.
    const auto symbol = [](int number) { return numbered("puz1.s", number) + ".s"; };
    const auto symbolOn = [&](int number) { return me.clip(symbol(number)).frame(); };
    bool swapped = false;
    // Puts the symbols in order by swapping, place by place. With 3, 1, 2, 4 showing, place 1
    // swaps with place 2 to give 1, 3, 2, 4, and then place 2 swaps with place 3 to give 1, 2, 3,
    // 4. Two presses make one swap.
    for (int number = 1; number <= 4; ++number) {
      if (symbolOn(number) == number) continue;
      // Places before this one are already right, so the wanted symbol lies further on. The search
      // has no other bound: it relies on the four places showing 1 to 4 once each.
      int other = number + 1;
      while (symbolOn(other) != number) ++other;
      me.press(symbol(number));
      me.press(symbol(other));
      swapped = true;
    }
    if (!swapped) me.press(symbol(1));  // Already in order: a first press turns them over.
    // Each pair is a place and the frame it must reach, worked in the order 1, 4, 2, 3. From here
    // the presses go to the outer clip, not to the symbol inside it.
    for (const auto& [number, frame] : {std::pair{1, 5}, {4, 2}, {2, 7}, {3, 2}}) {
      me.pressUntil(numbered("puz1.s", number), numbered("puz1.s", number), frame);
    }
  };
  const Act openLocker = [=](Player& me) {
    // The shadows are the clue for the dials, and the lighthouse is lit in an earlier step than
    // this one.
    me.visit(alcove);
    me.study("the shadows on the wall");
    me.visit(lockerDials);
    me.setDials("puz.s", {3, 1, 2});
  };
  const Act openClasp = [](Player& me) {
    me.inspect(Item::Postcard);
    me.study("the stamps");
    me.closePanel();  // Which also shuts a clasp that was half pressed.
    me.inspect(Item::TravelBag);
    me.press("panel5.bag.zs5");
    // The clasp is opened first, and then its buttons are pressed from 1 to 4.
    for (int button = 1; button <= 4; ++button) me.press(numbered("panel5.bag.s", button));
  };
  const Act emptyBag = [](Player& me) {
    me.inspect(Item::TravelBag);
    // Presses until the bag's clip reaches frame 8, so a bag that is partly emptied needs fewer
    // presses before the thing inside is taken.
    me.pressUntil("panel5.bag.zs6", "panel5.bag", 8);
    me.press("panel5.bag.thing9");
  };
  const Act unwindTwine = [](Player& me) {
    me.inspect(Item::Twine);
    me.pressUntil("panel3.ball.zs9", "panel3.ball", 7);
    me.press("panel3.ball.thing10");
  };
  // Steps of a clip that has no flag, unless a later flag says they were done.
  const auto reached = [](std::string path, int frame, const char* flag) -> Done {
    // The flag is tested first, so once the later step is done the clip is not asked for its
    // frame. The comparison is at least, not equal, as the clip may have moved on: the chart
    // counts as turned at frame 4 or beyond, or once open5 is set.
    return
        [path, frame, flag](Player& me) { return me.flag(flag) || me.clip(path).frame() >= frame; };
  };

  // The chart leads to the box with the bulb, the net to the clam, and its pearl to the drawer
  // with the scissors. These free the magnet from the twine, which fishes out the slider for the
  // sofa's postcard, and the stamps on it open the bag with the padlock's key.
  return {
      {"take the twine", "th3", pressAt(sideTable, {"thing3"})},
      {"take the bag", "th5", pressAt(coatStand, {"thing5"})},

      {"match the tiles' pairs", "open6", matchPairs},
      {"take the biscuit", "th6", pressAt(chest, {"cup.cup1.cu2.thing6"})},
      {"feed the gull", "use5", useAt(chestTop, Item::Biscuit, "basket.hitstobj5")},
      {"take the chart once the gull has flown", "th1",
       [=](Player& me) {
         // Leaves for the room first, so that the chest top is entered anew after the gull was fed
         // there.
         me.visit({});
         pressAt(chestTop, {"basket.thing1"})(me);
       }},
      {"unfold the chart", "open8", pressIn(Item::SeaChart, {"panel1.chart.zs1"})},
      {"turn up its second fold", reached("panel1.chart", 4, "open5"),
       pressIn(Item::SeaChart, {"panel1.chart.zs2"})},
      {"open the chart box", "open5", openChartBox},
      {"take the light bulb", "th13", pressAt(chartBox, {"box.thing13"})},

      {"light the lighthouse", "use2", useAt(alcove, Item::LightBulb, "light.hitstobj2")},
      {"open the locker's lower door", "open1", openLocker},
      {"take the landing net", "th8", pressAt(locker, {"cup2.cu3.thing8"})},
      {"net the clam", "use3", useAt(tank, Item::LandingNet, "fish.hitstobj3")},
      {"take the clam", "th2", pressAt(tank, {"fish.thing2"})},
      {"open the clam", reached("panel2.clam", 2, "th7"), pressIn(Item::Clam, {"panel2.clam.zs3"})},
      {"take the pearl", "th7", pressIn(Item::Clam, {"panel2.clam.thing7"})},
      {"screw the pearl into the drawer", "use1",
       useAt(drawerFront, Item::PearlKnob, "cu1.hitstobj1")},
      {"open the drawer", "open22", pressAt(chest, {"cup.cup1.cu1.zss31"})},
      {"take the scissors", "th14", pressAt(chest, {"cup.cup1.cu1.thing14"})},

      {"cut the twine's knot", reached("panel3.ball", 2, "th10"),
       useIn(Item::Twine, Item::Scissors, "panel3.hitstobj10")},
      {"unwind the twine", "th10", unwindTwine},
      {"fish in the vase", "use4", useAt(sideTable, Item::Magnet, "glass.hitstobj4")},
      {"take the zip's slider", "th11", pressAt(sideTable, {"glass.thing11"})},
      {"unzip the seat", "use6", useAt(sofa, Item::ZipSlider, "soba.hitstobj6")},
      {"take the postcard", "th4", pressAt(sofa, {"soba.thing4"})},
      {"turn the postcard over", "open3", pressIn(Item::Postcard, {"panel4.postcard.zs4"})},
      {"open the bag's clasp", "open2", openClasp},
      {"empty the bag", "th9", emptyBag},

      {"open the padlock", "use7", useAt(padlock, Item::PadlockKey, "lock.hitstobj7")},
      {"take the handwheel", "th12", pressAt(lockerTop, {"lock.thing12"})},
      {"take the anchor key", "th15", pressAt(lockerTop, {"lock.thing15"})},
      {"draw the bar off the keyhole", "use8", useAt(spindle, Item::Handwheel, "fdoor.hitstobj8")},
      {"unlock the door", escaped(), useAt(keyhole, Item::AnchorKey, "fdoor.hitstobj9")},
  };
}

// Gives the level number together with the function that builds its steps, which is passed
// uncalled.
const Entry entry{4, walkthrough};

}  // namespace
}  // namespace vestry::tests
