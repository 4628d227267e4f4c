/*
 * Taps through the two pages that follow the last level and checks their links, texts, music and
 * scrolling against a fake host. The fixture completes level 14 before it enters the first page,
 * so memory and store hold different results for that level. Each page is set up as the root
 * enters its frame, and the tests reach the second one by tapping `nextbtnn1`.
 */
#include <gmock/gmock.h>

#include "shell/completion_pages.hpp"
#include "shell/fake_host.hpp"
#include "shell/hand.hpp"
#include "shell/screen_labels.hpp"

namespace vestry::shell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

tests::FakeHost seasonedDevice() {
  tests::FakeHost host;
  host.stored = R"({"gameScore1": 700, "timeCount1": 3700, "gameScore14": 50, "timeCount14": 24})";
  host.altered["settings.json"] = R"({"storePage": "own", "developerPage": "maker",
      "otherGamePage": "other", "moreGamesPages": ["g1", "g2", "g3", "g4", "g5", "g6", "g7", "g8",
      "g9", "g10", "g11", "g12", "g13", "g14", "g15", "g16", "g17"]})";
  return host;
}

/// The two pages after the last level, on a stage of their own.
struct LastPages : testing::Test {
  LastPages() {
    // Registered before the first goTo, or the first page would stay without its set-up. Frames
    // other than these two get none here, so after `Again_btn` a test can check the label but not
    // the controls of that screen.
    root.onEnter([this](stage::Clip&) {
      if (root.label() == screens::gameComplete) setUpGameComplete(root, services);
      if (root.label() == screens::finalPage) setUpFinalPage(root, services);
    });
    services.music.restart();
    // One more second makes 25 for level 14, and 5,000,000 / 25 gives 200,000 points in memory,
    // while the store keeps its 50. With level 1 that sums to 200,700 points and 3,725 seconds,
    // shown as 62:05.
    services.progress.countSecond(14);
    services.progress.complete(14);
    root.goTo(screens::gameComplete);
  }

  std::string linkOf(const std::string& path) {
    // Forgets earlier links, such as the one the first page opens by itself, so that only this tap
    // counts.
    host.opened.clear();
    hand.tap(path);
    return host.opened.size() == 1 ? host.opened.front() : "not one link";
  }

  // The order of these members matters: the services need the host, and the root is built from
  // both host and stage.
  tests::FakeHost host = seasonedDevice();
  Services services{host};
  stage::Stage stage;
  stage::Clip& root =
      stage.root().add(stage::Pack::parse(host.fetch("packs/shell.pack").bytes), "");
  tests::Hand hand{stage};
};

TEST_F(LastPages, GameCompleteSumsUpOpensTheStoreAndLetsTheMusicPlayOn) {
  EXPECT_EQ(hand.text("heading.txt"), "congratulations");
  EXPECT_EQ(hand.text("totalscore_mc"), "200700");
  EXPECT_EQ(hand.text("totaltime_mc"), "62:05");
  EXPECT_THAT(host.opened, ElementsAre("own"));
  EXPECT_EQ(linkOf("Rate_mc"), "own");
  EXPECT_EQ(linkOf("more_btn"), "maker");

  services.music.deactivate();
  // The first deactivation after the links were opened leaves the music on; once it has been
  // restarted, the next one stops it.
  EXPECT_TRUE(host.playing);
  services.music.restart();
  services.music.deactivate();
  EXPECT_FALSE(host.playing);
}

TEST_F(LastPages, ReplayBringsBackTheStoredResultsAndTheTitle) {
  hand.tap("nextbtnn1");
  hand.tap("Again_btn");
  EXPECT_EQ(root.label(), "playPage");
  // The 200,000 points held in memory are gone and the stored ones count again: 700 + 50.
  EXPECT_EQ(services.progress.overallScore(), 750);
}

TEST_F(LastPages, EveryControlOfTheFinalPageDoesItsJob) {
  hand.tap("nextbtnn1");
  for (const char* own : {"Rate_mc", "rate_btn", "store_own"}) EXPECT_EQ(linkOf(own), "own");
  for (const char* maker : {"more_btn", "try_btn", "try_btn2"}) EXPECT_EQ(linkOf(maker), "maker");
  EXPECT_EQ(linkOf("store_other"), "other");

  hand.tap("box1");
  hand.tap("box2");
  EXPECT_EQ(hand.clip("box1").frame(), 1);
  EXPECT_EQ(hand.clip("box2").frame(), 2);
  EXPECT_EQ(hand.text("box2.txt"), services.captions.text("IDS_TR_PLAY_AGAIN="));

  hand.tap("level_btn");
  EXPECT_EQ(root.label(), "levelpage");
}

TEST_F(LastPages, TheListScrollsToEveryGameAndBackOneStepAtATime) {
  hand.tap("nextbtnn1");
  const stage::Clip& list = hand.clip("gamesPanel_mc.list.clip_mc");
  EXPECT_FALSE(hand.canTap("gamesPanel_mc.down_mc"));
  // The second tap comes 250 ms after the first, while the arrow may still be in reach, and must
  // not upset the count of steps.
  const auto step = [&](const std::string& arrow) {
    hand.tap(arrow);
    hand.wait(250ms);
    if (hand.canTap(arrow)) hand.tap(arrow);
    hand.wait(250ms);
  };

  for (int game = 1; game <= 17; ++game) {
    const std::string link = "gamesPanel_mc.list.clip_mc.link" + std::to_string(game);
    if (!hand.canTap(link)) step("gamesPanel_mc.up_mc");
    EXPECT_EQ(linkOf(link), "g" + std::to_string(game));
  }
  // Thirteen steps of 162 bring the last of the 17 games into reach, at y = -1076.
  EXPECT_EQ(list.position().y, 1030 - 13 * 162);
  EXPECT_FALSE(hand.canTap("gamesPanel_mc.up_mc"));

  // Fourteen calls ask for at least one step more than the 13 there are, so the list must stop at
  // its start.
  for (int i = 0; i < 14; ++i) step("gamesPanel_mc.down_mc");
  EXPECT_EQ(list.position().y, 1030);
  EXPECT_FALSE(hand.canTap("gamesPanel_mc.down_mc"));
}

TEST_F(LastPages, TheStageRestsOnceThePanelIsClosed) {
  hand.tap("nextbtnn1");
  hand.tap("gamesPanel_mc.close_mc");
  hand.wait(700ms);
  EXPECT_EQ(hand.clip("gamesPanel_mc").position().y, 1500);
  EXPECT_EQ(stage.idleFor(), std::nullopt);
}

}  // namespace
}  // namespace vestry::shell
