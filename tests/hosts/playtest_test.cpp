/*
 * Drives the game through lines of text and checks the JSON answers, the recorded script and the
 * reported state. Lines go through answer, which acts on the run and gives `{}`, an object with
 * `error`, or the state. What was carried out is kept in the run's script, so a fresh Driver fed
 * with that script must reach the same state and picture.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "hosts/native/read_file.hpp"
#include "playtest/commands.hpp"
#include "playtest/state.hpp"
#include "support/driver.hpp"
#include "support/scratch_folder.hpp"

namespace vestry::playtest {
namespace {

using namespace std::chrono_literals;
using hosts::headless::Run;
using tests::Driver;

// An answer that is not valid JSON throws here, so each call also checks the form of the answer.
Json ask(Run& run, std::string_view line) { return Json::parse(answer(run, line)); }

// Gives a JSON null for a path that is not listed. That differs from a listed clip whose "point"
// is null, which is shown but has nowhere to press.
Json clipIn(const Json& state, std::string_view path) {
  for (const Json& clip : state["clips"]) {
    if (clip["path"] == path) return clip;
  }
  return nullptr;
}

TEST(Playtest, RefusesABadLineAndDoesNothing) {
  Driver run;
  // Some of these fail late: nan and inf can pass as numbers, 1e300 fits a double but no sensible
  // wait, and /dev/full opens but refuses the data.
  for (const char* line : {"",
                           "jump",
                           "\xFF\"",
                           "tap",
                           "tap 1",
                           "tap 1 2 3",
                           "tap 1 two",
                           "down 1x 2",
                           "move nan 0",
                           "up 0 inf",
                           "tap 1e999 0",
                           "wait",
                           "wait -1",
                           "wait 1e300",
                           "tilt 0 0",
                           "back now",
                           "state 1",
                           "shot",
                           "shot /dev/null/screen.png",
                           "shot /dev/full"}) {
    EXPECT_TRUE(ask(run, line)["error"].is_string()) << line;
  }
  // A refused line must leave no trace, or a replay of the script would stop at it.
  EXPECT_EQ(run.script(), "");
  EXPECT_EQ(answer(run, "  tap 0.5\t-3 \r"), "{}");
  EXPECT_EQ(run.script(), "tap 0.5 -3\n");
}

TEST(Playtest, AnExceptionFromTheGameIsAnError) {
  Driver run;
  stage::Clip& root = run.game().stage().root();
  // The timer fires once, in the first wait; the second wait shows that the run still works after
  // the exception.
  root.after(1ms, [&root] { root["missing"].hide(); });
  EXPECT_THAT(ask(run, "wait 5")["error"].get<std::string>(), testing::HasSubstr("missing"));
  EXPECT_EQ(answer(run, "wait 5"), "{}");
}

TEST(Playtest, TheStateTellsWhatIsShownAndWhereToPress) {
  Driver run;
  run.toTitle();
  Json state = ask(run, "state");
  EXPECT_EQ(state["screen"], "playPage");
  EXPECT_EQ(state["level"], nullptr);
  EXPECT_EQ(state["music"], true);
  EXPECT_EQ(clipIn(state, "title1.txt")["text"], "Vestry");
  EXPECT_EQ(clipIn(state, "title1.txt")["point"], nullptr);
  EXPECT_EQ(clipIn(state, "langbox.lb1"), nullptr);

  const Json point = clipIn(state, "play_btn")["point"];
  ask(run, "tap " + point[0].dump() + " " + point[1].dump());
  EXPECT_EQ(ask(run, "state")["screen"], "levelpage");

  run.startLevel(1);
  state = ask(run, "state");
  EXPECT_EQ(state["level"], 1);
  EXPECT_EQ(state["flags"]["h1"], false);
  EXPECT_EQ(state["flags"]["gcout"], 0);
  EXPECT_EQ(state["held"], Json::array());
  EXPECT_EQ(state["selected"], nullptr);
}

TEST(Playtest, AScriptReplaysToTheSameStateAndPicture) {
  Driver first;
  first.toTitle();
  first.tap("play_btn");
  first.tap("prevlevel");
  // A third has no exact decimal form, so the script must write enough digits to read back the
  // same double.
  first.move({1.0 / 3, 700.1});
  first.tilt({0.1, -1, 0});
  first.wait(333'333us);  // In the middle of the slide.

  Driver second;
  std::istringstream lines(first.script());
  for (std::string line; std::getline(lines, line);) ASSERT_EQ(answer(second, line), "{}");
  EXPECT_EQ(second.game().stage().now(), first.game().stage().now());
  EXPECT_EQ(stateOf(second), stateOf(first));

  const tests::ScratchFolder folder;
  first.shot(folder.path() / "first.png");
  // The name holds a space, so the command must take the rest of the line as the path.
  EXPECT_EQ(answer(second, "shot " + (folder.path() / "the second.png").string()), "{}");
  // Compared inside EXPECT_TRUE so that a failure does not print the bytes of both pictures.
  EXPECT_TRUE(hosts::native::readFile<std::string>(folder.path() / "first.png").value() ==
              hosts::native::readFile<std::string>(folder.path() / "the second.png"));
}

TEST(Run, SkippingIdleTimeLeavesTheFramesWhereTheyWere) {
  Driver run;
  run.toTitle();
  run.wait(1min);
  stage::Stage& stage = run.game().stage();
  const stage::Duration start = stage.now();
  std::vector<stage::Duration> frames;
  stage.root().after(10s + 20ms, [&] {
    stage.root().onEveryFrame([&] { frames.push_back(stage.now() - start - 10s); });
  });
  run.wait(10s + 70ms);
  // Frames stay on the grid of sixtieths counted from the start, rounded up to a microsecond: the
  // first after 20 ms is 2/60 s, or 33,334. The last, at 70 ms, is the end of the wait and not on
  // the grid.
  EXPECT_THAT(frames, testing::ElementsAre(33'334us, 50'000us, 66'667us, 70'000us));
}

}  // namespace
}  // namespace vestry::playtest
