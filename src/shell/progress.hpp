#pragma once

#include <array>
#include <chrono>

#include "device/host.hpp"
#include "levels/catalogue.hpp"
#include "shell/saved_game.hpp"

namespace vestry::shell {

/// What the player has achieved and chosen, in memory and in the store.
///
/// A level's seconds add up over all attempts. The first score and time that reach the store stay
/// there for good, and come back over those in memory whenever a level is completed.
class Progress {
 public:
  explicit Progress(device::Host& host);

  int language() const;
  void storeLanguage(int language, int flagFrame);

  bool isUnlocked(int level) const { return level <= unlockedCount(); }
  int score(int level) const { return resultOf(level).score; }
  std::chrono::seconds time(int level) const { return resultOf(level).time; }
  int overallScore() const;
  std::chrono::seconds overallTime() const;

  void countSecond(int level) { ++resultOf(level).time; }
  /// Scores the level, unlocks the next one and stores.
  void complete(int level);
  /// Puts the stored scores and times in place of those in memory, where there are any.
  void restoreResults();

 private:
  struct Result {
    int score = 0;
    std::chrono::seconds time{};
  };

  int unlockedCount() const;
  void storeIfFirst(int level);
  Result& resultOf(int level) { return results_.at(static_cast<std::size_t>(level - 1)); }
  const Result& resultOf(int level) const {
    return results_.at(static_cast<std::size_t>(level - 1));
  }

  SavedGame saved_;
  std::array<Result, levels::levelCount> results_{};
};

}  // namespace vestry::shell
