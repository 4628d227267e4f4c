#include <gtest/gtest.h>

#include "levels/catalogue.hpp"
#include "shell/score.hpp"
#include "support/scratch_folder.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

using std::chrono::seconds;

/// The seconds that a level's score stands for.
seconds timeScoring(int score) {
  for (seconds time{1}; time < std::chrono::hours{24}; ++time) {
    if (shell::scoreFor(time) == score) return time;
  }
  throw std::runtime_error("no time scores " + std::to_string(score));
}

/// Game time as the player's clock sees it.
class Watch {
 public:
  explicit Watch(Player& player) {
    player.watch({.pressed = {}, .frameShown = [this](stage::Duration now) { now_ = now; }});
  }
  stage::Duration now() const { return now_; }

 private:
  stage::Duration now_{};
};

TEST(OneSitting, FromAFreshInstallThroughEveryLevelAndKeptAfterARestart) {
  const ScratchFolder store;
  seconds overallTime{};
  int overallScore = 0;
  std::string shownScore;
  int firstScore = 0;
  std::string shownTime;
  {
    Player me{{.store = store.path()}};
    const Watch watch(me);
    for (int level = 1; level <= levels::levelCount; ++level) {
      SCOPED_TRACE("level " + std::to_string(level));
      me.startLevel(level);
      const stage::Duration start = watch.now();
      playToTheEnd(me);
      const double played = std::chrono::duration<double>(watch.now() - start).count();
      if (level == levels::levelCount) break;

      ASSERT_EQ(me.game().screen(), "escapepage");
      const int score = std::stoi(me.text("levelscore_txt"));
      const seconds time = timeScoring(score);
      // The clock stops at the way out, a few seconds before the completion page shows.
      constexpr double longestEnding = 5;
      EXPECT_LE(static_cast<double>(time.count()), played + 1);
      EXPECT_GE(static_cast<double>(time.count()), played - longestEnding);
      if (level == 1) firstScore = score;
      overallScore += score;
      overallTime += time;
      me.tap("nextbtnn");
    }
    ASSERT_EQ(me.game().screen(), "scorepage");
    shownScore = me.text("totalscore_mc");
    shownTime = me.text("totaltime_mc");
    me.tap("nextbtnn1");
    EXPECT_EQ(me.game().screen(), "compage");
  }
  // The last level's own score is in the total only.
  const int lastScore = std::stoi(shownScore) - overallScore;
  EXPECT_EQ(shownTime, shell::timeText(overallTime + timeScoring(lastScore)));

  // After a restart every level is still open, and a level escaped again, more slowly, shows the
  // score it was first given.
  Player again{{.store = store.path()}};
  again.pace = 1s;
  again.startLevel(1);
  playToTheEnd(again);
  ASSERT_EQ(again.game().screen(), "escapepage");
  EXPECT_EQ(std::stoi(again.text("levelscore_txt")), firstScore);
  again.tap("nextbtnn");
  again.startLevel(levels::levelCount);
}

}  // namespace
}  // namespace vestry::tests
