// The crank plays the gramophone until a hollow ball rolls out of its horn. Inside it is the time
// that opens the wall clock; its pendulum then swings once and knocks down the tin, which holds a
// corkscrew.
#include "levels/level9/level9.hpp"
#include "levels/puzzles/needle_lock.hpp"

namespace vestry::levels::level9 {

void Level9::gramophone() {
  use(Item::Crank).on("hhit7").once(p.crankFitted).shows("gramophone", 2).consumesFinished();
  finishedWith(Item::Crank, p.crankFitted, spent(Item::Crank));
  view("z10").useTarget("hhit7", p.crankFitted);

  // Each press turns the crank a little further; the ball rolls out of the horn at the end.
  constexpr int playedThrough = 9;
  Timeline& t = timeline("gramophone").in("z10");
  t.frame(1).skipTo(playedThrough, p.gramophonePlayed).skipTo(2, p.crankFitted);
  t.frames(2, playedThrough - 1).onTap("gr_hit", then().goesOn());
  t.frame(playedThrough)
      .disarms("gr_hit")
      .sets(p.gramophonePlayed)
      .when(p.ballDropped, then().shows("ball_mmc", 4), then().shows("ball_mmc", 2));

  Timeline& ball = timeline("gramophone.ball_mmc");
  ball.frame(2).hidesBack().step(300ms);
  ball.frame(3).step(300ms);
  ball.frame(4)
      .showsBack()
      .sets(p.ballDropped)
      .link("bl_hit", "z11", taken(Item::HollowBall))
      .hides("stobj6", taken(Item::HollowBall));
  view("z11").from("z10").pickUp("stobj6", Item::HollowBall);

  Timeline& twin = timeline("gramophone").in("bg1");
  twin.frame(1).skipTo(3, p.ballDropped).skipTo(2, p.crankFitted);
  twin.frame(3).hides("stobj6", taken(Item::HollowBall));
}

void Level9::hollowBall() {
  Panel& shown = panel(4, Item::HollowBall);
  shown.consumesOnClosing = false;  // The ball goes with the clock's hands.
  shown.closed.showsIcon(Item::HollowBall, 2, p.hollowBallOpened);
  finishedWith(Item::HollowBall, p.handsSet, spent(Item::HollowBall));

  Timeline& t = timeline("panel4.ball");
  t.frame(1).onTap("s_hit2", then().goesTo(2));
  t.frame(2).sets(p.hollowBallOpened);
}

void Level9::wallClock() {
  Timeline& t = timeline("clock_mc").in("z12");
  t.frame(1).skipTo(2, p.clockOpen).onTap("clk_hit", then().hides("clk_hit").goesTo(2));
  t.frame(2)
      .sets(p.clockOpen)
      .skipTo(3, p.handsSet)  // A set clock goes on to its pendulum.
      .hides("stobj8", taken(Item::Tin))
      .link("puzhit5", "z13");
  t.frame(3).when(p.pendulumSwung, then().shows("pendulam", 6), then().shows("pendulam", 2));

  Timeline& pendulum = timeline("clock_mc.pendulam");
  pendulum.frame(2).blocks().step(200ms);
  pendulum.frames(3, 5).step(200ms);
  pendulum.frame(6).sets(p.pendulumSwung).unblocks().pickUp("stobj8", Item::Tin);

  Timeline& twin = timeline("clock_mc").in("bg1");
  twin.frame(1).skipTo(3, p.handsSet).skipTo(2, p.clockOpen);
  twin.frame(3).hides("stobj8", taken(Item::Tin)).shows("stobj8", 2, p.pendulumSwung);

  // Both hands are drawn pointing up and to the left; their offsets turn them to the finger.
  const puzzles::NeedleLock hands{
      .needles = {{.name = "bigneedle", .mark = "hit", .target = "hit1", .offset = 155},
                  {.name = "smallneedle", .mark = "hit1", .target = "hit2", .offset = 154}},
      .gate = p.hollowBallOpened,
      .delay = 200ms,
      .success = then().sets(p.handsSet).consumesFinished().opens("z12").advert()};
  view("z13").from("z12");
  timeline("clockpuzzle").frame(1).puzzle("", hands);
}

void Level9::tin() {
  panel(6, Item::Tin)
      .closed.showsIcon(Item::Tin, 2, allOf(p.tinOpened, notYet(taken(Item::Corkscrew))));
  finishedWith(Item::Tin, taken(Item::Corkscrew), spent(Item::Tin));

  Timeline& t = timeline("panel6.tin");
  t.frame(1).onTap("s_hit4", then().goesTo(2));
  t.frame(2).sets(p.tinOpened).pickUp("stobj9", Item::Corkscrew);
}

}  // namespace vestry::levels::level9
