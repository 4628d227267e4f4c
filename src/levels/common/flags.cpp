/*
 * Keeps a register of pointers to flags and counters, each under a unique id, from which current
 * values are read on request. The values stay in their owners, which must outlive the register's
 * use.
 */
#include "levels/common/flags.hpp"

#include <algorithm>
#include <stdexcept>

namespace vestry::levels {

std::vector<FlagState> Flags::all() const {
  std::vector<FlagState> states;
  states.reserve(entries_.size());
  for (const Entry& entry : entries_) {
    std::visit([&](const auto* value) { states.push_back({entry.id, *value}); }, entry.value);
  }
  return states;
}

void Flags::include(const Flags& other) {
  for (const Entry& entry : other.entries_) add(entry);
}

void Flags::add(Entry entry) {
  const auto sameId = [&](const Entry& other) { return other.id == entry.id; };
  if (std::any_of(entries_.begin(), entries_.end(), sameId)) {
    throw std::logic_error("two flags are called '" + entry.id + "'");
  }
  entries_.push_back(std::move(entry));
}

// Builds in place, since each flag registers the address of its value; a deque does not move its
// elements as it grows at the end.
FlagRow::FlagRow(Flags* owner, std::string_view stem, int firstId, int lastId) {
  for (int id = firstId; id <= lastId; ++id) {
    flags_.emplace_back(owner, std::string(stem) + std::to_string(id));
  }
}

int FlagRow::count() const {
  return static_cast<int>(std::count(flags_.begin(), flags_.end(), true));
}

}  // namespace vestry::levels
