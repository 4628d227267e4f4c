// The whole game on a device that is slow, or whose settings and store are not the usual ones.
#include <gtest/gtest.h>

#include "shell/fake_host.hpp"
#include "shell/game.hpp"
#include "shell/hand.hpp"

namespace vestry::shell {
namespace {

using namespace std::chrono_literals;
using tests::Hand;

constexpr auto startUp = 2100ms;  // A hundred frames of 10 ms, a second, and the passage.

// Ends with the level asked for, not necessarily there: with its pack stalled, the game still has
// no level afterwards. A tap out of reach throws, so a failure on the way ends the test.
void enterLevel1(Hand& hand) {
  hand.wait(startUp);
  hand.tap("play_btn");
  hand.tap("coml.comlevel.levl1");
  hand.wait(100ms);
}

TEST(Preloader, HoldsForAHundredFramesAndASecondAndThenRests) {
  tests::FakeHost host;
  Game game(host);
  Hand hand(game.stage());
  hand.wait(1990ms);
  EXPECT_EQ(game.screen(), "");
  EXPECT_FALSE(host.playing);
  hand.wait(60ms);
  EXPECT_EQ(game.screen(), "playPage");
  EXPECT_TRUE(host.playing);
  // No value means that nothing on the stage is waiting for time to pass.
  EXPECT_EQ(game.stage().idleFor(), std::nullopt);
}

// At 600 of 1000 bytes the count holds at 60, at 999 it holds at 99. Once the pack is there, the
// first needs 40 more frames and the second one, each followed by a second: 1400 ms against 1010
// ms. So after 1100 ms only the second has arrived, and 400 ms later both have.
TEST(Preloader, CountsNoFurtherThanTheBytesThatHaveCome) {
  for (const std::size_t loaded : {600U, 999U}) {
    tests::FakeHost host;
    host.stalled["packs/shell.pack"] = {.loaded = loaded, .total = 1000};
    Game game(host);
    Hand hand(game.stage());
    hand.wait(10s);
    game.backKey();
    EXPECT_EQ(game.stage().root().children().size(), 1U) << "the stand-in shows";

    host.stalled.clear();
    hand.wait(1100ms);
    EXPECT_EQ(game.screen(), loaded == 999 ? "playPage" : "");
    hand.wait(400ms);
    EXPECT_EQ(game.screen(), "playPage");
    EXPECT_EQ(game.stage().root().children().size(), 1U) << "the stand-in has gone";
  }
}

// The whole start passes in the background without music. The host counts each call to start it,
// so a second activation that started it again would show.
TEST(Music, WaitsForTheAppToComeToTheFrontAndNeverStartsTwice) {
  tests::FakeHost host;
  Game game(host);
  game.deactivate();
  Hand(game.stage()).wait(startUp);
  EXPECT_FALSE(host.playing);
  game.activate();
  game.activate();
  EXPECT_TRUE(host.playing);
  EXPECT_EQ(host.musicStarts, 1);
}

TEST(SlowLevel, ArrivesUnderTheOpenOptionsWithItsClockHeld) {
  tests::FakeHost host;
  // An empty download: no bytes have come, and the level cannot be built until the entry is
  // cleared.
  host.stalled["packs/level1.pack"] = {};
  Game game(host);
  Hand hand(game.stage());
  enterLevel1(hand);
  EXPECT_EQ(game.level(), nullptr);
  EXPECT_TRUE(hand.clip("loading").visible());

  hand.tap("options");
  host.stalled.clear();
  hand.wait(5s);
  EXPECT_NE(game.level(), nullptr);
  EXPECT_FALSE(hand.clip("loading").visible());
  EXPECT_TRUE(hand.clip("stopPanel").visible());
  // The level is there, but its clock must not have set a timer while the options are open.
  EXPECT_EQ(game.stage().idleFor(), std::nullopt);

  hand.tap("optionsPanel.closeOp");
  hand.wait(600ms);
  // 600 ms of the first second are over, which leaves 400.
  EXPECT_EQ(game.stage().idleFor(), 400ms) << "the first tick is a second after the close";
}

TEST(SlowLevel, CanBeLeftBeforeItArrives) {
  tests::FakeHost host;
  host.stalled["packs/level1.pack"] = {};
  Game game(host);
  Hand hand(game.stage());
  enterLevel1(hand);
  hand.tap("options");
  hand.wait(500ms);
  hand.tap("optionsPanel.levelSelectBtn");
  // The pack becomes available only after the player has left, and must not bring the level up
  // over the level page.
  host.stalled.clear();
  hand.wait(1s);
  EXPECT_EQ(game.screen(), "levelpage");
  EXPECT_EQ(game.level(), nullptr);
  EXPECT_EQ(game.stage().idleFor(), std::nullopt);
}

TEST(EmptySettings, ShowNoAdvertAndOpenNothing) {
  tests::FakeHost host;
  host.altered["settings.json"] = "{}";
  Game game(host);
  Hand hand(game.stage());
  enterLevel1(hand);
  for (int i = 0; i < 2; ++i) {
    hand.tap("options");
    hand.wait(2s);
    EXPECT_FALSE(game.advertShowing());
    // The button has to be within reach, or the tap would throw, yet no link may reach the host.
    hand.tap("optionsPanel.walk_mc");
    hand.tap("optionsPanel.closeOp");
  }
  EXPECT_FALSE(hand.clip("advert_banner").visible());
  EXPECT_TRUE(host.opened.empty());
}

// The stored count opens one level: its tile shows frame 2, while the next stays on frame 1 and
// takes no press.
TEST(LockedTiles, KeepTheirLookAndIgnorePresses) {
  tests::FakeHost host;
  host.stored = R"({"selectCnt": 1})";
  Game game(host);
  Hand hand(game.stage());
  hand.wait(startUp);
  hand.tap("play_btn");
  EXPECT_EQ(hand.clip("coml.comlevel.levl1").frame(), 2);
  EXPECT_EQ(hand.clip("coml.comlevel.levl2").frame(), 1);
  EXPECT_FALSE(hand.canTap("coml.comlevel.levl2"));
}

}  // namespace
}  // namespace vestry::shell
