// The remote control comes without batteries: turned over, its bay opened and the clock's two
// batteries put in, with its cover back on it lights up. The CD player has no buttons, only a
// sensor eye; pointed at it, the remote opens its tray, which holds small scissors.
#include "levels/level11/level11.hpp"

namespace vestry::levels::level11 {

/// Its frame is the only record of how far it has come, and the panel keeps it.
void Level11::remote() {
  constexpr int bayOpen = 3;
  constexpr int bothIn = 5;
  constexpr int lit = 6;
  panel(5, Item::EmptyRemote);
  finishedWith(Item::EmptyRemote, taken(Item::Remote), p.emptyRemoteSpent);
  for (const Item battery : {Item::FirstBattery, Item::SecondBattery}) {
    use(battery).on("hitobj1").at("panel5_mc.remotes", then().goesOn()).spends();
  }

  Timeline& t = timeline("panel5_mc.remotes");
  for (int frame = 1; frame <= lit; ++frame) t.frame(frame).showsIcon(Item::EmptyRemote, frame);
  t.frame(1).onTap("remote1", then().goesTo(2));
  t.frame(2).onTap("remote2", then().goesTo(bayOpen));
  t.frames(bayOpen, bothIn).useTarget("hitobj1");
  t.frame(bothIn).onTap("remote3", then().goesTo(lit));
  t.frame(lit).pickUp("object14", Item::Remote);
}

/// Woken, the player keeps the view until the remote held up to it is pressed and the tray is out.
void Level11::cdPlayer() {
  constexpr int woken = 2;
  constexpr int trayOut = 4;
  const std::string player = "cupboard1.cdplayer1.cdplayer";
  use(Item::Remote).on("hitobj3").once(p.playerWoken).shows(player, woken).spends();
  view("s9").useTarget("hitobj3", p.playerWoken);

  Timeline& t = timeline(player).in("s9");
  t.frame(1).skipTo(trayOut, p.trayOut).skipTo(woken, p.playerWoken);
  t.frame(woken).hidesBack().onTap("remoteclick",
                                   then().hides("remoteclick").sets(p.trayOut).goesTo(woken + 1));
  t.frame(woken + 1).blocks().step(300ms);
  t.frame(trayOut)
      .unblocks()
      .showsBack()
      .hides("object5", taken(Item::Scissors))
      .link("remoteclick1", "s10");

  view("s10").from("s9");
  Timeline& tray = timeline(player).in("s10");
  tray.frame(1).skipTo(trayOut, p.trayOut).skipTo(woken, p.playerWoken);
  tray.frame(trayOut).pickUp("object5", Item::Scissors);

  Timeline& twin = timeline(player).in("bg1").in("s11");
  twin.frame(1).skipTo(trayOut, p.trayOut).skipTo(woken, p.playerWoken);
  twin.frame(trayOut).hides("object5", taken(Item::Scissors));
}

}  // namespace vestry::levels::level11
