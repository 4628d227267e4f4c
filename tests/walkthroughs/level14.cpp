/*
 * Plays level 14 from the flower pot to the garden as a list of steps, each pairing a label and a
 * done condition with the act that brings it about. Routes name the presses that lead to a view,
 * and small factories turn a route or an item into an act. The list grows in four parts: the
 * opening steps, the inlays taken, the inlays set, and the rest. Order matters throughout, since
 * keys, gems and clues gained in early steps are used in later ones.
 */
#include "levels/level14/progress.hpp"
#include "levels/puzzles/puzzle.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

using levels::level14::inlayCount;
using levels::level14::Item;

/// Turns the album's pages from wherever it was left, until the last has been seen.
void readTheAlbum(Player& me) {
  me.inspect(Item::Album);
  // The step that runs this uses the same flag as its done condition, so the loop ends exactly
  // when the step counts as finished. The page is read afresh on each turn, so an album left open
  // at page 3 carries on from there instead of from the start.
  while (!me.flag("gap17")) {
    const int page = me.clip("panel3.obj3").frame();
    // Each page by its own name, so that a recording pictures every one.
    me.study(numbered("the album at page ", page));
    // The first page's link has no number, and later links carry the number of the page they lead
    // to: page 1 presses kk, page 2 presses kk3, page 3 presses kk4.
    me.press(page == 1 ? "panel3.obj3.kk" : numbered("panel3.obj3.kk", page + 1));
  }
  // Showing the last page is reading it; look at it before going on.
  me.study("the album's last page");
}

Walkthrough walkthrough() {
  const Route console{"hit1"};
  const Route cabinets{"hit2"};
  const Route lastCabinet{"hit3"};
  const Route armchair{"hit4"};
  const Route bench{"hit5"};
  const Route casket{"hit6"};
  const Route blueBox{"hit7"};
  const Route orb{"hit8"};
  const Route pictureBox{"hit9"};
  const Route walnutBox{"hit10"};
  const Route door{"hit11"};
  const Route flowerLock{"hit2", "ccc1"};
  const Route padlock{"hit2", "ccc2"};
  const Route albumLock{"hit6", "bx"};
  const Route watchLock{"hit3", "err"};
  const Route candleLock{"hit1", "ccc6"};

  // Presses the parts inside the item's panel first, because the clue can be studied once they
  // have opened it.
  const auto readIn = [](Item item, std::vector<std::string> parts, std::string clue) -> Act {
    return [=](Player& me) {
      pressIn(item, parts)(me);
      me.study(clue);
    };
  };
  const auto setAt = [](Route route, std::string dials, std::vector<int> frames,
                        std::string clue) -> Act {
    // Copies the route, dials and clue into the act, which runs from the returned list after this
    // function's locals are gone. The clue is studied before the dials move, while the view is
    // still as the player finds it.
    return [=](Player& me) {
      me.visit(route);
      me.study(clue);
      me.setDials(dials, frames);
    };
  };
  // Either gem fits either setting.
  const auto setAGem = [=](int setting) -> Act {
    return [=](Player& me) {
      // Which gem to use is decided when the step runs, not when the list is built. With both in
      // hand the first setting gets Gem; once that is spent, the second setting falls to OtherGem.
      useAt(orb, me.holds(Item::Gem) ? Item::Gem : Item::OtherGem,
            numbered("hitstobj", setting))(me);
    };
  };

  // An item is taken in an earlier row than the one that uses it: both gems come before the
  // settings, and the padlock's key before the padlock. The knob is picked up here but waits for
  // the picture box, much further down.
  Walkthrough steps{
      {"lift the flower pot", "gap1", pressAt(console, {"flower.flr"})},
      {"take the flower card", "th1", pressAt(console, {"flower.thing1"})},
      {"unfold the flower card", "gap3",
       readIn(Item::FlowerCard, {"panel1.obj1.jj"}, "four flowers and their petals")},
      {"count the petals on the dials", "open1",
       setAt(flowerLock, "pz1.s", {9, 6, 4, 7}, "a bare flower over each dial")},
      {"take the first gem", "th2", pressAt(cabinets, {"tab2.thing2"})},

      {"take the album", "th3", pressAt(armchair, {"thing3"})},
      {"read the album", "gap17", readTheAlbum},
      {"spell the album's word", "open2",
       setAt(albumLock, "pz2.s", {18, 5, 19, 5, 20}, "five wheels under an album")},
      {"take the other gem", "th4", pressAt(casket, {"green.thing4"})},

      {"take the scroll", "th11", pressAt(bench, {"thing11"})},
      {"unroll the scroll", "gap7",
       readIn(Item::Scroll, {"panel11.obj11.pagg"}, "four candlesticks and their letters")},
      {"spell the candles' word", "open5",
       setAt(candleLock, "pz5.s", {1, 18, 15, 14}, "flames over four wheels")},
      {"take the knob", "th12", pressAt(console, {"drawer.thing12"})},

      {"set a gem", "use1", setAGem(1)},
      {"set the other gem", "use2", setAGem(2)},
      {"take the padlock's key", "th5", pressAt(orb, {"ball.thing5"})},
      {"open the padlock", "use3", useAt(padlock, Item::PadlockKey, "hitstobj3")},
      {"take the medallion", "th6", pressAt(cabinets, {"tab3.thing6"})},

      {"open the walnut box", "use4", useAt(walnutBox, Item::Medallion, "hitstobj4")},
      {"lift its inner lid", "gap26", pressAt(walnutBox, {"bb1.mmm"})},
  };
  // One row feeds two steps, so the flag for taking a piece and the flag for setting it stay
  // beside the item they belong to.
  struct Inlay {
    Item item;
    const char* name;
    const char* taken;
    const char* set;
  };
  // In the order of their outlines in the box.
  const std::vector<Inlay> inlays{
      {Item::Teardrop, "teardrop", "th22", "use9"},  {Item::Cross, "cross", "th21", "use10"},
      {Item::Heart, "heart", "th20", "use11"},       {Item::Crescent, "crescent", "th19", "use12"},
      {Item::Star, "star", "th18", "use13"},         {Item::Square, "square", "th17", "use14"},
      {Item::Triangle, "triangle", "th16", "use15"}, {Item::Disc, "disc", "th15", "use16"},
  };
  // The item's enum value supplies the number of its clip in the box, so the enumerators must keep
  // matching the bb1.thing names.
  for (const Inlay& inlay : inlays) {
    steps.push_back({std::string("take the ") + inlay.name, inlay.taken,
                     pressAt(walnutBox, {numbered("bb1.thing", static_cast<int>(inlay.item))})});
  }
  // Sockets are numbered on from inlayCount, and the increment comes before the use, so the
  // teardrop gets inlayCount + 1 and the disc inlayCount + 8. Reordering the rows above would send
  // pieces to other sockets.
  int socket = inlayCount;
  for (const Inlay& inlay : inlays) {
    steps.push_back({std::string("set the ") + inlay.name, inlay.set,
                     useAt(walnutBox, inlay.item, numbered("bb1.hitstobj", ++socket))});
  }
  steps.insert(
      steps.end(),
      {
          {"take the silver key", "th7", pressAt(walnutBox, {"bb1.thing7"})},
          {"open the blue box", "use5", useAt(blueBox, Item::SilverKey, "hitstobj5")},
          {"take the pocket watch", "th8", pressAt(blueBox, {"blue.thing8"})},
          {"open the watch", "gap4",
           readIn(Item::PocketWatch, {"panel8.obj8.cmm"}, "arrows from hour to hour")},
          {"follow the arrows on the dials", "open4",
           setAt(watchLock, "pz4.s", {6, 9, 7, 4}, "a dot and three arrows over the dials")},
          {"take the music box", "th9", pressAt(lastCabinet, {"tab4.thing9"})},

          {"fit the knob", "use7", useAt(pictureBox, Item::Knob, "hitstobj7")},
          {"make the picture whole", "open6",
           [=](Player& me) {
             // The board is studied while still scrambled, then sorted so that its sixteen tiles
             // stand in order.
             me.visit(pictureBox);
             me.study("the scrambled peacock");
             me.sortTiles("puzz1.pz6.s", levels::puzzles::inOrder(16));
           }},
          {"take the winding key", "th13", pressAt(pictureBox, {"puzz1.thing13"})},
          {"wind the music box", "use6",
           useIn(Item::MusicBox, Item::WindingKey, "panel9.hitstobj6")},
          {"take the sun key", "th10", pressIn(Item::MusicBox, {"panel9.obj9.thing10"})},

          {"unlock the great door", "use8", useAt(door, Item::SunKey, "hitstobj8")},
          {"walk out into the garden", escaped(), [](Player& me) { me.study("the garden"); }},
      });
  return steps;
}

// Being at namespace scope, this is constructed during static initialisation. It is handed the
// function itself, so the steps are not built at that point.
const Entry entry{14, walkthrough};

}  // namespace
}  // namespace vestry::tests
