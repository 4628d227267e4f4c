/*
 * Plays level 11 as an ordered list of steps, with helper acts for the puzzles and for views that
 * behave unusually. A step is done when a named flag is up, except in two cases: the remote
 * control's stages are told by the frame of its clip, and the last step by escaping. The chain
 * runs from the remote to the CD player's tray, on to the scissors, the knife and the travel iron,
 * and so to the shirt whose print opens the photo frame with the shutter's key. Puzzle acts look
 * at their clue, go to the lock, enter the answer and wait for its flag.
 */
#include "levels/level11/progress.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

using levels::level11::Item;

// A string_view has no + with a literal, so the places that append a part wrap it in std::string
// first.
constexpr std::string_view remote = "panel5_mc.remotes";

/// The trellis: columns A to H, rows 1 to 6.
const Grid trellis{"puzzled2", {25.55, 24.25}, 90};

/// The route engraved on the glass, from A1 to the ring on G2, where the ball is let go.
Act traceTheMaze(const Route& route) {
  return [route](Player& me) {
    // The glass is read first and the trellis visited afterwards. Its two parts are pressed only
    // if there, so a glass already turned to the right side does no harm.
    me.inspect(Item::Glass);
    me.pressIfThere("panel2_mc.glasss.glass3");
    me.pressIfThere("panel2_mc.glasss.glass4");
    me.study("the route engraved on the glass");
    me.visit(route);
    me.study("the trellis and its pots");
    // These are the corners after the starting hole A1, and neighbours share a row or a column: A1
    // to A4 keeps to column A, A4 to C4 to row 4. The last leg doubles back one column, from H2 to
    // G2, so ending at H2 would overshoot the ring.
    me.drag(
        "puzzled2.blueball",
        trellis.through(
            me, {{'A', 4}, {'C', 4}, {'C', 2}, {'E', 2}, {'E', 6}, {'H', 6}, {'H', 2}, {'G', 2}}));
    me.waitUntil([&] { return me.flag("openclue"); }, 2500ms);
  };
}

/// The remote's frame is all that records how far it has come.
Done remoteAt(int frame) {
  // Compares with >= and not ==, so an earlier stage stays done as the clip moves on. At frame 5,
  // for example, the steps for frames 2, 3, 4 and 5 all count as done and the one for 6 does not.
  return [frame](Player& me) { return me.clip(remote).frame() >= frame; };
}

/// Either battery goes in first.
Act putInABattery() {
  return [](Player& me) {
    // Chosen when the act runs, not when it is built, so two steps can share the one act. With the
    // first battery in hand that one is used; once it is no longer held, the same code falls
    // through to the second. What tells the two steps apart is the frame they wait for, 4 and then
    // 5.
    const Item battery = me.holds(Item::FirstBattery) ? Item::FirstBattery : Item::SecondBattery;
    useIn(Item::EmptyRemote, battery, std::string(remote) + ".hitobj1")(me);
  };
}

/// For a view that keeps the player, without a back button, until `path` has been pressed.
Act pressBeforeLeaving(const Route& route, const std::string& path) {
  return [route, path](Player& me) {
    // Panel and advert are closed before canPress is asked, so that neither is open when the
    // answer is taken.
    me.closePanel();
    me.closeAdvert();
    // If the part can be pressed already, the player is in the view and stays there. Visiting
    // again could mean leaving first, which such a view does not allow.
    if (!me.canPress(path)) me.visit(route);
    me.press(path);
  };
}

Walkthrough walkthrough() {
  const Route sideTable{"hit1"};
  const Route drawers{"hit2"};
  const Route maze{"hit2", "hita1"};
  const Route remoteOnTheSideboard{"hit3"};
  const Route cdPlayer{"hit4"};
  // The second name is a full path inside the CD player, unlike the short names of the other close
  // views. It can serve only after the remote has been used on the player.
  const Route tray{"hit4", "cupboard1.cdplayer1.cdplayer.remoteclick1"};
  const Route knifeBox{"hit5"};
  const Route knot{"hit5", "hita3"};
  const Route stool{"hit6"};
  const Route bag{"hit7"};
  const Route bagDials{"hit7", "hita2"};
  const Route ironingTable{"hit8"};
  const Route photoFrame{"hit9"};
  const Route frameDials{"hit9", "hita5"};
  const Route door{"hit10"};
  const Route shutter{"hit10", "hita4"};

  // The path of the CD player's clip; the Player that acts is always called me.
  const std::string player = "cupboard1.cdplayer1.cdplayer";

  const Act setTheBagDials = [=](Player& me) {
    me.inspect(Item::WaterBottle);
    // Optional, so a bottle already showing its label is left as it is. The label comes into view
    // once the sleeve has been slit, a step that stands before this one.
    me.pressIfThere("panel7_mc.waterbottle.water1");
    me.study("the gauges on the bottle's label");
    me.visit(bagDials);
    me.study("the weather over the bag's dials");
    me.setDials("puzzled1.z", {6, 4, 2});
    me.waitUntil([&] { return me.flag("opennumber"); }, 1s);
  };
  const Act setTheFrameDials = [=](Player& me) {
    me.inspect(Item::TShirt);
    // The step that turns the shirt over presses this same part. Here it covers a shirt that lies
    // the other way round when its panel is opened again.
    me.pressIfThere("panel8_mc.tshirt.shirt1");
    me.study("the print on the shirt's back");
    me.visit(frameDials);
    me.study("the faces of the frame's dials");
    // All four dials take the same value, 3, though the faces are studied first to show what that
    // value looks like.
    me.setDials("puzzled3.z", {3, 3, 3, 3});
    me.waitUntil([&] { return me.flag("openshape"); }, 1s);
  };
  const Act sortTheTiles = [=](Player& me) {
    me.visit(shutter);
    me.study("the sunrise on the tiles");
    // Asks for tiles 1 to 7 in rising order. The brass key must have unlocked the shutter first.
    me.sortTiles("puzzledswap.s", {1, 2, 3, 4, 5, 6, 7});
    me.waitUntil([&] { return me.flag("openswap"); }, 1s);
  };
  // The remote's steps move through frames 2 to 6 in order, and the working remote is taken only
  // after the last. The iron's part steps use pressBeforeLeaving from the first crease to the
  // fifth, so that they carry on in the view they are in.
  return {
      {"take the gift box", "n1", pressAt(sideTable, {"object1"})},
      {"take the remote control", "n2", pressAt(remoteOnTheSideboard, {"object2"})},
      {"take the water bottle", "n3", pressAt(stool, {"object3"})},
      {"open the gift box", "ph1", pressIn(Item::GiftBox, {"panel1_mc.giftbox.glassbox"})},
      {"take the glass", "n10", pressIn(Item::GiftBox, {"panel1_mc.giftbox.object10"})},
      {"turn the glass", "ph2", pressIn(Item::Glass, {"panel2_mc.glasss.glass1"})},
      {"turn the engraving to the front", "ph3", pressIn(Item::Glass, {"panel2_mc.glasss.glass2"})},
      {"trace the maze", "openclue", traceTheMaze(maze)},
      {"take the carton", "n4", pressAt(drawers, {"draws.draws2.object4"})},
      {"untie its ribbon", "ph5", pressIn(Item::Carton, {"panel3_mc.carton.box1"})},
      {"lift its lid", "ph6", pressIn(Item::Carton, {"panel3_mc.carton.box2"})},
      {"take the alarm clock", "n11", pressIn(Item::Carton, {"panel3_mc.carton.object11"})},
      {"open the clock's back", "ph7", pressIn(Item::AlarmClock, {"panel4_mc.clock.clock1"})},
      {"take the first battery", "n12", pressIn(Item::AlarmClock, {"panel4_mc.clock.object12"})},
      {"take the second battery", "n13", pressIn(Item::AlarmClock, {"panel4_mc.clock.object13"})},

      {"turn the remote over", remoteAt(2),
       pressIn(Item::EmptyRemote, {std::string(remote) + ".remote1"})},
      {"open its battery bay", remoteAt(3),
       pressIn(Item::EmptyRemote, {std::string(remote) + ".remote2"})},
      {"put in a battery", remoteAt(4), putInABattery()},
      {"put in the other", remoteAt(5), putInABattery()},
      {"put the cover back", remoteAt(6),
       pressIn(Item::EmptyRemote, {std::string(remote) + ".remote3"})},
      {"take the working remote", "n14",
       pressIn(Item::EmptyRemote, {std::string(remote) + ".object14"})},
      {"point it at the CD player", "use4", useAt(cdPlayer, Item::Remote, "hitobj3")},
      {"press its button", "ph13", pressBeforeLeaving(cdPlayer, player + ".remoteclick")},
      {"take the scissors from the tray", "n5", pressAt(tray, {player + ".object5"})},

      {"cut the knife box's twine", "use3", useAt(knot, Item::Scissors, "hitobj2")},
      {"open the knife box", "ph12", pressAt(knifeBox, {"cupboard1.nifecup.knifeboxx"})},
      {"take the sheathed knife", "n6", pressAt(knifeBox, {"cupboard1.nifecup.object6"})},
      {"draw the knife", "n15", pressIn(Item::SheathedKnife, {"panel6_mc.sheath.object15"})},
      {"slit the bottle's sleeve", "use5",
       useIn(Item::WaterBottle, Item::Knife, "panel7_mc.waterbottle.hitobj4")},
      {"set the bag's dials", "opennumber", setTheBagDials},
      {"take the travel iron", "n7", pressAt(bag, {"bag1.object7"})},

      {"put the iron on the table", "use6", useAt(ironingTable, Item::TravelIron, "hitobj5")},
      {"smooth the first crease", "ph15", pressBeforeLeaving(ironingTable, "table.iron1")},
      {"the second", "ph16", pressBeforeLeaving(ironingTable, "table.iron2")},
      {"the third", "ph17", pressBeforeLeaving(ironingTable, "table.iron3")},
      {"the fourth", "ph18", pressBeforeLeaving(ironingTable, "table.iron4")},
      {"the fifth", "ph19", pressBeforeLeaving(ironingTable, "table.iron5")},
      {"take the T-shirt", "n8", pressAt(ironingTable, {"table.object8"})},
      {"turn it over", "ph21", pressIn(Item::TShirt, {"panel8_mc.tshirt.shirt1"})},
      {"set the photo frame's dials", "openshape", setTheFrameDials},
      {"take the brass key", "n9", pressAt(photoFrame, {"photoframe.object9"})},

      {"unlock the shutter", "use7", useAt(shutter, Item::BrassKey, "hitobj6")},
      {"set the sunrise in order", "openswap", sortTheTiles},
      {"open the door", escaped(), pressAt(door, {"escapeway.door1.bigdoor1"})},
  };
}

// The number must match the level whose Item values are used above.
const Entry entry{11, walkthrough};

}  // namespace
}  // namespace vestry::tests
