// The oak chest. Its first drawer holds a book with the maze's route; the maze below the drawers
// opens the bottom drawer, which holds a photo frame with a hacksaw blade behind the photo, and
// the blade cuts open the copper pipe, capped at both ends, that hides a lighter.
#include "levels/level10/level10.hpp"
#include "levels/puzzles/ball_path_maze.hpp"

namespace vestry::levels::level10 {

void Level10::firstDrawer() {
  Timeline& t = timeline("cupboard1.draw1").in("s5").in("s43");
  t.frame(1).skipTo(2, p.firstDrawerOpen).onTap("draws1", then().sets(p.firstDrawerOpen).goesTo(2));
  t.frame(2).pickUp("object6", Item::Book);

  // Only its front corner shows here, never what is inside.
  timeline("cupboard1.draw1")
      .in("s19")
      .frame(1)
      .skipTo(2, p.firstDrawerOpen)
      .onTap("draws1", then().sets(p.firstDrawerOpen).goesTo(2));

  Timeline& twin = timeline("cupboard1.draw1").in("bg1");
  twin.frame(1).skipTo(2, p.firstDrawerOpen);
  twin.frame(2).hides("object6", taken(Item::Book));
}

void Level10::book() {
  panel(3, Item::Book).closed.when(p.bookOpened, then().showsIcon(Item::Book, 2).shows("book", 2));
  finishedWith(Item::Book, p.mazeDrawerOpen, p.bookSpent);

  Timeline& t = timeline("panel3_mc.book");
  t.frame(1).onTap("book1", then().sets(p.bookOpened).goesTo(2));
  t.frame(2).onTap("book2", then().goesTo(3));
}

void Level10::maze() {
  using puzzles::BallPathMaze;
  // Along the route A1 D1 D4 E4 E2 F2 F6 A6 A4 and back to D4, one checkpoint a cell, but none on
  // C4, which the ball crosses between the last, B4, and the one it is let go on, D4.
  const std::vector<BallPathMaze::Step> route{
      {"r1", 0, 3},    {"r2", 3, 4},    {"r3", 4, 5},    {"r4", 5, 6},    {"r5", 6, 7},
      {"r6", 7, 8},    {"r7", 8, 9},    {"r8", 9, 10},   {"r9", 10, 11},  {"r10", 11, 12},
      {"r11", 12, 13}, {"r13", 13, 14}, {"r14", 14, 15}, {"r15", 15, 16}, {"r16", 16, 17},
      {"r17", 17, 18}, {"r18", 18, 19}, {"r19", 19, 22}, {"r22", 22, 23}, {"r23", 23, 24},
      {"r24", 24, 25}, {"r25", 25, 26}, {"r26", 26, 27}};

  view("s43").link("hita5", "s7", p.mazeDrawerOpen);
  view("s7").from("s43").puzzle(
      "puzzlec3",
      BallPathMaze{
          .ball = "redball",
          .steps = route,
          .wallCount = 6,
          .releaseAt = "r7",
          .releaseCount = 27,
          .lineWidth = 10,
          .home = {-215.95, -226},
          .gate = p.bookOpened,
          .success = {
              .atOnce = then().advert(),
              .delay = 300ms,
              .then = then().sets(p.mazeDrawerOpen).consumesFinished(Item::Book).opens("s43")}});
}

void Level10::mazeDrawer() {
  view("s5").shows("cupboard1.ballspuz", 2, p.mazeDrawerOpen);
  view("s43").shows("cupboard1.ballspuz", 2, p.mazeDrawerOpen);
  mainView().shows("cupboard1.ballspuz", 2, p.mazeDrawerOpen);

  Timeline& t = timeline("cupboard1.draw3").in("s43");
  t.frame(1).skipTo(2, p.mazeDrawerOpen);
  t.frame(2).pickUp("object8", Item::PhotoFrame);

  Timeline& twin = timeline("cupboard1.draw3").in("bg1");
  twin.frame(1).skipTo(2, p.mazeDrawerOpen);
  twin.frame(2).hides("object8", taken(Item::PhotoFrame));
}

void Level10::photoFrame() {
  panel(4, Item::PhotoFrame).closed.showsIcon(Item::PhotoFrame, 2, p.photoFrameOpened);
  finishedWith(Item::PhotoFrame, taken(Item::HacksawBlade), p.photoFrameSpent);

  Timeline& t = timeline("panel4_mc.photo");
  t.frame(1).onTap("phframe1", then().sets(p.photoFrameOpened).goesTo(2));
  t.frame(2).pickUp("object9", Item::HacksawBlade);
}

void Level10::pipe() {
  use(Item::HacksawBlade).on("hitobj1").once(p.pipeSawn).shows("panel5_mc.pipehash", 2).spends();
  panel(5, Item::CopperPipe).closed.showsIcon(Item::CopperPipe, 5, p.pipeSawn);
  finishedWith(Item::CopperPipe, taken(Item::Lighter), p.pipeSpent);

  Timeline& t = timeline("panel5_mc.pipehash");
  t.frame(1).useTarget("hitobj1", p.pipeSawn);
  t.frame(2).blocks().step(300ms);
  t.frames(3, 4).step(300ms);
  t.frame(5).unblocks().pickUp("object10", Item::Lighter);
}

}  // namespace vestry::levels::level10
