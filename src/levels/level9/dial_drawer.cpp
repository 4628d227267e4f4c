// The three brass balls sit in a pouch, inside the creel from the second cupboard. Placed in the
// drawer's three dials and turned as the parchment shows, they open the drawer with the carved
// horse.
#include <array>

#include "levels/level9/level9.hpp"

namespace vestry::levels::level9 {
namespace {

/// A dial's own view, and the frame that the parchment gives it.
struct DialPlace {
  std::string_view view;
  int solution;
};

const DialPlace& dialPlace(int dial) {
  static constexpr std::array<DialPlace, 3> places{{{"z5", 4}, {"z6", 3}, {"z8", 4}}};
  return places.at(static_cast<std::size_t>(dial - 1));
}

}  // namespace

void Level9::secondCupboard() {
  Timeline& t = timeline("cdoor2").in("z2");
  t.frame(1).skipTo(2, p.secondCupboardOpen).onTap("dr_hit2", then().goesTo(2));
  t.frame(2).sets(p.secondCupboardOpen).pickUp("stobj5", Item::Creel);

  Timeline& twin = timeline("cdoor2").in("bg1");
  twin.frame(1).skipTo(2, p.secondCupboardOpen);
  twin.frame(2).hides("stobj5", taken(Item::Creel));
}

void Level9::creel() {
  Panel& shown = panel(3, Item::Creel);
  shown.coversOptions = false;  // The creel opens without covering the options button.
  shown.closed.showsIcon(Item::Creel, 2, allOf(p.creelOpened, notYet(taken(Item::Pouch))));
  finishedWith(Item::Creel, taken(Item::Pouch), spent(Item::Creel));

  Timeline& t = timeline("panel3.creel");
  t.frame(1).onTap("s_hit1", then().goesTo(2));
  t.frame(2).sets(p.creelOpened).pickUp("stobj7", Item::Pouch);
}

void Level9::pouch() {
  panel(10, Item::Pouch).closed.showsIcon(Item::Pouch, 2, p.pouchOpened);
  finishedWith(Item::Pouch, p.ballTaken, spent(Item::Pouch));

  // One icon for the three, with the number held written on it.
  const Script counted =
      then().adds(p.ballsFound, 1).onIcon(Item::BrassBalls, then().writes("txt1", p.ballsHeld));
  Timeline& t = timeline("panel10.pouch");
  t.frame(1).onTap("m_hit1", then().goesTo(2));
  Script& open = t.frame(2).sets(p.pouchOpened);
  for (int ball = 1; ball <= p.ballTaken.size(); ++ball) {
    open.piece("ball" + std::to_string(ball), Item::BrassBalls, p.ballTaken[ball], p.ballsHeld,
               counted);
  }
}

void Level9::parchment() {
  Panel& shown = panel(7, Item::Parchment);
  shown.style.openAt = {178.5, 88.3};
  shown.consumesOnClosing = false;  // The parchment goes with the drawer's dials.
  shown.closed.showsIcon(Item::Parchment, 2, p.parchmentUnrolled);
  finishedWith(Item::Parchment, p.dialSolved, spent(Item::Parchment));

  Timeline& t = timeline("panel7.parchment");
  t.frame(1).onTap("s_hit5", then().goesTo(2));
  t.frame(2).sets(p.parchmentUnrolled);
}

/// The dials as the drawer shows them, in the room and close up.
Script Level9::drawerDialsShown() {
  Script shown;
  for (int dial = 1; dial <= p.dialSolved.size(); ++dial) {
    const std::string path = "puzdraw1.round" + std::to_string(dial);
    shown.shows(path, 2, p.ballPlaced[dial])
        .shows(path, dialPlace(dial).solution, p.dialSolved[dial]);
  }
  return shown;
}

void Level9::dialDrawer() {
  Script& drawer = view("z3");
  for (int dial = 1; dial <= p.dialSolved.size(); ++dial) {
    drawer.link("puzhit" + std::to_string(dial), std::string(dialPlace(dial).view),
                p.dialSolved[dial]);
    drawerDial(dial);
  }
  drawer.also(drawerDialsShown())
      .when(p.dialSolved, then().consumesFinished().shows("puzdraw1", 2));

  timeline("puzdraw1").in("z3").frame(2).pickUp("stobj12", Item::CarvedHorse);
  timeline("puzdraw1").in("bg1").frame(2).hides("stobj12", taken(Item::CarvedHorse));
  finishedWith(Item::BrassBalls, p.ballPlaced, spent(Item::BrassBalls));
}

/// A dial of its own view. It takes a press once its ball is in: frames 2 to 4 then show the ball
/// going round, and 300 ms after the press that brings it to its place, it is solved. It is not
/// disarmed, and the step runs even if it has been turned on meanwhile.
void Level9::drawerDial(int number) {
  const std::string socket = "hhit" + std::to_string(number + 2);
  const std::string dial = "round" + std::to_string(number);
  const std::string hit = "round_hit" + std::to_string(number);
  Flag& ballIn = p.ballPlaced[number];

  use(Item::BrassBalls)
      .on(socket)
      .given(equals(p.ballsFound, p.ballTaken.size()))
      .once(ballIn)
      .adds(p.ballsHeld, -1)
      .onIcon(Item::BrassBalls, then().writes("txt1", p.ballsHeld))
      .hides(socket)
      .shows(dial, 2)
      .consumesFinished();

  view(std::string(dialPlace(number).view))
      .from("z3")
      .useTarget(socket, ballIn)
      .shows(dial, 2, ballIn);

  const Script solved = then().sets(p.dialSolved[number]).hides(hit).opens("z3");
  constexpr int firstFrame = 2;
  constexpr int lastFrame = 4;
  Timeline& t = timeline(dial);
  for (int frame = firstFrame; frame <= lastFrame; ++frame) {
    const int next = frame == lastFrame ? firstFrame : frame + 1;
    Script turn = then().goesTo(next);
    if (next == dialPlace(number).solution) {
      turn.when(p.parchmentUnrolled, then().after(300ms, solved));
    }
    t.frame(frame).onTap(hit, turn);
  }
}

}  // namespace vestry::levels::level9
