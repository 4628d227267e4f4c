/*
 * Keeps each level's score and seconds in memory and stores them with the language and the
 * unlocked count. The constructor drops stored values that are out of range before it reads any,
 * so the later casts to int fit. Seconds pile up while a level is played; complete() turns them
 * into a score and stores what has no stored value yet.
 */
#include "shell/progress.hpp"

#include <algorithm>
#include <limits>

#include "shell/languages.hpp"
#include "shell/score.hpp"

namespace vestry::shell {
namespace {

using levels::levelCount;

constexpr const char* languageKey = "strloc";
constexpr const char* languageNameKey = "loc1";
constexpr const char* flagFrameKey = "loc2";
constexpr const char* unlockedKey = "selectCnt";

std::string scoreKey(int level) { return "gameScore" + std::to_string(level); }
std::string timeKey(int level) { return "timeCount" + std::to_string(level); }

}  // namespace

Progress::Progress(device::Host& host) : saved_(host) {
  saved_.expectNumber(languageKey, 1, languageCount);
  saved_.expectText(languageNameKey);
  saved_.expectNumber(flagFrameKey, 1, languageCount);
  saved_.expectNumber(unlockedKey, 1, levelCount + 1);
  for (int level = 1; level <= levelCount; ++level) {
    // Both ranges start at 1, as storeIfFirst never writes a zero.
    saved_.expectNumber(scoreKey(level), 1, bestScore);
    saved_.expectNumber(timeKey(level), 1, std::numeric_limits<std::int32_t>::max());
  }
  restoreResults();
}

int Progress::language() const {
  return static_cast<int>(saved_.number(languageKey).value_or(english));
}

void Progress::storeLanguage(int language, int flagFrame) {
  saved_.set(languageKey, language);
  saved_.set(languageNameKey, languageNumbered(language).name);
  saved_.set(flagFrameKey, flagFrame);
  saved_.flush();
}

/// On a fresh install every level is open.
int Progress::unlockedCount() const {
  return static_cast<int>(saved_.number(unlockedKey).value_or(levelCount));
}

int Progress::overallScore() const {
  int sum = 0;
  for (const Result& result : results_) sum += result.score;
  return sum;
}

std::chrono::seconds Progress::overallTime() const {
  std::chrono::seconds sum{};
  for (const Result& result : results_) sum += result.time;
  return sum;
}

void Progress::complete(int level) {
  resultOf(level).score = scoreFor(time(level));
  if (level == levelCount) {
    // The game-complete page sums up this run's results, so those in memory stay as they are.
    storeIfFirst(level);
  } else {
    // A replay must not lock levels again: with 7 open, completing level 2 leaves 7.
    saved_.set(unlockedKey, std::max(unlockedCount(), level + 1));
    for (int each = 1; each <= levelCount; ++each) storeIfFirst(each);
    // Say level 2 is stored with 40 seconds and 125,000 points, and a replay brings its time to
    // 100. Its score in memory becomes 50,000, the store keeps its pair, and this call puts 40 and
    // 125,000 back.
    restoreResults();
  }
  saved_.flush();
}

void Progress::storeIfFirst(int level) {
  const auto store = [this](const std::string& key, std::int64_t value) {
    // A zero is skipped, or it would take the place of the first real result for good.
    if (value > 0 && !saved_.number(key)) saved_.set(key, value);
  };
  store(scoreKey(level), score(level));
  store(timeKey(level), time(level).count());
}

void Progress::restoreResults() {
  for (int level = 1; level <= levelCount; ++level) {
    Result& result = resultOf(level);
    if (const auto stored = saved_.number(scoreKey(level)))
      result.score = static_cast<int>(*stored);
    if (const auto stored = saved_.number(timeKey(level)))
      result.time = std::chrono::seconds{*stored};
  }
}

}  // namespace vestry::shell
