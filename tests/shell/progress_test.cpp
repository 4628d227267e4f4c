/*
 * Checks how seconds become scores, and how progress is read from, kept beside and written to the
 * host's store. The tests count seconds one by one, complete a level and compare the stored JSON
 * with what memory reports. A second Progress on the same host stands for a restart. Completing a
 * level is what triggers a write in most of these tests, so results are compared after it.
 */
#include "shell/progress.hpp"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "shell/fake_host.hpp"
#include "shell/score.hpp"

namespace vestry::shell {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::SizeIs;

void spend(Progress& progress, int level, int seconds) {
  for (int i = 0; i < seconds; ++i) progress.countSecond(level);
}

struct ProgressTest : testing::Test {
  json stored() const { return json::parse(host.stored.value()); }
  tests::FakeHost host;
};

TEST(Score, FallsWithTheSecondsSpent) {
  EXPECT_EQ(scoreFor(0s), 0);
  EXPECT_EQ(scoreFor(1s), 5'000'000);
  // The score is 5,000,000 divided by the seconds, rounded down: 150 give 33,333. Zero seconds
  // give 0 instead of a division by zero.
  EXPECT_EQ(scoreFor(150s), 33'333);
  EXPECT_EQ(scoreFor(5'000'001s), 0);
}

TEST(Score, TimeTextHasNoHours) {
  EXPECT_EQ(timeText(0s), "00:00");
  EXPECT_EQ(timeText(61s), "01:01");
  EXPECT_EQ(timeText(3599s), "59:59");
  EXPECT_EQ(timeText(100min), "100:00");
}

TEST_F(ProgressTest, TheFirstResultsStayAlsoThoseOfALevelOnlyStarted) {
  Progress progress(host);
  spend(progress, 5, 40);
  spend(progress, 3, 200);
  progress.complete(3);
  // The 40 seconds of level 5 are written along with level 3, though level 5 was not completed and
  // has no score. A new store starts with `selectCnt` at 14.
  const json first{
      {"selectCnt", 14}, {"gameScore3", 25000}, {"timeCount3", 200}, {"timeCount5", 40}};
  EXPECT_EQ(stored(), first);

  // Another 100 seconds on a completed level change neither its time nor its 25,000 points, in
  // memory or in the store.
  spend(progress, 3, 100);
  progress.complete(3);
  EXPECT_EQ(stored(), first);
  EXPECT_EQ(progress.score(3), 25000);
  EXPECT_EQ(progress.time(3), 200s);

  const Progress restarted(host);
  EXPECT_EQ(restarted.overallScore(), 25000);
  EXPECT_EQ(restarted.overallTime(), 240s);
}

TEST_F(ProgressTest, CompletingALevelUnlocksTheNextAndNeverLocksOne) {
  host.stored = R"({"selectCnt": 3.0})";
  Progress progress(host);
  progress.complete(1);
  // Completing level 1 would only unlock level 2, so the count stays at 3. No second was spent, so
  // no score or time appears.
  EXPECT_EQ(stored(), (json{{"selectCnt", 3}}));
  progress.complete(5);
  EXPECT_TRUE(progress.isUnlocked(6));
  EXPECT_FALSE(progress.isUnlocked(7));
}

TEST_F(ProgressTest, TheLastLevelStoresItsOwnTwoKeysAndChangesNothingInMemory) {
  Progress progress(host);
  spend(progress, 2, 10);
  spend(progress, 14, 100);
  progress.complete(14);
  // Neither the 10 seconds of level 2 nor `selectCnt` is written when the last level is completed.
  const json first{{"gameScore14", 50000}, {"timeCount14", 100}};
  EXPECT_EQ(stored(), first);

  spend(progress, 14, 100);
  progress.complete(14);
  EXPECT_EQ(stored(), first);
  // Here memory and store part ways: 200 seconds in all give 25,000 points in memory, while the
  // store keeps the first 50,000.
  EXPECT_EQ(progress.score(14), 25000);
  EXPECT_EQ(progress.time(14), 200s);
}

TEST_F(ProgressTest, AStoreThatCannotBeReadIsSetAside) {
  // In turn: an empty document, one cut off in the middle, one that is no object, and one with a
  // byte that is not valid UTF-8.
  for (const char* document : {"", R"({"strloc": 5, "ga)", "[1]", "{\"loc1\": \"\xFF\"}"}) {
    tests::FakeHost device;
    device.stored = document;
    Progress progress(device);
    EXPECT_EQ(progress.language(), 1);
    progress.complete(1);
    // The unreadable text must still be there after new progress has been written.
    EXPECT_EQ(device.keptAside, document);
    EXPECT_THAT(device.logged, SizeIs(1));
  }
}

TEST_F(ProgressTest, ABadValueCountsAsAbsentAndSparesTheRest) {
  // These are out of range, of the wrong type or not whole. A score of 5,000,001 is one more than
  // the best possible, which takes one second.
  for (const char* bad : {R"("strloc": 34)", R"("strloc": "5")", R"("strloc": 2.5)", R"("loc1": 7)",
                          R"("loc2": 0)", R"("selectCnt": -1)", R"("gameScore1": 5000001)",
                          R"("timeCount1": 1e99)", R"("timeCount1": [3])"}) {
    SCOPED_TRACE(bad);
    tests::FakeHost device;
    device.stored = R"({"gameScore2": 70, "gameScore3": null, )" + std::string(bad) + "}";
    const Progress progress(device);
    EXPECT_EQ(progress.language(), 1);
    EXPECT_TRUE(progress.isUnlocked(14));
    EXPECT_EQ(progress.overallScore(), 70);
    EXPECT_EQ(progress.overallTime(), 0s);
    // The null score of level 3 adds no second line to the log.
    EXPECT_THAT(device.logged, SizeIs(1));
  }
}

TEST_F(ProgressTest, EndlessNestingDoesNotOverflowTheStack) {
  // A reader that calls itself for each bracket would need 200,000 levels of stack here.
  host.stored = R"({"x": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  Progress(host).complete(1);
  EXPECT_EQ(stored()["selectCnt"], 14);
}

TEST_F(ProgressTest, GoesOnFromMemoryWhileNothingCanBeWritten) {
  host.writable = false;
  Progress progress(host);
  spend(progress, 1, 100);
  progress.complete(1);
  progress.complete(2);
  EXPECT_EQ(progress.score(1), 50000);
  // Two writes have failed by now, but only one line is logged.
  EXPECT_THAT(host.logged, SizeIs(1));

  host.writable = true;
  // The next write that succeeds carries everything held in memory, so the earlier score is not
  // lost.
  progress.storeLanguage(5, 5);
  EXPECT_EQ(stored()["gameScore1"], 50000);
  EXPECT_EQ(stored()["loc1"], "Deutsche");
}

}  // namespace
}  // namespace vestry::shell
