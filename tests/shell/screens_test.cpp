/*
 * Plays the whole game through its screens by tapping clips by path, and checks navigation,
 * languages, adverts, music and scoring. Each test has a store folder named after it, and
 * restart() puts a new player on that folder, so only what was written to disk carries over. Waits
 * pass game time and are chosen to fall within or after an animation. Taps by path and taps by
 * point differ: a fixed point can be pressed even when the control there has moved or is busy.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "levels/catalogue.hpp"
#include "shell/languages.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

using testing::ElementsAre;

struct Screens : testing::Test {
  Screens() {
    // Clears what an aborted run may have left, since the destructor does not run then.
    std::filesystem::remove_all(store);
    std::filesystem::create_directories(store);
    restart();
  }
  ~Screens() override { std::filesystem::remove_all(store); }

  // The new player is constructed before the assignment destroys the old one, so whatever has to
  // survive must be on disk by then.
  void restart() { me = std::make_unique<Player>(Player::Options{.store = store}); }
  std::string_view screen() { return me->game().screen(); }
  // No value from idleFor means that the stage has nothing left to wait for.
  bool rests() { return !me->game().stage().idleFor(); }
  Duration now() { return me->game().stage().now(); }
  Point centreOf(const char* path) { return me->find(path)->bounds().centre(); }

  void openOptions() {
    me->tap("options");
    me->wait(600ms);
    // An advert shows at every second opening, so it is closed if present and the callers need not
    // count.
    me->closeAdvert();
  }

  const std::filesystem::path store = std::filesystem::current_path() / "stores" /
                                      testing::UnitTest::GetInstance()->current_test_info()->name();
  std::unique_ptr<Player> me;
};

TEST_F(Screens, LeadFromTheTitleIntoALevelAndBackByBothWays) {
  me->toTitle();
  EXPECT_EQ(me->text("title1.txt"), "Vestry");
  EXPECT_NE(me->find("advert_banner"), nullptr);
  me->tap("Rate_mc");
  me->tap("play_btn");
  EXPECT_EQ(screen(), "levelpage");
  me->tap("more_btn");

  me->startLevel(1);
  openOptions();
  me->tap("optionsPanel.walk_mc");
  me->tap("optionsPanel.levelSelectBtn");
  EXPECT_EQ(screen(), "levelpage");
  EXPECT_FALSE(me->inLevel());

  me->startLevel(1);
  EXPECT_FALSE(me->canTap("optionsPanel.menuBtn"));
  openOptions();
  me->tap("optionsPanel.menuBtn");
  EXPECT_EQ(screen(), "playPage");
  EXPECT_TRUE(me->canTap("play_btn"));
  // Leaving the level must also end its timers and tweens, or the stage would not rest.
  EXPECT_TRUE(rests());
  EXPECT_THAT(me->opened(),
              ElementsAre("pages/store.html", "pages/developer.html", "videos/level1.webm"));
}

TEST_F(Screens, ThePagerTurnsOnePageAtATimeFromEndToEnd) {
  me->toTitle();
  me->tap("play_btn");
  EXPECT_EQ(me->find("nextlevel"), nullptr);
  for (int page = 1; page <= 7; ++page) {
    // Page n holds levels 2n - 1 and 2n, so page 3 has 5 and 6. Only levels that are built can be
    // tapped.
    for (const int level : {2 * page - 1, 2 * page}) {
      EXPECT_EQ(me->canTap("coml.comlevel.levl" + std::to_string(level)), levels::isBuilt(level));
    }
    // `prevlevel` moves on to the next page. Its place is noted once, so that the second tap lands
    // during the slide, where it must not turn another page.
    const Point arrow = centreOf("prevlevel");
    me->tap(arrow);
    me->wait(500ms);
    me->tap(arrow);
    me->wait(600ms);
    // The strip starts at 60 and then stands at whole thousands: after the first turn at -1000,
    // after the seventh at -7000, on the last page.
    EXPECT_EQ(me->find("coml.comlevel")->position().x, -1000 * page);
  }
  EXPECT_EQ(me->find("prevlevel"), nullptr);
  EXPECT_EQ(me->text("coml.comlevel.coming_soon.txt"), "coming soon");

  for (int page = 8; page > 1; --page) {
    me->tap("nextlevel");
    me->wait(1100ms);
  }
  EXPECT_EQ(me->find("coml.comlevel")->position().x, 60);
  EXPECT_EQ(me->find("nextlevel"), nullptr);
}

TEST_F(Screens, TheLevelSelectOpensOnThePageOfTheLevelLastPlayed) {
  // Level 6 is on the third page, two turns from the start, hence -2000; level 14 is on the
  // seventh, hence -6000. Level 1 needs no turn and leaves the strip at 60, with no way back.
  for (const auto& [level, stripX] : {std::pair{6, -2000}, {14, -6000}, {1, 60}}) {
    me->startLevel(level);
    openOptions();
    me->tap("optionsPanel.levelSelectBtn");
    EXPECT_EQ(me->find("coml.comlevel")->position().x, stripX) << level;
    EXPECT_EQ(me->canTap("nextlevel"), level > 2) << level;
    EXPECT_TRUE(me->canTap("prevlevel")) << level;
  }
}

TEST_F(Screens, EveryLanguageCanBeChosenByFinger) {
  me->toTitle();
  for (int number = 1; number <= shell::languageCount; ++number) {
    const std::string entry = "langbox.lb" + std::to_string(number);
    me->tap("combobox");
    EXPECT_GE(me->find(entry)->bounds().height, 48);
    // Presses the flag inside the entry, to show that the entry takes presses on its children too.
    me->tap(me->find(entry + ".flag")->bounds().centre());
    EXPECT_EQ(me->find("langbox"), nullptr);
    EXPECT_EQ(me->text("combobox.txt"), shell::languageNumbered(number).name);
    EXPECT_EQ(me->find("combobox.flag")->label(), shell::languageNumbered(number).flag);
    EXPECT_EQ(me->frame("Rate_mc.Rate"), number);
  }
  EXPECT_EQ(screen(), "playPage");
  // No tap on the open list may fall through to a link below it.
  EXPECT_TRUE(me->opened().empty());
}

TEST_F(Screens, AChosenLanguageShowsAtOnceAndAfterARestart) {
  me->toTitle();
  me->tap("combobox");
  // A tap outside the list closes it and leaves the language as it was.
  me->tap(Point{2, 2});
  EXPECT_EQ(me->find("langbox"), nullptr);
  EXPECT_EQ(me->text("combobox.txt"), "english");

  me->tap("combobox");
  me->tap("langbox.lb5");
  EXPECT_EQ(me->text("play_btn.txt"), "Spielen");

  restart();
  me->toTitle();
  EXPECT_EQ(me->text("combobox.txt"), "Deutsche");
  me->back();
  EXPECT_EQ(me->text("gamesClose_mc.yes_btn.txt"), "Ja");
}

TEST_F(Screens, AProcessKilledInMidWriteLeavesTheOldStore) {
  me->toTitle();
  me->tap("combobox");
  me->tap("langbox.lb5");
  // The list is already open when the child process starts, so the lambda only has to tap an
  // entry.
  me->tap("combobox");

  // The system kills a process whose file outgrows this limit, a few bytes into the document.
  const auto chooseAndDie = [this] {
    const rlimit fewBytes{10, 10};
    const rlimit noCore{};
    setrlimit(RLIMIT_FSIZE, &fewBytes);
    setrlimit(RLIMIT_CORE, &noCore);
    // Restores the default action, which ends the process, in case the signal was ignored or
    // handled.
    std::signal(SIGXFSZ, SIG_DFL);
    me->tap("langbox.lb8");
  };
  // The statement runs in a child process, so the limits and the death do not touch this one. Both
  // share the store folder, which is why the file can be examined afterwards.
  EXPECT_EXIT(chooseAndDie(), testing::KilledBySignal(SIGXFSZ), "");

  restart();
  me->toTitle();
  EXPECT_EQ(me->text("combobox.txt"), "Deutsche");
}

TEST_F(Screens, TheExitDialogFadesOnNoComesBackOnTheKeyAndQuitsOnYes) {
  me->toTitle();
  me->back();
  me->tap("gamesClose_mc.no_btn");
  me->wait(750ms);
  EXPECT_EQ(me->find("gamesClose_mc"), nullptr);

  me->back();
  me->tap("gamesClose_mc.no_btn");
  me->wait(400ms);
  // The key comes in the middle of the fade, which takes less than 750 ms. The long wait then
  // shows that the end of that fade no longer hides the dialog.
  me->back();
  me->wait(2s);
  ASSERT_NE(me->find("gamesClose_mc"), nullptr);
  EXPECT_EQ(me->find("gamesClose_mc")->pose().alpha, 1);
  EXPECT_FALSE(me->exited());

  me->tap("gamesClose_mc.yes_btn");
  EXPECT_TRUE(me->exited());
  EXPECT_FALSE(me->musicPlaying());
}

TEST_F(Screens, EverySecondOpeningOfTheOptionsShowsAnAdvert) {
  me->startLevel(1);
  for (const bool shows : {false, true, false, true}) {
    me->tap("options");
    me->wait(1s);
    ASSERT_EQ(me->game().advertShowing(), shows);
    if (shows) me->tap("advert.advert_close");
    EXPECT_FALSE(me->game().advertShowing());
    me->tap("optionsPanel.closeOp");
    me->wait(1s);
  }
}

TEST_F(Screens, MusicFollowsTheAppUnlessMuted) {
  me->startLevel(1);
  me->deactivate();
  EXPECT_FALSE(me->musicPlaying());
  me->activate();
  EXPECT_TRUE(me->musicPlaying());

  openOptions();
  // The caption names what a tap will do, so it reads "sound off" while the music plays.
  EXPECT_EQ(me->text("optionsPanel.sound.txt"), "sound off");
  me->tap("optionsPanel.sound");
  me->tap("optionsPanel.menuBtn");
  // Coming back to the app must not start muted music.
  me->activate();
  EXPECT_FALSE(me->musicPlaying());

  me->startLevel(1);
  openOptions();
  EXPECT_EQ(me->text("optionsPanel.sound.txt"), "sound on");
  me->tap("optionsPanel.sound");
  EXPECT_TRUE(me->musicPlaying());
}

TEST_F(Screens, OnlyTheSecondsOfPlayAreScoredAndTheScoreOutlivesARestart) {
  me->startLevel(1);
  me->wait(30s);
  openOptions();
  me->wait(100s);
  const Point close = centreOf("optionsPanel.closeOp");
  me->tap(close);
  // The second tap hits the same point while the panel is closing and must not make the seconds
  // count twice.
  me->tap(close);
  me->wait(20s);
  openOptions();
  me->tap("optionsPanel.levelSelectBtn");
  me->wait(100s);

  me->startLevel(1);
  const Duration start = now();
  playToTheEnd(*me);
  // Counts the 30 and 20 seconds played before the level was left, plus this run, but neither
  // 100-second pause. The seconds of an unfinished attempt stay with the level.
  const double played = std::chrono::duration<double>(50s + now() - start).count();
  EXPECT_EQ(me->text("heading.txt"), "level 1 completed");
  const std::string score = me->text("levelscore_txt");
  // Turns the score back into seconds: 50,000 points would mean 100. The tolerance of 4 covers
  // whole-second counting and the moments spent opening panels and starting levels.
  EXPECT_NEAR(5'000'000 / std::stod(score), played, 4);
  EXPECT_TRUE(rests());
  me->tap("nextbtnn");
  EXPECT_EQ(screen(), "levelpage");

  restart();
  me->startLevel(1);
  playToTheEnd(*me);
  // This run takes a different time in all, yet the first score stays.
  EXPECT_EQ(me->text("levelscore_txt"), score);
}

}  // namespace
}  // namespace vestry::tests
