/*
 * Keeps timers in a map sorted by due time and then by id, so that the next one is at its front.
 * The caller runs the actions that `advanceTowards` returns.
 */
#include "stage/clock.hpp"

namespace vestry::stage {

TimerId Clock::start(const Clip& owner, Duration delay, std::optional<Duration> period,
                     Action action) {
  // Counts from 1, which leaves 0 to the default id that names no timer.
  const TimerId id{++started_};
  timers_.emplace(std::pair{now_ + delay, id}, Timer{&owner, period, std::move(action)});
  return id;
}

void Clock::cancel(TimerId id) {
  std::erase_if(timers_, [id](const auto& entry) { return entry.first.second == id; });
}

void Clock::cancelAll(const Clip& owner) {
  std::erase_if(timers_, [&owner](const auto& entry) { return entry.second.owner == &owner; });
}

std::optional<Duration> Clock::nextDue() const {
  if (timers_.empty()) return std::nullopt;
  return timers_.begin()->first.first;
}

Action Clock::advanceTowards(Duration limit) {
  if (timers_.empty() || timers_.begin()->first.first > limit) {
    now_ = limit;
    return {};
  }
  auto due = timers_.extract(timers_.begin());
  now_ = due.key().first;
  Timer& timer = due.mapped();
  if (!timer.period) return std::move(timer.action);

  // A repeating timer is back in line before it runs, so that it can cancel itself.
  Action action = timer.action;
  // Counts from the due time, not from `limit`: a period of 40 gives 40, 80 and 120, even if the
  // limit was 100.
  due.key().first += *timer.period;
  timers_.insert(std::move(due));
  return action;
}

}  // namespace vestry::stage
