/*
 * Plays level 2 from the painting to the raised shutter, as steps that pair a done condition with
 * an act. Puzzles with more than a press or two have their own functions, and most of these look
 * at flags, held items or what is in sight, so that a step cut short can be played again from
 * where it stopped. Boards that do not keep their state are instead left and entered anew. A last
 * pass over the list wraps nearly all the acts, so that they first leave the tiled box's board.
 */
#include "levels/level2/progress.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

using levels::level2::Item;

/// For a use that starts an animation: one that was cut short replays when its view is entered.
Act useOnceAt(Route route, Item item, std::string target) {
  // Entering the view comes first, since that alone may replay the animation. The item is used if
  // it is still in hand; if an earlier try already spent it, the visit is all that is needed.
  return [route = std::move(route), item, target = std::move(target)](Player& me) {
    me.visit(route);
    if (me.holds(item)) me.use(item, target);
  };
}

/// A puzzle made anew at each entry, so that one half done or entered too soon starts afresh.
Act freshly(Route route, std::function<void(Player&)> solve) {
  // Going back to the room first makes the second visit a real entry, even when the player already
  // stands in that view.
  return [route = std::move(route), solve = std::move(solve)](Player& me) {
    me.visit({});
    me.visit(route);
    solve(me);
  };
}

// Each rose has its own closing frame, one above its number: rose1 is pressed up to frame 2, rose2
// up to frame 3 and rose3 up to frame 4.
void openRoses(Player& me) {
  for (int rose = 1; rose <= 3; ++rose) {
    const std::string name = "rose" + std::to_string(rose);
    me.pressUntil(name + ".rose_hit" + std::to_string(rose), name, rose + 1);
  }
}

// The board is a view of its own, z9, opened from the box's panel. When the player is already
// there, the way in is skipped, because the panel cannot be opened again from inside.
void solveBoxBoard(Player& me) {
  if (me.level().view() != "z9") {
    me.inspect(Item::TiledBox);
    me.press("panel6.obj9.box_hit");
  }
  // Pairs of tile count and target, with the tile number running on across the groups: r1 to r5
  // turn to 2, r6 to r14 to 3, and r15 to r19 to 4.
  const std::vector<std::pair<int, int>> groups{{5, 2}, {9, 3}, {5, 4}};
  int tile = 0;
  for (const auto& [tiles, target] : groups) {
    for (int each = 0; each < tiles; ++each) me.turn("puzzlea1.r" + std::to_string(++tile), target);
  }
}

/// Sun, star, drop and moon each go into the cup of that emblem; the star has to pass the moon's,
/// the drop's and the sun's cups to open its pocket.
void solveBallBoard(Player& me) {
  const std::string board = "puzzlea4.";
  // Asks the clip for its place when the path is built, so no stage coordinates are written down
  // here.
  const auto cup = [&](int number) {
    return me.clip(board + "color" + std::to_string(number)).bounds().centre();
  };
  // The ball's frame that shows the emblem, the flag set once it has landed, and the cups to drag
  // it through, ending in its own. The star's path 2, 3, 1, 4 is the moon, the drop, the sun and
  // then the star's cup.
  struct Drop {
    int look;
    const char* done;
    std::vector<int> through;
  };
  const std::vector<Drop> drops{
      {1, "c17", {1}}, {4, "c18", {2}}, {3, "c19", {1, 3}}, {2, "c22", {2, 3, 1, 4}}};
  me.study("the board");
  for (const Drop& drop : drops) {
    // Emblems already home are passed over, so a second try deals with what is left.
    if (me.flag(drop.done)) continue;
    // One ball serves for all four emblems; pressing round changes its look until it shows the one
    // wanted.
    me.pressUntil(board + "round", board + "ball1", drop.look);
    std::vector<Point> path;
    for (const int each : drop.through) path.push_back(cup(each));
    me.drag(board + "ball1", path);
    // The flag follows the drag after a moment, so the next drop waits for it. The wait also ends
    // if the level has been left, and gives up after a second.
    me.waitUntil([&] { return me.flag(drop.done) || !me.inLevel(); }, 1s);
  }
}

// A book goes in by two presses, one on the book and one on the shelf.
void fillShelf(Player& me) {
  const std::string shelf = "book_store.book_s.";
  for (int place = 1; place <= 5; ++place) {
    // Places 1 to 5 have the flags a18 to a22, and a filled place is skipped.
    if (me.flag("a" + std::to_string(17 + place))) continue;
    int book = place;
    // Book and place share a number, except that bk1 goes in the last place when bk5 is not in
    // sight.
    if (place == 5 && !me.sees(shelf + "bk5")) book = 1;
    me.press(shelf + "bk" + std::to_string(book));
    me.press(shelf + "self");
  }
}

// The hit areas stand in the order the turning key shows them. Those not there are skipped, so a
// key stopped halfway goes on from its present position.
void turnShutterKey(Player& me) {
  for (const char* part : {"key_hit1", "key1_hit1", "key2_hit1", "key3_hit1", "key_hit2"}) {
    me.pressIfThere(std::string("key_mc.") + part);
  }
}

// The first two presses may already have been made and are tried without insisting. The last must
// succeed, as it is the one that ends the level.
void raiseShutter(Player& me) {
  if (me.level().view() != "z29") me.visit({"hit11"});
  me.pressIfThere("shutter.shutter_hit");
  me.pressIfThere("shutter.shutter_hit1");
  me.press("shutter.s_hit");
}

Walkthrough walkthrough() {
  const Route painting{"hit1"};
  const Route vase{"hit2"};
  const Route roses{"hit2", "rose_hit"};
  const Route consoleTable{"hit3"};
  const Route cat{"hit4"};
  const Route television{"hit5"};
  const Route dresser{"hit6"};
  const Route drawer{"hit7"};
  const Route ballBoard{"hit7", "draw1_mc.round_hit"};
  const Route cabinet{"hit8"};
  // This route is a single press on the book_store clip, with no hit8 before it as the cabinet's
  // own route has.
  const Route cabinetInside{"book_store.book_hit1"};
  const Route fruitBowl{"hit9"};
  const Route fruitTiles{"hit9", "fruit_hit"};
  const Route secondDoor{"hit10"};
  const Route secondDoorLock{"hit10", "pz_hit1"};
  const Route shutterLock{"hit11", "shutter_h"};

  const Act lookAtPainting = [=](Player& me) {
    me.visit(painting);
    me.study("the painting's roses");
  };
  const Act switchTelevisionOn = [=](Player& me) {
    useOnceAt(television, Item::Remote, "tv_hit")(me);
    me.study("the television");
  };
  const Act lightLamp = [](Player& me) {
    me.inspect(Item::Lamp);
    // The matches may already have been used in an earlier try, and the flame's hit area may be
    // gone, so neither is taken for granted.
    if (me.holds(Item::Matches)) me.use(Item::Matches, "panel5.obj15.fire_hit1");
    me.pressIfThere("panel5.obj15.fire_hit2");
    me.study("the lamp's shade");
  };
  const Act cutString = [](Player& me) {
    useIn(Item::Parcel, Item::Knife, "panel1.knife_hit")(me);
    me.pressIfThere("panel1.obj8.br_hit");
    me.study("the print in the parcel");
  };
  const Act openBlueBook = [](Player& me) {
    pressIn(Item::BlueBook, {"panel9.obj17.book1_hit"})(me);
    me.pressIfThere("panel9.obj17.bk1_hit1");
    me.study("the blue book's page");
  };
  const Act liftBowls = [](Player& me) {
    me.inspect(Item::Bowls);
    // Counts by the clip's frame and not by presses, so bowls that are partly lifted need fewer
    // presses.
    me.pressUntil("panel4.obj13.bowl_hit", "panel4.obj13", 7);
  };
  const Act stitchCloth = [](Player& me) {
    me.inspect(Item::Hoop);
    me.pressUntil("panel10.cloth.cloth_hit", "panel10.cloth", 9);
    me.pressIfThere("panel10.cloth.cloth1_hit");
    me.study("the stitched cloth");
  };
  const Act unwindKnob = [](Player& me) {
    me.inspect(Item::Casket);
    me.pressUntil("panel8.obj4.lock_hit", "panel8.obj4", 9);
  };

  // Items chain from row to row: the milk wakes the cat, which yields the remote; the casket and
  // the purse's brass book lead to the lamp; the knife opens the parcel. The cloth is threaded
  // after both reels have been taken.
  Walkthrough steps{
      {"look at the painting", "c16", lookAtPainting},
      {"open the roses", "a6", freshly(roses, openRoses)},
      {"take the first reel", "temp1", pressAt({"hit2", "rose_mc.rose_hit1"}, {"stobj1"})},

      {"take the basket", "temp2", pressAt(consoleTable, {"stobj2"})},
      {"take the parcel", "temp8", pressAt(consoleTable, {"stobj8"})},
      {"take the matches", "temp3", pressAt(consoleTable, {"stobj3"})},
      {"take the milk", "temp14", pressIn(Item::Basket, {"panel2.stobj14"})},
      {"wake the cat", "a1", useOnceAt(cat, Item::Milk, "cat_hit")},
      {"take the remote", "temp5", pressAt(cat, {"cat_mc.stobj5"})},
      {"take the cloth", "temp18", pressAt(cat, {"cat_mc.stobj18"})},
      {"switch the television on", "a2", switchTelevisionOn},

      {"open the dresser", "a8", pressAt(dresser, {"classdoor_mc.class_door"})},
      {"take the casket", "temp4", pressAt(dresser, {"classdoor_mc.stobj4"})},
      {"take the tiled box", "temp9", pressAt(dresser, {"classdoor_mc.stobj9"})},
      {"open the tiled box", "a10", solveBoxBoard},
      {"take the purse", "temp7", pressIn(Item::TiledBox, {"panel6.obj9.stobj7"})},
      {"pull the hatpin", "a13", pressIn(Item::Purse, {"panel7.obj7.pin_hit"})},
      {"take the brass book", "temp16", pressIn(Item::Purse, {"panel7.obj7.stobj16"})},
      {"fit the brass book", "b3", useIn(Item::Casket, Item::BrassBook, "panel8.book_hit")},
      {"unwind the knob", "a14", unwindKnob},
      {"take the lamp", "temp15", pressIn(Item::Casket, {"panel8.obj4.stobj15"})},
      {"bare the wick", "a16", pressIn(Item::Lamp, {"panel5.obj15.fire_hit"})},
      {"light the lamp", "a15", lightLamp},

      {"open the drawer", "c21", pressAt(drawer, {"draw1_mc.draw_hit"})},
      {"solve the ball board", "c20", freshly(ballBoard, solveBallBoard)},
      {"take the knife", "temp6", pressAt(drawer, {"draw1_mc.stobj6"})},
      {"cut the parcel's string", "b5", cutString},
      {"fill the shelf", "a32",
       [=](Player& me) {
         me.visit(cabinet);
         fillShelf(me);
       }},
      {"take the blue book", "temp17", pressAt(cabinetInside, {"stobj17"})},
      {"open the blue book", "a23", openBlueBook},
      {"sort the fruit", "a24",
       freshly(fruitTiles,
               [](Player& me) {
                 // The first and last tiles change places, with 5 in front and 1 at the end, while
                 // the middle three match their positions.
                 me.sortTiles("puzzlea2.f", {5, 2, 3, 4, 1});
               })},
      {"take the nest of bowls", "temp13", pressAt(fruitBowl, {"fruits_mc.stobj13"})},
      {"lift the bowls", "a30", liftBowls},
      {"take the second reel", "temp10", pressIn(Item::Bowls, {"panel4.obj13.stobj10"})},

      {"thread the cloth", "b7", useIn(Item::Hoop, Item::Reels, "panel10.cloth_hit1")},
      {"stitch the cloth", "c7", stitchCloth},
      {"open the second door", "c8",
       freshly(secondDoorLock,
               [](Player& me) {
                 me.setDials("puzzlea3.v", {5, 2, 4});
               })},
      {"take the rosebud", "temp11", pressAt(secondDoor, {"classdorr_mc.stobj11"})},
      {"open the rosebud", "c9", pressIn(Item::Rosebud, {"panel3.obj11.flower_hit"})},
      {"take the locket", "temp19", pressIn(Item::Rosebud, {"panel3.obj11.stobj19"})},
      {"take the key", "temp12", pressIn(Item::Locket, {"panel11.stobj12"})},
      {"put the key in the shutter", "b6", useOnceAt(shutterLock, Item::Key, "key_hit")},
      {"turn the key", "c15",
       [=](Player& me) {
         me.visit(shutterLock);
         turnShutterKey(me);
       }},
      {"raise the shutter", escaped(), raiseShutter},
  };
  // Away on the box's board, its panel waits and no other opens: every other step leaves first.
  for (Step& step : steps) {
    // The step that solves the board handles z9 itself, and must be free to stay there.
    if (step.done.flag() == "a10") continue;
    // The old act is copied into the wrapper before the wrapper replaces it. Reading step.act from
    // inside instead would make the wrapper call itself, through a reference that is gone once the
    // list is returned. The view is tested when the step runs.
    step.act = [act = step.act](Player& me) {
      if (me.level().view() == "z9") me.visit({});
      act(me);
    };
  }
  return steps;
}

const Entry entry{2, walkthrough};

}  // namespace
}  // namespace vestry::tests
