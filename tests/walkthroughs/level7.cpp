/*
 * Plays level 7 through, across a living room and a dining room, as an ordered list of steps with
 * a label, a done test and an action. Functions above the list build those tests and actions from
 * a few arguments, and each returned callable keeps its own copies because it runs later. Two
 * puzzles are solved from what is on screen: the beads by repeated rounds of presses, the shapes
 * by a breadth-first search over arrangements. Other locks get fixed answers, and steps that set
 * no flag are judged by a clip's frame.
 */
#include <algorithm>
#include <map>
#include <queue>

#include "levels/level7/progress.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

using levels::level7::Item;

// ---- The living room
const Route door{"hit1"};
const Route television{"hit2"};
const Route radiogram{"hit3"};
const Route recordRack{"hit4"};

// ---- The dining room
const Route lowTable{"next_btt", "hit1"};
const Route leftDoor{"next_btt", "hit2"};
const Route rightDoor{"next_btt", "hit3"};
const Route leftDrawer{"next_btt", "hit4"};
const Route trunk{"next_btt", "hit5"};
const Route rightDrawer{"next_btt", "hit6"};
const Route sewingBox{"next_btt", "hit7"};
const Route barBox{"next_btt", "hit8"};
const Route capsuleMachine{"next_btt", "hit9"};

std::string icon(Item item) {
  // The enumerator's value is used as the number in the part names, so the two have to agree: an
  // item of value 7 gives storagedevice.stobj7.obj7.
  const std::string number = std::to_string(static_cast<int>(item));
  return "storagedevice.stobj" + number + ".obj" + number;
}

Done iconShows(Item item, int frame) {
  return [item, frame](Player& me) { return me.clip(icon(item)).frame() == frame; };
}

/// A step of a clip that sets no flag, unless a later flag says it was done.
Done reached(std::string path, int frame, const char* later) {
  // The flag is asked first, so the clip is not read once the later step is done. For the parcel,
  // frame 2 of panel2.objj or the flag th6 will do.
  return [path = std::move(path), frame, later](Player& me) {
    return me.flag(later) || me.clip(path).frame() >= frame;
  };
}

/// A panel that unfolds on a tap, to show a clue.
Act unfold(Item item, int panel, std::string clue) {
  return [=](Player& me) {
    const std::string content = "panel" + std::to_string(panel) + ".objj";
    me.inspect(item);
    me.press(content + ".zs");
    me.study(clue);
  };
}

/// Moves each bead on as far as the one ahead lets it, round after round. Only a bead that has
/// gone past its place would have to go round again; from a fresh track none has.
Act setBeads() {
  const std::string track = "baseImage.cup.cu1.solp1.s";
  const std::vector<int> wanted{5, 3, 7, 3, 6, 4, 2, 7};
  return [=](Player& me) {
    me.visit(leftDoor);
    const auto bead = [&](std::size_t index) { return track + std::to_string(index + 1); };
    // Sixteen rounds is the limit. The first bead doubles as the sign that the puzzle is still
    // there: once it cannot be seen, there is nothing left to move.
    for (int round = 0; round < 16 && me.sees(bead(0)); ++round) {
      bool moved = false;
      bool placed = true;
      for (std::size_t i = 0; i < wanted.size() && me.sees(bead(i)); ++i) {
        const int before = me.clip(bead(i)).frame();
        if (before == wanted[i]) continue;
        // Cleared even if the coming press puts the bead in place, so success is seen either in a
        // later round that presses nothing or by the beads disappearing.
        placed = false;
        me.press(bead(i));
        // A press may make the beads vanish, so the bead must still be seen before its frame is
        // read. An unchanged frame means it was blocked, which does not count as movement.
        moved = moved || (me.sees(bead(i)) && me.clip(bead(i)).frame() != before);
      }
      if (placed || !me.sees(bead(0))) return;
      if (!moved) {  // Wound past its place: start the track afresh.
        me.visit({});
        me.visit(leftDoor);
      }
    }
  };
}

/// The shortest presses of a selector and an arrow that bring the six shapes to their places.
Act sortShapes() {
  const std::string board = "baseImage.tv.solp7.";
  using Shapes = std::vector<int>;
  // Position gives the place and value the shape that belongs there: place 1 wants shape 2, place
  // 2 wants shape 4.
  const Shapes target{2, 4, 1, 3, 5, 6};
  using Exchanges = std::vector<std::pair<int, int>>;
  // Each arrow lists the pairs of places it exchanges. No place occurs twice under one arrow, so
  // at most one pair applies to the chosen shape.
  const std::vector<std::pair<std::string, Exchanges>> arrows{{"a1", {{5, 6}, {1, 2}, {3, 4}}},
                                                              {"a3", {{2, 4}, {1, 5}, {3, 6}}},
                                                              {"a2", {{1, 3}}},
                                                              {"a7", {{4, 6}, {2, 5}}}};

  return [=](Player& me) {
    me.visit(television);
    me.waitUntil([&] { return me.sees(board + "ss1"); });  // The set warms up first.
    me.study("the shapes to sort and their outlines");
    Shapes shown;
    for (int place = 1; place <= 6; ++place) {
      shown.push_back(me.clip(board + "ss" + std::to_string(place)).frame());
    }

    using Presses = std::vector<std::string>;
    // Maps each arrangement found to the presses that lead to it, and so also marks it as seen.
    // The start needs none, and if it is already the target the search does not run.
    std::map<Shapes, Presses> way{{shown, {}}};
    std::queue<Shapes> next;
    next.push(shown);
    while (!next.empty() && !way.contains(target)) {
      const Shapes from = next.front();
      next.pop();
      for (int selector = 1; selector <= 6; ++selector) {
        // A selector follows a shape, not a place: selector n picks the shape that belongs at
        // place n. From 4, 2, 1, 3, 5, 6 selector 1 picks shape 2, now at place 2; arrow a1
        // exchanges places 1 and 2, which gives the target, so the presses are s1 and a1.
        const int shape = target[static_cast<std::size_t>(selector - 1)];
        const int place =
            static_cast<int>(std::find(from.begin(), from.end(), shape) - from.begin()) + 1;
        for (const auto& [arrow, exchanges] : arrows) {
          for (const auto& [first, second] : exchanges) {
            if (place != first && place != second) continue;
            Shapes to = from;
            std::swap(to[static_cast<std::size_t>(first - 1)],
                      to[static_cast<std::size_t>(second - 1)]);
            // An arrangement seen before was reached in no more presses, so its first entry is
            // kept. That is what makes the result shortest.
            if (way.contains(to)) break;
            Presses presses = way[from];
            presses.push_back("s" + std::to_string(selector));
            presses.push_back(arrow);
            way[to] = presses;
            next.push(to);
            break;
          }
        }
      }
    }
    // The exchanges link all six places, so any order of shapes 1 to 6 can be sorted. The list is
    // empty only if they already were.
    for (const std::string& part : way[target]) me.press(board + part);
  };
}

/// A press out of the route starts it again; the last cell is never on it.
Act walkRoute() {
  const std::string grid = "baseImage.cup.cu3.solp3.s";
  return [=](Player& me) {
    me.inspect(Item::StreetMap);
    me.study("the street map's route");
    me.visit(rightDoor);
    // Clears a route left part walked, so that cell 1 is the next one due.
    me.press(grid + "36");
    for (int cell = 1; cell <= 13; ++cell) me.press(grid + std::to_string(cell));
  };
}

Act setDials(Route route, std::string dials, std::vector<int> frames) {
  return [=](Player& me) {
    me.visit(route);
    me.setDials(dials, frames);
  };
}

Walkthrough walkthrough() {
  return {
      {"open the record sleeve", "open9", pressAt(recordRack, {"baseImage.cdp.cd.zs1"})},
      {"take the record", "th11", pressAt(recordRack, {"baseImage.cdp.cd.thing11"})},
      {"play the record", "use6", useAt(radiogram, Item::Record, "baseImage.hitstobj6")},
      {"press the radiogram's button", "open8", pressAt(radiogram, {"baseImage.place6.zs1"})},
      {"take the folded card", "th5", pressAt(radiogram, {"baseImage.place6.thing5"})},
      {"unfold the card", iconShows(Item::FoldedCard, 2),
       unfold(Item::FoldedCard, 5, "the beads on the folded card")},
      {"take the paper knife", "th17", pressAt(lowTable, {"baseImage.thing17"})},
      {"move the beads", "open1", setBeads()},
      {"take the brass key", "th8", pressAt(leftDoor, {"baseImage.cup.cu1.thing8"})},
      {"unlock the sewing box", "use8",
       useAt(sewingBox, Item::BrassKey, "baseImage.cup2.hitstobj8")},
      {"make the fish whole", "open6",
       [](Player& me) {
         me.visit(sewingBox);
         me.sortTiles("baseImage.cup2.solp6.s", {1, 2, 3, 4, 5, 6, 7, 8});
       }},
      {"take the television knob", "th9", pressAt(sewingBox, {"baseImage.cup2.thing9"})},
      {"fit the knob", "use7", useAt(television, Item::TelevisionKnob, "baseImage.hitstobj7")},
      {"sort the shapes", "open7", sortShapes()},
      {"open the left drawer", "open2",
       [](Player& me) {
         // The drawer's clue is on the television in the other room, so that visit comes before
         // the one to the drawer.
         me.visit(television);
         me.study("the shapes on the test card");
         me.visit(leftDrawer);
         me.setDials("baseImage.cup.cu2.solp2.s", {4, 8, 3, 5});
       }},
      {"take the street map", "th7", pressAt(leftDrawer, {"baseImage.cup.cu2.thing7"})},
      {"unfold the map", iconShows(Item::StreetMap, 2), unfold(Item::StreetMap, 7, "the map")},
      {"walk the route", "open3", walkRoute()},
      {"take the coin", "th10", pressAt(rightDoor, {"baseImage.cup.cu3.thing10"})},
      {"pull off the cloth", "open10", pressAt(capsuleMachine, {"baseImage.place10.zs1"})},
      {"put in the coin", "use10",
       useAt(capsuleMachine, Item::Coin, "baseImage.place10.hitstobj10")},
      {"turn the crank", "open11", pressAt(capsuleMachine, {"baseImage.place10.zs1"})},
      {"take the steel key", "th12", pressAt(capsuleMachine, {"baseImage.place10.thing12"})},
      {"unlock the trunk", "use9", useAt(trunk, Item::SteelKey, "baseImage.place9.hitstobj9")},
      {"take the case", "th3", pressAt(trunk, {"baseImage.place9.thing3"})},
      {"take the pocket radio", "th4", pressAt(trunk, {"baseImage.place9.thing4"})},
      {"take the parcel", "th2", pressAt(trunk, {"baseImage.place9.thing2"})},
      {"take the battery", "th14", pressIn(Item::PocketRadio, {"panel4.thing14"})},
      {"cut the parcel open", reached("panel2.objj", 2, "th6"),
       useIn(Item::Parcel, Item::PaperKnife, "panel2.hitstobj2")},
      {"take the airmail envelope", "th6", pressIn(Item::Parcel, {"panel2.objj.thing6"})},
      {"unfold the envelope", iconShows(Item::AirmailEnvelope, 2),
       unfold(Item::AirmailEnvelope, 6, "the paper planes")},
      {"turn the planes", "open4",
       setDials(rightDrawer, "baseImage.cup.cu4.solp4.s", {4, 3, 2, 1})},
      {"take the slide viewer", "th1", pressAt(rightDrawer, {"baseImage.cup.cu4.thing1"})},
      {"put the battery in the viewer", reached("panel1.objj", 2, "cl2"),
       useIn(Item::SlideViewer, Item::Battery, "panel1.hitstobj1")},
      {"light the slide", "cl2",
       [](Player& me) {
         pressIn(Item::SlideViewer, {"panel1.objj.zs"})(me);
         me.study("the slide of the bar");
       }},
      {"open the bar box", "open5", setDials(barBox, "baseImage.cup1.solp5.s", {1, 2, 3})},
      {"lift the napkin", "open13", pressAt(barBox, {"baseImage.cup1.zs1"})},
      {"take the screwdriver", "th13", pressAt(barBox, {"baseImage.cup1.thing13"})},
      {"unscrew the case", reached("panel3.objj", 2, "th15"),
       useIn(Item::ScrewedCase, Item::Screwdriver, "panel3.hitstobj3")},
      {"take the door key", "th16", pressIn(Item::ScrewedCase, {"panel3.objj.thing16"})},
      {"take the crank handle", "th15", pressIn(Item::ScrewedCase, {"panel3.objj.thing15"})},
      {"wind up the shutter", "use4", useAt(door, Item::CrankHandle, "baseImage.hitstobj4")},
      {"unlock the door", escaped(), useAt(door, Item::DoorKey, "baseImage.hitstobj4")},
  };
}

// Stays below the routes, because objects at namespace scope in one source file are initialised in
// order of definition and walkthrough reads those routes.
const Entry entry{7, walkthrough};

}  // namespace
}  // namespace vestry::tests
