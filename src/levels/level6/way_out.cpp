// The square key opens the hatch by the door, and its one big button lifts the lid on a keypad.
// Inside the lid: a lantern is 6, and then a gem, a candle, a party hat and a gem, to be counted in
// the room. The code zooms the room out and opens the door.
#include "levels/level6/level6.hpp"
#include "levels/puzzles/digit_keypad.hpp"

namespace vestry::levels::level6 {
namespace {

constexpr int unlocked = 2;
constexpr int lidUp = 3;

}  // namespace

/// Once the key is in, the zoomed hatch keeps the player until its button is pressed.
void Level6::hatch() {
  const std::string hatch = "baseImage.place13";
  use(Item::SquareKey)
      .on("hitstobj13")
      .once(p.hatchOpen)
      .spends()
      .does([this] { camera_.showBackButton(false); })
      .shows(hatch, unlocked);
  mainView().at("baseImage", then().useTarget("hitstobj13", p.hatchOpen));

  Timeline& t = timeline(hatch).in("bg1");
  t.frame(1).skipTo(lidUp, p.keypadShown).skipTo(unlocked, p.hatchOpen);
  t.frame(unlocked).onTap(
      "zs1",
      then().sets(p.keypadShown).does([this] { camera_.showBackButton(true); }).goesTo(lidUp));
  t.frame(lidUp).also(keypad());
}

Script Level6::keypad() {
  const puzzles::DigitKeypad keys{
      .clearKey = "cl_mc1",
      .display = "swp_txt2",
      .limit = 6,
      .code = "7837",
      .gate = p.keypadShown,
      .firstDigitEmpties = true,
      .keysPlay = true,
      .success = {.atOnce = then().sets(p.keypadSolved).also(pullsBack())}};
  return then().puzzle("keypad", keys);
}

/// Opened once the room has zoomed out; the level ends a second later.
void Level6::door() {
  Timeline& t = timeline("baseImage.fdoor").in("bg1");
  t.frame(doorOpening).blocks().escapes();
}

}  // namespace vestry::levels::level6
