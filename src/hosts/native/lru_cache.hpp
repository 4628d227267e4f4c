#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace vestry::hosts::native {

/// Keeps the most recently used values within a budget. A value tells its size by `bytes()`.
template <class Key, class Value>
class LruCache {
 public:
  explicit LruCache(std::size_t budget) : budget_(budget) {}

  /// The value for `key`, from `make` unless it was kept. It stays until the next call, even if it
  /// is larger than the whole budget.
  template <class Make>
  const Value& get(const Key& key, Make&& make) {
    if (const auto found = index_.find(key); found != index_.end()) {
      recent_.splice(recent_.begin(), recent_, found->second);
    } else {
      recent_.emplace_front(key, std::forward<Make>(make)());
      index_.emplace(key, recent_.begin());
      bytes_ += recent_.front().second.bytes();
    }
    while (bytes_ > budget_ && recent_.size() > 1) dropOldest();
    return recent_.front().second;
  }

  bool contains(const Key& key) const { return index_.contains(key); }

  void clear() {
    while (!recent_.empty()) dropOldest();
  }

  std::size_t bytes() const { return bytes_; }

 private:
  using Entries = std::list<std::pair<Key, Value>>;

  void dropOldest() {
    bytes_ -= recent_.back().second.bytes();
    index_.erase(recent_.back().first);
    recent_.pop_back();
  }

  std::size_t budget_;
  std::size_t bytes_ = 0;
  Entries recent_;
  std::map<Key, typename Entries::iterator> index_;
};

}  // namespace vestry::hosts::native
