#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vestry::levels {

class Flag;
class Counter;

struct FlagState {
  std::string id;
  std::variant<bool, int> value;
};

/// A level's progress: all that outlives a view. Each level derives its own, with a `Flag` or
/// `Counter` member for each fact.
class Flags {
 public:
  Flags() = default;
  Flags(const Flags&) = delete;
  Flags& operator=(const Flags&) = delete;

  std::vector<FlagState> all() const;
  /// Lists the members of `other` here as well.
  void include(const Flags& other);

 private:
  friend class Flag;
  friend class Counter;

  struct Entry {
    std::string id;
    std::variant<const bool*, const int*> value;
  };

  void add(Entry entry);

  std::vector<Entry> entries_;
};

class Flag {
 public:
  Flag(Flags* owner, std::string id) { owner->add({std::move(id), &value_}); }
  Flag(const Flag&) = delete;
  Flag& operator=(const Flag&) = delete;

  operator bool() const { return value_; }
  void set(bool value = true) { value_ = value; }
  void clear() { value_ = false; }

 private:
  bool value_ = false;
};

class Counter {
 public:
  Counter(Flags* owner, std::string id) { owner->add({std::move(id), &value_}); }
  Counter(const Counter&) = delete;
  Counter& operator=(const Counter&) = delete;

  int value() const { return value_; }
  void set(int value) { value_ = value; }
  void add(int amount) { value_ += amount; }

 private:
  int value_ = 0;
};

/// Flags with consecutive ids. `FlagRow screwOut{this, "use", 2, 5}` is "use2" to "use5", and
/// `screwOut[1]` is the first of them.
class FlagRow {
 public:
  FlagRow(Flags* owner, std::string_view stem, int firstId, int lastId);

  Flag& operator[](int place) { return flags_.at(static_cast<std::size_t>(place - 1)); }
  const Flag& operator[](int place) const { return flags_.at(static_cast<std::size_t>(place - 1)); }
  int size() const { return static_cast<int>(flags_.size()); }
  /// How many are set.
  int count() const;

 private:
  std::deque<Flag> flags_;
};

}  // namespace vestry::levels
