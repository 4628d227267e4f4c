/*
 * Plays level 5 through as an ordered table of steps, each with a label, a test for being done and
 * an action on the Player. The helpers above the table handle puzzles that fixed taps cannot
 * solve: they read clip frames or visible tiles and choose the next tap from those. Nothing is
 * remembered here between steps; progress lives in the level's flags, frames and held items, so
 * several actions can pick up a puzzle left half done. Order matters, because later steps use
 * items that earlier ones take.
 */
#include <algorithm>
#include <array>

#include "levels/level5/progress.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

using levels::level5::Item;

// ---- The casket's memory

constexpr int memoryTiles = 12;

std::vector<int> faceUp(Player& me) { return tests::faceUp(me, "puz.s", memoryTiles); }

/// Turns up a tile, watches which one shows the same symbol for a moment, and taps that one.
void matchPair(Player& me) {
  // Looking every 50 ms while under 700 ms gives at most 14 looks, the last at 650 ms.
  constexpr Duration flash = 700ms;
  constexpr Duration glance = 50ms;
  const std::vector<int> before = faceUp(me);
  const auto isNew = [&before](int tile) {
    return std::find(before.begin(), before.end(), tile) == before.end();
  };
  // Finds the lowest-numbered tile not yet face up. The search has no upper limit, so a tile must
  // still be face down on entry; six calls on twelve tiles keep to that.
  int first = 1;
  while (!isNew(first)) ++first;
  me.press(numbered("puz.s", first));
  for (Duration watched{}; watched < flash; watched += glance) {
    for (const int tile : faceUp(me)) {
      // The tile just tapped is new as well, so without the first test it would be taken for its
      // own partner.
      if (tile != first && isNew(tile)) {
        me.press(numbered("puz.s", tile));
        return;
      }
    }
    me.wait(glance);
  }
  throw std::runtime_error("no partner showed");
}

// ---- The dolls

struct Doll {
  Item item;
  std::array<const char*, 3> taps;
  const char* prizeTap;
  const char* emptied;
};

const std::array dolls{Doll{Item::Doll, {"zs81", "zs82", "zs83"}, "zs821", "open9"},
                       Doll{Item::SecondDoll, {"zs84", "zs85", "zs86"}, "zst81", "open10"},
                       Doll{Item::ThirdDoll, {"zs87", "zs88", "zs89"}, "zst8", "open11"}};

// Any item but the first two dolls gives panel 6, so pass only one of the three dolls.
std::string dollIn(Item item) {
  const int panel = item == Item::Doll ? 4 : item == Item::SecondDoll ? 5 : 6;
  return "panel" + std::to_string(panel) + ".doll";
}

/// Opens the doll all the way, whichever opening it takes.
void openDoll(Player& me, const Doll& doll) {
  me.inspect(doll.item);
  const std::string clip = dollIn(doll.item);
  me.pressIfThere(clip + "." + doll.taps[0]);
  // The frame reached after the first tap decides the rest: at 3 the prize tap finishes the doll,
  // otherwise the other two taps follow.
  if (me.clip(clip).frame() == 3) {
    me.press(clip + "." + doll.prizeTap);
    return;
  }
  me.pressIfThere(clip + "." + doll.taps[1]);
  me.pressIfThere(clip + "." + doll.taps[2]);
  me.wait(300ms);
}

// Needs both the doll's own panel to be the one inspected and its clip to stand at frame 2, 4 or
// 6. Frame 3 does not count.
bool dollHalfOpen(Player& me) {
  const auto inspected = me.level().panels().inspected();
  return std::any_of(dolls.begin(), dolls.end(), [&](const Doll& doll) {
    const int frame = me.clip(dollIn(doll.item)).frame();
    return inspected == doll.item && (frame == 2 || frame == 4 || frame == 6);
  });
}

// ---- The brush and the map

struct Well {
  int number;
  const char* target;
  const char* button;
};

// Keep these in order of number, since inkMap looks a well up at index number - 1. The button
// names follow no such order.
constexpr std::array<Well, 3> wells{{{1, "panel2.hitstobj9", "zs56"},
                                     {2, "panel2.hitstobj10", "zs57"},
                                     {3, "panel2.hitstobj11", "zs55"}}};

std::string charger(int well) { return numbered("panel2.c", well); }

/// Gets the brush back from a well that it was left standing in, and from the map while it inks.
void brushInHand(Player& me) {
  for (const Well& well : wells) {
    // Frames 2 to 4 mean the brush stands in this well, and the well's own button frees it.
    const int frame = me.clip(charger(well.number)).frame();
    if (frame < 2 || frame > 4) continue;
    me.inspect(Item::Inkstand);
    me.press(charger(well.number) + "." + well.button);
  }
  me.waitUntil([&] { return me.level().strip().icon(Item::Brush).visible(); });
}

// The returned action keeps copies of both arguments, as it runs after this call has ended. The
// brush must be in hand before it is dipped, and dipped before it touches the map. Well 3 reads
// wells.at(2), so it uses hitstobj11 and presses zs55; a number outside 1 to 3 makes at throw.
Act inkMap(int well, const std::string& mapTarget) {
  return [well, mapTarget](Player& me) {
    brushInHand(me);
    const Well& dip = wells.at(static_cast<std::size_t>(well - 1));
    me.inspect(Item::Inkstand);
    me.use(Item::Brush, dip.target);
    me.press(charger(well) + "." + dip.button);
    me.inspect(Item::CityMap);
    me.use(Item::Brush, mapTarget);
  };
}

Walkthrough walkthrough() {
  const Route casket{"hit1"};
  const Route casketLid{"hit1", "zss1"};
  const Route cabinet{"hit2"};
  const Route board{"hit2", "cabinet.zss2"};
  const Route cupboard{"hit3"};
  const Route lowerHatch{"hit3", "zss3"};
  const Route desk{"hit4"};
  const Route armchair{"hit5"};
  const Route upperDoor{"hit6"};
  const Route dials{"hit6", "zss5"};
  const Route fireplace{"hit7"};
  const Route fireback{"hit7", "fire.zss6"};
  const Route fig{"hit8"};
  const Route window{"hit9"};
  const Route city{"hit9", "win.zss7"};
  const Route clockHead{"hit10"};
  const Route clockFace{"hit10", "zss8"};
  const Route clockTrunk{"hit11"};
  const Route door{"hit12"};

  const Act solveBoard = [=](Player& me) {
    // Leaving for the empty route makes the next visit a new entry. The presses that follow are a
    // fixed list that does not look at the pieces, so they depend on the arrangement they start
    // from.
    me.visit({});
    me.visit(board);
    me.study("the numbered board");
    me.press("puz.s8");  // The piece with one pip.
    for (const char* button : {"puz.but3", "puz.but3", "puz.but4", "puz.but1"}) me.press(button);
  };
  const Act openCase = [](Player& me) {
    me.inspect(Item::TravelCase);
    for (const char* part : {"panel1.case.zs3", "panel1.case.zs4", "panel1.case.zs5"}) {
      me.pressIfThere(part);
    }
  };
  const Act openDolls = [](Player& me) {
    // A doll half opened first, since its panel cannot be shut until it is done.
    std::vector<Doll> order(dolls.begin(), dolls.end());
    // With the second doll in hand the order becomes second, first, third; with none in hand it
    // stays as in the table.
    std::stable_partition(order.begin(), order.end(), [&](const Doll& doll) {
      return me.level().panels().inspected() == doll.item;
    });
    for (const Doll& doll : order) {
      // The last three flags are the ones that mark this whole step done, so once one is set the
      // remaining dolls are left alone.
      if (me.flag(doll.emptied) || me.flag("open23") || me.flag("open24") || me.flag("open25")) {
        continue;
      }
      openDoll(me, doll);
    }
    me.study("the slip");
  };
  const Act windShutter = [=](Player& me) {
    me.visit(window);
    for (int quarter = 1; quarter <= 4; ++quarter) me.pressIfThere(numbered("win.ft", quarter));
  };
  const Act setClock = [=](Player& me) {
    me.visit(city);
    me.study("the tower clock");
    me.visit(clockFace);
    const Point eight{432, 425};
    me.drag("soll2.big", {eight});
    me.drag("soll2.small", {eight});
    me.wait(300ms);
  };
  const Act putFireOut = [](Player& me) {
    me.closePanel();
    constexpr int bursts = 3;
    // Ends as soon as the clip reaches frame 8, so a fire already partly out gets only the bursts
    // it still needs, and never more than three.
    for (int burst = 0; burst < bursts && me.clip("fire").frame() < 8; ++burst) {
      me.pressIfThere("fire.zs91");
    }
    me.wait(300ms);
  };
  const Act openCasket = [=](Player& me) {
    me.visit(fireback);
    me.study("the fireback");
    me.visit(casketLid);
    for (int pair = 1; pair <= 6; ++pair) matchPair(me);
    me.wait(4500ms);
    // Either raindrop may lead.
    const int first = me.clip("puz.ss1").frame() == 4 ? 4 : 1;
    // If the first tile shows frame 4 the target begins 4, 1, otherwise 1, 4, because 5 - first
    // gives the other one. The last seven places are the same either way.
    me.sortTiles("puz.ss", {first, 5 - first, 7, 2, 5, 8, 3, 6, 9});
  };
  const Act openUpperDoor = [=](Player& me) {
    me.inspect(Item::CityMap);
    me.pressIfThere("panel3.map1.zsh2");
    me.study("the inked map");
    me.visit(dials);
    me.setDials("puz.s", {2, 4, 8});
  };
  // Unfolding and the first two inkings are told by the map clip's frame: 2, 3 and 9. Once the
  // last inking has set use8, the frame is no longer consulted.
  const auto mapReached = [](int frame) -> Done {
    return
        [frame](Player& me) { return me.flag("use8") || me.clip("panel3.map1").frame() >= frame; };
  };
  // True only in view zoom16 with the fire at frames 2 to 7. The first step tests the opposite, so
  // it counts as done for a player who is anywhere else.
  const auto inTheFireplace = [](Player& me) {
    if (me.level().view() != "zoom16") return false;
    const int frame = me.clip("fire").frame();
    return frame >= 2 && frame < 8;
  };

  return {
      // A player may have been left where nothing else can be done first.
      {"finish the three bursts", [=](Player& me) { return !inTheFireplace(me); }, putFireOut},
      {"finish opening the doll in hand", [](Player& me) { return !dollHalfOpen(me); },
       [](Player& me) {
         for (const Doll& doll : dolls) {
           if (me.level().panels().inspected() == doll.item) openDoll(me, doll);
         }
       }},

      {"take the inkstand", "th2", pressAt(desk, {"thing2"})},
      {"take the map", "th3", pressAt(armchair, {"thing3"})},

      {"open the wall cabinet", "open4", pressAt(cabinet, {"cabinet.zs1"})},
      {"put the board's pieces in order", "open21", solveBoard},
      {"take the pencil tin", "th13", pressAt(cabinet, {"cabinet.thing13"})},
      {"take the screwdriver", "th6",
       [](Player& me) {
         me.inspect(Item::PencilTin);
         me.pressIfThere("panel7.tin.zs13");
         me.press("panel7.tin.thing6");
       }},
      {"unscrew the lower hatch", "use1", useAt(lowerHatch, Item::Screwdriver, "cu2.hitstobj1")},
      {"take the travel case", "th1", pressAt(cupboard, {"cup.cu2.thing1"})},
      {"open the travel case", "open8", openCase},
      {"take the first doll", "th4", pressIn(Item::TravelCase, {"panel1.case.thing4"})},
      {"take the second doll", "th11", pressIn(Item::TravelCase, {"panel1.case.thing11"})},
      {"take the third doll", "th12", pressIn(Item::TravelCase, {"panel1.case.thing12"})},
      {"open the dolls down to the slip",
       [](Player& me) { return me.flag("open23") || me.flag("open24") || me.flag("open25"); },
       openDolls},

      {"open the log box", "open14", pressAt(fireplace, {"box.zs4"})},
      {"take the trowel", "th5", pressAt(fireplace, {"box.thing5"})},
      {"dig the fig's pot", "use3", useAt(fig, Item::Trowel, "plant.hitstobj3")},
      {"take the shutter crank", "th8", pressAt(fig, {"plant.thing8"})},
      {"fit the crank", "use4", useAt(window, Item::ShutterCrank, "win.hitstobj4")},
      {"wind the shutter up", "open18", windShutter},
      {"set the clock to the tower's time", "open2", setClock},
      {"take the extinguisher", "th7", pressAt(clockTrunk, {"cl.thing7"})},
      {"put the fire out", "use2",
       [=](Player& me) {
         // useAt only builds an action; the trailing call with me carries it out, and the bursts
         // come after it.
         useAt(fireplace, Item::Extinguisher, "fire.hitstobj2")(me);
         putFireOut(me);
       }},
      {"open the casket", "open20", openCasket},
      {"take the brush", "th9", pressAt(casket, {"box1.thing9"})},

      {"unfold the map", mapReached(2), pressIn(Item::CityMap, {"panel3.map1.zs2"})},
      {"ink the fountain", mapReached(3), inkMap(1, "panel3.map1.hitstobj6")},
      {"ink the bridges", mapReached(9), inkMap(2, "panel3.map1.hitstobj7")},
      {"ink the trees", "use8", inkMap(3, "panel3.map1.hitstobj8")},
      {"open the upper door", "open1", openUpperDoor},
      {"take the door key", "th10", pressAt(upperDoor, {"cup.cu1.thing10"})},
      {"unlock the door", escaped(), useAt(door, Item::DoorKey, "fdoor.hitstobj5")},
  };
}

const Entry entry{5, walkthrough};

}  // namespace
}  // namespace vestry::tests
