/*
 * Plays level 1 through as a list of small steps, each pairing a title and a condition for being
 * done with an act on the Player. Routes say where an act takes place and Item values say what is
 * opened or used; acts that need several calls are built first as lambdas. Steps lean on those
 * above them: the twig has to come off the tree before it can rake out the key, and the key is
 * wiped before it is taken. The entry at the end ties the function to its level number.
 */
#include "levels/level1/progress.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

using levels::level1::Item;

Walkthrough walkthrough() {
  const Route sideboard{"hit1"};
  const Route fireplace{"hit2"};
  const Route sill{"hit3"};
  const Route coffeeTable{"hit4"};
  const Route cupboard{"hit5"};
  const Route sideTable{"hit6"};
  const Route bookshelf{"hit7"};
  const Route desk{"hit8"};
  const Route fishTank{"hit9"};
  const Route sofa{"hit10"};

  // The ashtray is read before the desk is visited, so the clue is on view before its code goes
  // in. The copy capture matters: the act is run after this function has returned, when the local
  // desk route is gone.
  const Act openCasket = [=](Player& me) {
    me.inspect(Item::Ashtray);
    me.study("the clean ashtray");
    me.visit(desk);
    me.setDials("casket.s", {10, 1, 6, 9});
  };
  // The knife folds up whenever its panel opens, so these start with it shut.
  const auto unfoldKnife = [](const std::vector<std::string>& parts) -> Act {
    // The part names are copied into the act because the caller's list is a temporary. The inner
    // pressIn only builds an act; the trailing (me) runs it at once, straight after the panel is
    // shut. Both uses therefore begin again at knif1, one going on to the screwdriver and the
    // other to the blade.
    return [parts](Player& me) {
      me.closePanel();
      pressIn(Item::PocketKnife, parts)(me);
    };
  };
  const Act sortSnowman = [](Player& me) {
    me.inspect(Item::PuzzleBox);
    // Pressed only if it is there, so the act also works when the box has already passed this
    // stage.
    me.pressIfThere("panel7.puzzle.puz");
    me.study("the mixed tiles");
    // The list is the order wanted, tile 1 to tile 9, and not a series of taps.
    me.sortTiles("panel7.puzzle.p", {1, 2, 3, 4, 5, 6, 7, 8, 9});
  };
  const Act openDrawer = pressAt(cupboard, {"cupboard.tvdraw.handle"});

  return {
      {"take a candle", "c1", pressAt(sideboard, {"handle1"})},
      {"take the other candle", "c2", pressAt(sideboard, {"handle2"})},
      {"light the fire", "h1", useAt(fireplace, Item::Candles, "campfire.fire1")},
      {"take the tree", "n3", pressAt(sill, {"sill.object3"})},
      {"break off its twig", "t3", pressIn(Item::PottedTree, {"panel1.plant.tree"})},
      {"take the twig", "n4", pressIn(Item::PottedTree, {"panel1.plant.object4"})},
      {"rake out the key", "h2", useAt(fireplace, Item::Twig, "campfire.fire2")},
      {"take the bun's tissue", "c3", pressAt(coffeeTable, {"paper3"})},
      {"take the cup's tissue", "c4", pressAt(bookshelf, {"teacup.paper4"})},
      {"take the photo", "n11", pressAt(bookshelf, {"shelf.object11"})},
      {"wipe the key", "h3", useAt(fireplace, Item::Tissues, "campfire.fire3")},
      {"take the round key", "n2", pressAt(fireplace, {"campfire.object2"})},

      {"take the ashtray", "n6", pressAt(sideTable, {"object6"})},
      {"tip out the stubs", "t4", pressIn(Item::Ashtray, {"panel2.ashtray.a1"})},
      {"tip out the ash", "t5", pressIn(Item::Ashtray, {"panel2.ashtray.a2"})},
      {"wipe the ashtray", "h4", useIn(Item::Ashtray, Item::Tissues, "panel2.ashtray.a3")},
      {"open the casket", "t1", openCasket},
      {"take the knife", "n7", pressAt(desk, {"casket.object7"})},
      {"unfold the screwdriver", "n13",
       unfoldKnife(
           {"panel3.nif.knif1", "panel3.nif.knif3", "panel3.nif.knif2", "panel3.nif.object13"})},

      {"unscrew the radio", "h6", useAt(sideboard, Item::Screwdriver, "radio.hitradio")},
      {"take the speaker", "n9", pressAt(sideboard, {"radio.object9"})},
      {"take the hex key", "n8", pressIn(Item::Photo, {"panel5.object11.object8"})},
      {"unbolt the magnet", "h7", useIn(Item::Speaker, Item::HexKey, "panel4.speaker.speak")},
      {"take the magnet", "n10", pressIn(Item::Speaker, {"panel4.speaker.object10"})},
      {"fish for the chest", "h11", useAt(fishTank, Item::Magnet, "fishtank.fish1")},
      {"take the chest", "n16", pressAt(fishTank, {"fishtank.object16"})},
      {"take the square key", "n14", pressIn(Item::TinChest, {"panel6.chest.object14"})},

      {"unfold the blade", "n12", unfoldKnife({"panel3.nif.knif1", "panel3.nif.object12"})},
      {"cut the stitches", "h8", useAt(sofa, Item::Blade, "showba.sho")},
      {"take the puzzle box", "n17", pressAt(sofa, {"showba.object17"})},
      {"put the snowman together", "t7", sortSnowman},
      {"take the triangular key", "n15", pressIn(Item::PuzzleBox, {"panel7.puzzle.object15"})},

      {"turn the round key", "h5", useAt(cupboard, Item::RoundKey, "cupboard.tvdraw.key1")},
      {"turn the square key", "h9", useAt(cupboard, Item::SquareKey, "cupboard.tvdraw.key2")},
      {"turn the last key", "h10", useAt(cupboard, Item::TriangleKey, "cupboard.tvdraw.key3")},
      {"open the drawer", escaped(), openDrawer},
  };
}

// Built during static initialisation, and nothing else here refers to it. The unnamed namespace
// gives it internal linkage, which lets the other walkthroughs call theirs entry as well.
const Entry entry{1, walkthrough};

}  // namespace
}  // namespace vestry::tests
