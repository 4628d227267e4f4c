#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace vestry::stage {

class Clip;

/// Those who hear one stage-wide event: at most one listener a clip, in the order they came.
template <class... Args>
class Listeners {
 public:
  using Listener = std::function<void(Args...)>;

  /// An empty listener removes the owner's.
  void set(const Clip& owner, Listener listener) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.owner == &owner; });
    if (listener) entries_.push_back({&owner, std::move(listener)});
  }

  bool empty() const { return entries_.empty(); }

  /// A listener may add or remove any listener; one that was removed is not called any more.
  void notify(Args... args) const {
    for (const Entry& entry : std::vector<Entry>(entries_)) {
      const auto sameOwner = [&](const Entry& other) { return other.owner == entry.owner; };
      if (std::any_of(entries_.begin(), entries_.end(), sameOwner)) entry.listener(args...);
    }
  }

 private:
  struct Entry {
    const Clip* owner;
    Listener listener;
  };

  std::vector<Entry> entries_;
};

}  // namespace vestry::stage
