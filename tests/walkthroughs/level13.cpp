/*
 * Plays level 13 as an ordered list of steps, with two puzzles worked out while playing and not
 * from a fixed answer. The marbles are planned on a local copy of the board that gets the same
 * presses as the real one, with a search giving the way for each ball. The emblems are read from
 * the clips on screen and swapped into place, since their mix is not known beforehand. The other
 * locks take constant codes, and the steps collect four batteries and four cogs before the bays
 * and spindles that need them.
 */
#include <deque>
#include <map>

#include "levels/level13/marble_board.hpp"
#include "levels/level13/progress.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

using levels::level13::Item;
using levels::puzzles::BallBoard;
using levels::puzzles::BallRouting;

/// The holes from a ball of `kind` to `pocket`, through no other pocket.
std::vector<int> wayToPocket(const BallRouting& rules, const BallBoard& board, int pocket,
                             int kind) {
  // A pocket is any node named by a goal, whatever kind of ball it takes.
  const auto isPocket = [&](int node) {
    return std::any_of(rules.goals.begin(), rules.goals.end(),
                       [node](const BallRouting::Goal& goal) { return goal.node == node; });
  };
  const int holes = static_cast<int>(rules.start.size());
  // Does two jobs: it marks the holes already seen and records for each the next hole on the way
  // back to the pocket. The pocket's own 0 is never followed, as holes are numbered from 1.
  std::map<int, int> towardsPocket{{pocket, 0}};
  // Searches outwards from the pocket, nearest holes first. The first matching ball met is
  // therefore one with the fewest hops to go, and the links already point the right way.
  std::deque<int> reached{pocket};
  while (!reached.empty()) {
    const int node = reached.front();
    reached.pop_front();
    if (node != pocket && board.content(node) == kind) {
      // Follows the links from the ball to the pocket, both ends included. With links 2 to 4 and 4
      // to 9, a ball in hole 2 bound for pocket 9 gives 2, 4, 9.
      std::vector<int> way{node};
      while (way.back() != pocket) way.push_back(towardsPocket[way.back()]);
      return way;
    }
    for (int next = 1; next <= holes; ++next) {
      // Other pockets are never entered, so no ball is led through one and swallowed there. The
      // target pocket is in the map from the start and is skipped by that test.
      if (!rules.neighbours(node, next) || towardsPocket.contains(next) || isPocket(next)) continue;
      towardsPocket[next] = node;
      reached.push_back(next);
    }
  }
  // Reached when the queue runs dry, that is, when no ball of this kind is connected to the
  // pocket.
  throw std::runtime_error("no ball can reach pocket " + std::to_string(pocket));
}

/// Rolls each pocket's balls in, one hole at a time, on a board just set out.
void routeMarbles(Player& me) {
  // The copy starts from the layout and never reads the real board, so the real one must be
  // untouched when this begins. If the two drift apart, the ways found no longer fit what is on
  // screen.
  const BallRouting rules = levels::level13::marbleBoardLayout();
  BallBoard board{rules};
  // Every press goes through here, so the board on screen and the copy receive the same moves in
  // the same order.
  const auto press = [&](int node) {
    me.press("puzz.s" + std::to_string(node));
    board.press(node, true);
  };
  for (const BallRouting::Goal& goal : rules.goals) {
    for (int ball = 0; ball < goal.quota; ++ball) {
      // A pocket takes no ball while it swallows the last.
      if (ball > 0) me.wait(rules.swallowing);
      // Worked out afresh for each ball, because the one before has changed what lies where.
      const std::vector<int> way = wayToPocket(rules, board, goal.node, goal.kind);
      // A hop takes two presses, the hole the ball is in and then the hole it goes to. The way 2,
      // 4, 9 is pressed as 2, 4, 4, 9.
      for (std::size_t hop = 1; hop < way.size(); ++hop) {
        press(way[hop - 1]);
        press(way[hop]);
      }
      // Tells the copy that the ball is gone, so that its pocket is free for the next one. For the
      // real board the wait above gives that time.
      board.swallow(goal.node);
    }
  }
}

/// Tap the tile that is out of place, then the one with its emblem, then the swap button.
void sortEmblems(Player& me) {
  const std::string stem = "blue.loun5.s";
  // Reads the clip each time it is called, so it sees the result of the swap just made. A tile is
  // in place when its frame equals its number.
  const auto frameOf = [&](int tile) { return me.clip(stem + std::to_string(tile)).frame(); };
  constexpr int tiles = 9;
  // Remembered to find out afterwards whether the loop pressed anything at all.
  const int before = me.gestures();
  for (int tile = 1; tile <= tiles; ++tile) {
    if (frameOf(tile) == tile) continue;
    // Lower tiles are already right, so the search starts just above. It relies on frames 1 to 9
    // each occurring once; otherwise it would run past the last tile. With 2, 3, 1 in the first
    // three places, tile 1 swaps with tile 3 to give 1, 3, 2, and tile 2 then swaps with tile 3.
    int other = tile + 1;
    while (frameOf(other) != tile) ++other;
    me.press(stem + std::to_string(tile));
    me.press(stem + std::to_string(other));
    me.press("blue.loun5.r");
  }
  // A shuffle may come out in order, which a tap notices.
  if (me.gestures() == before) me.press(stem + "1");
}

Walkthrough walkthrough() {
  const Route television{"hit1"};
  const Route shelf{"hit2"};
  const Route cupboard{"hit3"};
  const Route cabinets{"hit4"};
  const Route blueCabinet{"hit5"};
  const Route lowTable{"hit6"};
  const Route sofa{"hit7"};
  const Route speaker{"hit8"};
  const Route sideboard{"hit9"};
  const Route hatch{"hit10"};
  const Route records{"hit11"};
  const Route drinksLock{"hit4", "www"};
  const Route batteryBays{"hit4", "www1"};
  const Route marbleBoard{"hit6", "jk"};
  const Route suitsLock{"hit3", "pop"};
  const Route plate{"hit5", "ffg"};

  // Route and clue are taken by value and copied into the act, which keeps them after this call is
  // over.
  const auto lookAt = [](Route route, std::string clue) -> Act {
    return [=](Player& me) {
      me.visit(route);
      me.study(clue);
    };
  };
  const auto readIn = [](Item item, std::vector<std::string> parts, std::string clue) -> Act {
    return [=](Player& me) {
      pressIn(item, parts)(me);
      me.study(clue);
    };
  };
  // The television keeps the player until its play button is pressed, whenever that came about.
  const Done notHeldByTheTelevision = [](Player& me) {
    return !me.flag("use6") || me.flag("gap10");
  };
  const Act pressPlay = [=](Player& me) {
    me.closePanel();
    // Visits only from elsewhere. In zoom22 the television has the player already, and the button
    // can be pressed directly.
    if (me.level().view() != "zoom22") me.visit(television);
    me.press("tv.ret");
    me.study("the emblems on the screen");
  };
  const Act spellRocker = [](Player& me) {
    me.inspect(Item::JewelBox);
    me.pressIfThere("panel7.obj7.box");
    me.study("the letter wheels under six records");
    // Letters are set by their place in the alphabet, A being 1: 18, 15, 3, 11, 5, 18 spells
    // ROCKER.
    me.setDials("panel7.obj7.loun2.s", {18, 15, 3, 11, 5, 18});
  };
  // Bays 1 to 4 match hitstobj1 to hitstobj4 and the flags use1 to use4.
  const auto fillBay = [=](int bay) {
    return useAt(batteryBays, Item::Batteries, "hitstobj" + std::to_string(bay));
  };
  // Spindles count from 1, but their targets begin at 9, because hitstobj8 is the hatch itself.
  // Spindle 4 is hole.hitstobj12, with the flag use12.
  const auto fitCog = [=](int spindle) {
    return useAt(hatch, Item::Cogs, "hole.hitstobj" + std::to_string(8 + spindle));
  };

  // The notebook and the diary give the marble rules, and routing the marbles frees the last
  // battery. The last cog is the final thing used: the closing step only looks on while the door
  // opens.
  return {
      {"press play", notHeldByTheTelevision, pressPlay},

      {"look at the drinks", "gap11", lookAt(lowTable, "the drinks and their cherries")},
      {"count the cherries on the dials", "open1",
       [=](Player& me) {
         me.visit(drinksLock);
         me.study("a glass over each dial");
         me.setDials("loun1.s", {1, 2, 3, 4});
       }},
      {"lift the cushion", "gap1", pressAt(sofa, {"pillow.hjk"})},
      {"take the tiny key", "th1", pressAt(sofa, {"pillow.thing1"})},
      {"take the cushion's battery", "p4", pressAt(sofa, {"pillow.thingss4"})},
      {"lift the cup", "gap3", pressAt(lowTable, {"cup.cpp"})},
      {"take the cup's battery", "p6", pressAt(lowTable, {"cup.thingss6"})},
      {"take the loudspeaker's battery", "p5", pressAt(speaker, {"thingss5"})},
      {"take the notebook", "th12", pressAt(shelf, {"thing12"})},
      {"take the diary", "th2", pressAt(cabinets, {"tab1.thing2"})},
      {"take the left cabinet's cog", "k9", pressAt(cabinets, {"tab1.thingsa9"})},

      {"open the notebook", "gap4",
       readIn(Item::Notebook, {"panel12.obj12.buk11", "panel12.obj12.lpl"},
              "which ball goes to which pocket")},
      {"unlock the diary", "use5", useIn(Item::Diary, Item::TinyKey, "panel2.hitstobj5")},
      {"read the diary", "gap15",
       [=](Player& me) {
         me.inspect(Item::Diary);
         // Pressed only if still there, so a diary already open is simply read.
         me.pressIfThere("panel2.obj2.buk");
         me.study("how many balls each pocket takes");
       }},
      {"route the marbles", "open3",
       [=](Player& me) {
         // The visit comes first, since routeMarbles presses the board's holes directly and opens
         // no view itself.
         me.visit(marbleBoard);
         me.study("the marble board");
         routeMarbles(me);
       }},
      {"take the pink box's battery", "p3", pressAt(sideboard, {"pinky.thingss3"})},

      {"fill the first bay", "use1", fillBay(1)},
      {"fill the second bay", "use2", fillBay(2)},
      {"fill the third bay", "use3", fillBay(3)},
      {"fill the last bay", "use4", fillBay(4)},
      {"take the jewel box", "th7", pressAt(cabinets, {"tab2.thing7"})},
      {"take the right cabinet's cog", "k8", pressAt(cabinets, {"tab2.thingsa8"})},
      {"look at the records", "gap5", lookAt(records, "the records and their letters")},
      {"open the jewel box", "gap6", pressIn(Item::JewelBox, {"panel7.obj7.box"})},
      {"spell the records' word", "open2", spellRocker},
      {"take the card case", "th13", pressIn(Item::JewelBox, {"panel7.obj7.thing13"})},
      {"take the screwdriver", "th14", pressIn(Item::JewelBox, {"panel7.obj7.thing14"})},

      {"open the card case", "gap9",
       readIn(Item::CardCase, {"panel13.obj13.pm"}, "the order of the cards")},
      {"set the suits", "open4",
       [=](Player& me) {
         me.visit(suitsLock);
         me.study("a numbered card over each dial");
         me.setDials("loun4.s", {2, 4, 1, 3});
       }},
      {"take the cupboard's cog", "k10", pressAt(cupboard, {"cupp.thingsa10"})},
      {"take the cassette", "th15", pressAt(cupboard, {"cupp.thing15"})},
      {"play the cassette", "use6", useAt(television, Item::Cassette, "hitstobj6")},
      {"unscrew the plate", "use7", useAt(plate, Item::Screwdriver, "hitstobj7")},
      {"put the emblems in order", "open5",
       [=](Player& me) {
         me.visit(plate);
         // Studied before sorting, while the emblems are still mixed.
         me.study("the mixed emblems");
         sortEmblems(me);
       }},
      {"take the hex key", "th16", pressAt(blueCabinet, {"blue1.thing16"})},
      {"take the blue cabinet's cog", "k11", pressAt(blueCabinet, {"blue1.thingsa11"})},

      {"open the hatch", "use8", useAt(hatch, Item::HexKey, "hitstobj8")},
      {"fit the first cog", "use9", fitCog(1)},
      {"fit the second cog", "use10", fitCog(2)},
      {"fit the third cog", "use11", fitCog(3)},
      {"fit the last cog", "use12", fitCog(4)},
      {"watch the door slide open", escaped(), [](Player& me) { me.study("the open door"); }},
  };
}

// Pairs the number with the function; acts and routes come into being only when it is called.
const Entry entry{13, walkthrough};

}  // namespace
}  // namespace vestry::tests
