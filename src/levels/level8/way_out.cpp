// The screwdriver takes the cover off the keypad, and the scorched card's code lights it, which
// frees the cupboard's sockets. The scissors cut the vine off the door, freeing the hexagonal tile;
// the round one is in the tea caddy and the diamond one on the mantel. With all three in their
// sockets, the cupboard opens on the door's key.
#include "levels/level8/level8.hpp"
#include "levels/puzzles/dial_lock.hpp"
#include "levels/puzzles/digit_keypad.hpp"

namespace vestry::levels::level8 {
namespace {

constexpr Duration step = 300ms;

}  // namespace

/// The back button stays hidden while the keypad waits for its code.
void Level8::keypad() {
  view("zoom1").pickUp("thing1", Item::Screwdriver);
  use(Item::Screwdriver)
      .on("hitstobj17")
      .given(taken(Item::ScorchedCard))
      .once(p.coverUnscrewed)
      .spends()
      .shows("ac_mc", 2);

  constexpr int lit = 4;
  const puzzles::DigitKeypad keys{.keys = {"swipe_mc1.g"},
                                  .lowestDigit = 1,
                                  .clearKey = "swipe_mc1.clear_mc",
                                  .display = "swp_txt",
                                  .limit = 2,
                                  .code = "23",
                                  .armingDelay = 10ms,
                                  .success = {.atOnce = then().goesTo(lit)}};
  view("zoom15").shows("ac_mc", 2, p.keypadOpen);  // Beside the cupboard, joined by its cable.
  Timeline& t = timeline("ac_mc").in("zoom3");
  t.frame(1).useTarget("hitstobj17").skipTo(lit, p.coverUnscrewed);
  t.frame(2).hidesBack().puzzle("", keys);
  t.frame(lit).showsBack().sets(p.keypadOpen).consumesFinished(Item::ScorchedCard);
}

/// The cup hides the caddy's clue, and the sewing basket beside it holds the scissors.
void Level8::teaTrolley() {
  Timeline& cup = timeline("cup_mc").in("zoom16");
  cup.frame(1).skipTo(2, p.cupTapped).onTap("cup", then().sets(p.cupTapped).goesTo(2));
  cup.frame(2).sets(p.cupLifted);

  timeline("oui_mc").in("zoom16").frame(1).pickUp("thing18", Item::Scissors);

  constexpr int opened = 3;
  const puzzles::DialLock dials{.dials = {"g"},
                                .solution = {3, 1, 2},
                                .gate = p.cupLifted,
                                .armingDelay = 100ms,
                                .success = {.atOnce = then().advert(),
                                            .delay = step,
                                            .then = then().sets(p.caddyOpen).goesTo(opened)}};
  Timeline& caddy = timeline("puz_mc").in("zoom17");
  caddy.frame(1).skipTo(opened, p.caddyOpen).puzzle("", dials);
  caddy.frame(opened).pickUp("thing21", Item::RoundTile);
  timeline("pu_mc").in("bg1").frame(opened).hides("thing21", taken(Item::RoundTile));
}

void Level8::cupboard() {
  tile(1, Item::RoundTile, p.roundTileIn);
  tile(2, Item::HexagonalTile, p.hexagonalTileIn);
  tile(3, Item::DiamondTile, p.diamondTileIn);

  // Until the keypad lights, thin bars stand before the sockets.
  const auto socketsShown = [this](const std::string& stem) {
    Script shown = then().hides("bars_mc", p.keypadOpen);
    for (int socket = 1; socket <= p.tileIn.size(); ++socket) {
      shown.shows(stem + std::to_string(socket) + "_mc", 2, p.tileIn[socket]);
    }
    return shown;
  };

  constexpr int opened = 3;
  constexpr int emptied = 4;
  Timeline& t = timeline("cubb_mc").in("zoom15");
  t.frame(1)
      .useTarget("hitstobj10")
      .useTarget("hitstobj11")
      .useTarget("hitstobj12")
      .also(socketsShown("d"))
      .skipTo(opened, p.tileIn);
  t.frame(opened).skipTo(emptied, taken(Item::DoorKey)).pickUp("thing22", Item::DoorKey);

  // Its twins: the room's, and the one at the edge of the door's view.
  mainView().at("ke_mc", socketsShown("fl")).shows("ke_mc", opened, p.tileIn);
  timeline("ke_mc").in("bg1").frame(opened).skipTo(emptied, taken(Item::DoorKey));
  Timeline& byDoor = timeline("cubb2_mc").in("zoom18");
  byDoor.frame(1).also(socketsShown("d")).skipTo(opened, p.tileIn);
  byDoor.frame(opened).skipTo(emptied, taken(Item::DoorKey));
}

/// Socket `socket` of the cupboard, which takes its tile once the keypad has lit.
void Level8::tile(int socket, Item item, Flag& fitted) {
  use(item)
      .on("hitstobj" + std::to_string(socket + 9))
      .given(p.keypadOpen)
      .once(fitted)
      .spends()
      .shows("cubb_mc.d" + std::to_string(socket) + "_mc", 2)
      .sets(p.tileIn[socket])
      .when(p.tileIn, then().shows("cubb_mc", 3).advert());
}

/// The scissors cut the vine, which frees the hexagonal tile and bares the keyhole.
void Level8::door() {
  use(Item::Scissors).on("hitstobj7").once(p.vineCut).spends().shows("doo_mc", 2).advert();
  use(Item::DoorKey)
      .on("hitstobj16")
      .once(p.doorUnlocked)
      .spends()
      .blocks("doo_mc")
      .shows("doo_mc", 5)
      .advert();

  constexpr int ajar = 4;
  constexpr int opening = 5;
  Timeline& t = timeline("doo_mc").in("zoom18");
  t.frame(1).skipTo(ajar, p.vineCut).useTarget("hitstobj7");
  t.frame(2).blocks().step(step);
  t.frame(3).step(step);
  t.frame(ajar)
      .unblocks()
      .sets(p.doorAjar)
      .pickUp("thing19", Item::HexagonalTile)
      .useTarget("hitstobj16")
      .skipTo(opening, p.doorUnlocked);
  t.frame(opening).step(step);
  t.frame(opening + 1).unblocks().escapes();

  timeline("door_mc").in("bg1").frame(2).hides("thing19", taken(Item::HexagonalTile));
}

}  // namespace vestry::levels::level8
