// The gift box on the side table holds an engraved glass. Turned into the sunlight, the glass
// shows the route of the maze on the drawer unit; the maze opens the drawer, with a carton that
// holds an alarm clock, and the clock's back holds two batteries.
#include "levels/level11/level11.hpp"
#include "levels/puzzles/ball_path_maze.hpp"

namespace vestry::levels::level11 {

void Level11::giftBox() {
  panel(1, Item::GiftBox).closed.showsIcon(Item::GiftBox, 2, p.giftBoxOpened);
  finishedWith(Item::GiftBox, taken(Item::Glass), p.giftBoxSpent);

  Timeline& t = timeline("panel1_mc.giftbox");
  t.frame(1).onTap("glassbox", then().sets(p.giftBoxOpened).goesTo(2));
  t.frame(2).pickUp("object10", Item::Glass);
}

/// Plain side, the engraving's edge, the engraving in front, the glass held to the sun; a last
/// tap enlarges the route, which the panel forgets when it shuts.
void Level11::glass() {
  constexpr int inSunlight = 4;
  panel(2, Item::Glass)
      .closed.showsIcon(Item::Glass, 2, p.glassEdgeOn)
      .showsIcon(Item::Glass, 3, p.engravingSeen)
      .when(p.glassInSunlight,
            then().showsIcon(Item::Glass, inSunlight).shows("glasss", inSunlight));
  finishedWith(Item::Glass, p.drawerOpen, p.glassSpent);

  Timeline& t = timeline("panel2_mc.glasss");
  t.frame(1).onTap("glass1", then().sets(p.glassEdgeOn).goesTo(2));
  t.frame(2).onTap("glass2", then().sets(p.engravingSeen).goesTo(3));
  t.frame(3).onTap("glass3", then().sets(p.glassInSunlight).goesTo(inSunlight));
  t.frame(inSunlight).onTap("glass4", then().goesOn());
}

/// Along the route engraved on the glass, A1 A4 C4 C2 E2 E6 H6 H2 G2, one checkpoint a square of
/// the trellis, past twelve pots; the ball is let go on the last, G2.
void Level11::maze() {
  using puzzles::BallPathMaze;
  constexpr int squaresOnTheRoute = 22;
  constexpr int pots = 12;

  view("s4").link("hita1", "s5", p.drawerOpen);
  view("s5").from("s4").puzzle(
      "puzzled2",
      BallPathMaze{
          .ball = "blueball",
          .steps = BallPathMaze::inOrder(Numbered{"r"}, squaresOnTheRoute),
          .wallCount = pots,
          .releaseAt = "r" + std::to_string(squaresOnTheRoute),
          .releaseCount = squaresOnTheRoute,
          .lineWidth = 8,
          .home = {25.55, 24.25},
          .gate = p.engravingSeen,
          .success = {
              .atOnce = then().advert(),
              .delay = 300ms,
              .then = then().sets(p.drawerOpen).consumesFinished(Item::Glass).opens("s4")}});
}

void Level11::drawer() {
  const std::string drawer = "draws.draws2";
  for (View* shown : {&mainView(), &view("s4")}) {
    shown->shows(drawer, 2, p.drawerOpen).shows(drawer + ".ballclues", 2, p.drawerOpen);
  }
  timeline(drawer).in("s4").frame(2).pickUp("object4", Item::Carton);
  timeline(drawer).in("bg1").frame(2).hides("object4", taken(Item::Carton));
}

void Level11::carton() {
  panel(3, Item::Carton)
      .closed.showsIcon(Item::Carton, 2, p.ribbonOff)
      .showsIcon(Item::Carton, 3, p.cartonLidOff);
  finishedWith(Item::Carton, taken(Item::AlarmClock), p.cartonSpent);

  Timeline& t = timeline("panel3_mc.carton");
  t.frame(1).onTap("box1", then().sets(p.ribbonOff).goesTo(2));
  t.frame(2).onTap("box2", then().sets(p.cartonLidOff).goesTo(3));
  t.frame(3).pickUp("object11", Item::AlarmClock);
}

void Level11::alarmClock() {
  constexpr int backOpen = 2;
  // Shown afresh, the open back drops the batteries taken meanwhile.
  panel(4, Item::AlarmClock)
      .closed.when(p.clockOpened,
                   then().showsIcon(Item::AlarmClock, 1).showsIcon(Item::AlarmClock, backOpen));
  finishedWith(Item::AlarmClock, allOf(taken(Item::FirstBattery), taken(Item::SecondBattery)),
               p.clockSpent);

  Timeline& t = timeline("panel4_mc.clock");
  t.frame(1).onTap("clock1", then().sets(p.clockOpened).goesTo(backOpen));
  t.frame(backOpen).pickUp("object12", Item::FirstBattery).pickUp("object13", Item::SecondBattery);

  timeline("inventory.obj11")
      .frame(backOpen)
      .hides("object12", taken(Item::FirstBattery))
      .hides("object13", taken(Item::SecondBattery));
}

}  // namespace vestry::levels::level11
