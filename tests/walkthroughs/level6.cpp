/*
 * Plays level 6 through by returning an ordered list of steps, each with a label, a done test and
 * an action. Small builders make the steps that repeat, such as lamps, gems and dial locks, while
 * longer puzzles get an action of their own. Those actions look at flags, clip frames or what can
 * be pressed before they act, since a step may be entered with part of its work done. The list
 * runs from loose items to the locks and keys they open, so a step has to stay behind those that
 * supply its item or open its door.
 */
#include "levels/level6/progress.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

using levels::level6::gem;
using levels::level6::Item;

Walkthrough walkthrough() {
  const Route lightSwitch{"hit1"};
  const Route wallBox{"hit4"};
  const Route cabinet{"hit5"};
  const Route secondCabinet{"hit6"};
  const Route ledge{"hit7"};
  const Route sill{"hit8"};
  const Route rugEdge{"hit9"};
  const Route shelf{"hit10"};
  const Route flowerPot{"hit11"};
  const Route candleStand{"hit12"};
  const Route hatch{"hit14"};
  const Route rug{"hit15"};
  const Route slipper{"hit16"};
  const Route stool{"hit17"};
  const Route partyHats{"hit18"};
  const Route theatre{"hit19"};
  // All three locks lie in the second cabinet and share its first press; only the door part, cu1,
  // cu2 or cu3, differs.
  const Route balloonLock{"hit6", "baseImage.cup1.cu1.zs1"};
  const Route candleLock{"hit6", "baseImage.cup1.cu2.zs1"};
  const Route pennantLock{"hit6", "baseImage.cup1.cu3.zs1"};

  const auto setLock = [](Route clueAt, std::string clue, Route lock, std::string dials,
                          std::vector<int> frames) -> Act {
    return [=](Player& me) {
      // An empty clue route skips the clue altogether. The pennant lock relies on this, because
      // its clue was studied when the garland was unfolded.
      if (!clueAt.empty()) {
        me.visit(clueAt);
        me.study(clue);
      }
      me.visit(lock);
      me.setDials(dials, frames);
    };
  };
  // Lamps 1 to 4 come from the first cabinet and 5 to 8 from behind the second cabinet's balloon
  // door, so the latter must follow the step that opens it. The part number is 17 + piece: lamp 5
  // is thing22, matching its flag g22.
  const auto lamp = [&](int piece, const char* taken) -> Step {
    const Route& at = piece <= 4 ? cabinet : secondCabinet;
    const std::string holder = piece <= 4 ? "baseImage.cup.cu2." : "baseImage.cup1.cu1.";
    const std::string thing = numbered("thing", 17 + piece);
    return {"take candle lamp " + std::to_string(piece), taken, pressAt(at, {holder + thing})};
  };
  const auto placeGem = [&](int number, const char* placed) -> Step {
    return {"set gem " + std::to_string(number) + " in the dial", placed,
            useAt(cabinet, gem(number), "baseImage.hitstobj6")};
  };

  const Act openCarton = [](Player& me) {
    me.inspect(Item::Carton);
    me.pressIfThere("panel1.carton.zs1");
    me.press("panel1.carton.thing5");
  };
  // Uses the lamps on the same target until none is held, so it needs no count and also finishes a
  // stand that was partly filled.
  const Act standLamps = [=](Player& me) {
    me.visit(candleStand);
    while (me.holds(Item::CandleLamps)) me.use(Item::CandleLamps, "baseImage.hitstobj14");
  };
  // From the shortest candle to the tallest; a switch out of turn first puts out what is lit.
  const Act pressSwitches = [=](Player& me) {
    const std::string stand = "baseImage.place14.";
    constexpr int switches = 8;
    me.visit(candleStand);
    me.study("the candles from shortest to tallest");
    // A switch away from frame 1 shows that an earlier try was begun. Pressing number 8 is then
    // out of turn and clears it: with three lit, for example, number 4 was due. One such press is
    // enough, hence the break.
    for (int part = 1; part <= switches; ++part) {
      if (me.clip(numbered(stand + "s", part)).frame() != 1) {
        me.press(numbered(stand + "s", switches));
        break;
      }
    }
    // The flag is tested before each press. With seven already lit, number 8 above was the one
    // due, and if it set open15 nothing more is pressed here.
    for (int part = 1; part <= switches && !me.flag("open15"); ++part) {
      me.press(numbered(stand + "s", part));
    }
  };
  const Act unfoldGarland = [](Player& me) {
    me.inspect(Item::Garland);
    me.pressIfThere("panel4.garland.zs1");
    me.study("the pennants");
  };
  // Unfolding has no flag of its own, so the icon's frame shows it; open5, set by the pennant door
  // later on, settles it without the icon.
  const Done garlandUnfolded = [](Player& me) {
    return me.flag("open5") || me.clip("storagedevice.stobj4.obj4").frame() == 2;
  };
  const Act openSewingCase = [](Player& me) {
    me.inspect(Item::SewingCase);
    me.pressUntil("panel3.sewing_case.zs1", "panel3.sewing_case", 3);
    me.press("panel3.sewing_case.thing7");
  };
  const Act openGiftBox = [](Player& me) {
    me.inspect(Item::GiftBox);
    // The step is done only when the key is taken, so it can be entered with the ribbon already
    // cut. The target is then gone and the scissors are not used again.
    if (me.canPress("panel2.hitstobj1")) me.use(Item::Scissors, "panel2.hitstobj1");
    me.press("panel2.objj.thing6");
  };
  // Once the key is in, the zoomed hatch has no back button until its button is pressed.
  const Act liftLid = [=](Player& me) {
    // Three cases meet here. Without the key in, useAt goes to the hatch and puts it in. With the
    // key in and the player still at the hatch, the button can be pressed and no visit is tried,
    // as there is no way back out. With the key in and the player elsewhere, the next line goes
    // there.
    if (!me.flag("use13")) useAt(hatch, Item::SquareKey, "baseImage.hitstobj13")(me);
    if (!me.canPress("baseImage.place13.zs1")) me.visit(hatch);
    me.press("baseImage.place13.zs1");
  };
  const Act enterCode = [=](Player& me) {
    me.visit(partyHats);
    me.study("the three party hats");
    me.visit(hatch);
    me.study("the sum inside the lid");
    const std::string keypad = "baseImage.place13.keypad.";
    me.pressIfThere(keypad + "cl_mc1");
    for (const int digit : {7, 8, 3, 7}) me.press(numbered(keypad + "q", digit));
  };

  // A string in second place names the flag that marks the step done; a callable there works it
  // out from the level instead. The seven gem steps wait for the gem behind the candle door.
  return {
      {"take the gift box", "th2", pressAt(rug, {"baseImage.thing2"})},
      {"take the gem on the ledge", "th11", pressAt(ledge, {"baseImage.thing11"})},
      {"take the gem on the sill", "th12", pressAt(sill, {"baseImage.thing12"})},
      {"take the gem at the rug's edge", "th13", pressAt(rugEdge, {"baseImage.thing13"})},
      {"take the gem on the shelf", "th14", pressAt(shelf, {"baseImage.thing14"})},
      {"take the gem in the slipper", "th15", pressAt(slipper, {"baseImage.thing15"})},
      {"take the gem under the stool", "th16", pressAt(stool, {"baseImage.thing16"})},
      {"switch the light on", "open8", pressAt(lightSwitch, {"baseImage.light_switch.zs1"})},

      {"open the cabinet's plain door", "open1", pressAt(cabinet, {"baseImage.cup.cu1.zs1"})},
      {"take the carton", "th1", pressAt(cabinet, {"baseImage.cup.cu1.thing1"})},
      {"take the brass key", "th10", pressAt(cabinet, {"baseImage.cup.cu1.thing10"})},
      {"tip the flower pot aside", "open2", pressAt(flowerPot, {"baseImage.flo.zs1"})},
      {"take the winding key", "th8", pressAt(flowerPot, {"baseImage.flo.thing8"})},
      {"take the bulb out of the carton", "th5", openCarton},
      {"wind the theatre's curtain up", "use2",
       useAt(theatre, Item::WindingKey, "baseImage.hitstobj2")},
      {"light the theatre's screen", "use3",
       useAt(theatre, Item::LightBulb, "baseImage.hitstobj2")},

      {"open the wall box", "use4", useAt(wallBox, Item::BrassKey, "baseImage.hitstobj4")},
      {"take the screwdriver", "th9", pressAt(wallBox, {"baseImage.place4.thing9"})},
      {"take the screws out of the plate", "use5",
       useAt(cabinet, Item::Screwdriver, "baseImage.hitstobj5")},
      lamp(1, "g18"),
      lamp(2, "g19"),
      lamp(3, "g20"),
      lamp(4, "g21"),
      {"open the balloon door", "open3",
       setLock(theatre, "the balloons on the screen", balloonLock, "solvp1.s", {4, 8, 6, 2})},
      lamp(5, "g22"),
      lamp(6, "g23"),
      lamp(7, "g24"),
      lamp(8, "g25"),
      {"stand the lamps in the candle stand", "use21", standLamps},
      {"press the switches in order", "open15", pressSwitches},
      {"open the candle door", "open4",
       setLock(candleStand, "the digits on the markers", candleLock, "solvp2.s",
               {4, 8, 6, 10, 5, 7, 9, 3})},
      {"take the seventh gem", "th17", pressAt(secondCabinet, {"baseImage.cup1.cu2.thing17"})},

      placeGem(1, "use6"),
      placeGem(2, "use7"),
      placeGem(3, "use8"),
      placeGem(4, "use9"),
      placeGem(5, "use10"),
      placeGem(6, "use11"),
      placeGem(7, "use12"),
      {"take the garland", "th4", pressAt(cabinet, {"baseImage.cup.cu3.thing4"})},
      {"unfold the garland", garlandUnfolded, unfoldGarland},
      {"open the pennant door", "open5",
       setLock({}, "", pennantLock, "solvp3.s", {16, 1, 18, 20, 25, 20, 9, 13, 5})},
      {"take the sewing case", "th3", pressAt(secondCabinet, {"baseImage.cup1.cu3.thing3"})},
      {"take the scissors out of the sewing case", "th7", openSewingCase},
      {"cut the gift box's ribbon and take the square key", "th6", openGiftBox},

      {"open the hatch and lift its lid", "open10", liftLid},
      {"enter the code", escaped(), enterCode},
  };
}

const Entry entry{6, walkthrough};

}  // namespace
}  // namespace vestry::tests
