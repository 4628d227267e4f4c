#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "stage/basics.hpp"

namespace vestry::stage {

class Clip;

/// Names a timer. The default value names none, and cancelling it does nothing.
enum class TimerId : std::uint64_t {};

/// Game time and the timers that wait on it. A timer runs at exactly the time it was due, however
/// coarsely the host moves the clock, so a game plays the same at any frame rate.
class Clock {
 public:
  Duration now() const { return now_; }
  /// Timers due at the same time run in the order in which they were started.
  TimerId start(const Clip& owner, Duration delay, std::optional<Duration> period, Action action);
  void cancel(TimerId id);
  void cancelAll(const Clip& owner);
  std::optional<Duration> nextDue() const;
  /// Moves on to the next timer and returns its action or, with none due by then, to `limit`.
  Action advanceTowards(Duration limit);

 private:
  struct Timer {
    const Clip* owner;
    std::optional<Duration> period;
    Action action;
  };

  Duration now_{};
  std::uint64_t started_ = 0;
  std::map<std::pair<Duration, TimerId>, Timer> timers_;
};

}  // namespace vestry::stage
