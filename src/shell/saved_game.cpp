/*
 * Holds the stored game as one JSON object: loaded by the constructor, checked key by key through
 * the expect calls, changed by set and written whole by flush. The destructor writes nothing, so a
 * set without a later flush is lost.
 */
#include "shell/saved_game.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace vestry::shell {
namespace {

using nlohmann::json;

/// Writing JSON recurses, so nesting that no store of ours has is cut off as it is read.
bool isShallow(int depth, json::parse_event_t /*event*/, json& /*value*/) {
  constexpr int deepest = 8;
  return depth <= deepest;
}

json load(device::Host& host) {
  const auto document = host.store().load();
  if (!document) return json::object();
  // With exceptions off, broken text yields a discarded value. That is no object, so it is set
  // aside just like a valid document that holds a list.
  json values = json::parse(*document, isShallow, /*allow_exceptions=*/false);
  if (values.is_object()) return values;

  host.store().setAside();
  host.log("store: cannot be read; it was set aside and the game starts afresh");
  return json::object();
}

bool isWholeWithin(const json& value, std::int64_t least, std::int64_t most) {
  if (!value.is_number()) return false;
  const auto number = value.get<double>();
  // 3.0 counts as whole, 3.5 does not. Comparing as doubles tests a huge number before anything
  // converts it to an integer.
  return number == std::floor(number) && number >= static_cast<double>(least) &&
         number <= static_cast<double>(most);
}

}  // namespace

SavedGame::SavedGame(device::Host& host)
    : host_(host), values_(std::make_unique<json>(load(host))) {}

// Defined here because the header only declares json, and unique_ptr needs the full type to delete
// it.
SavedGame::~SavedGame() = default;

void SavedGame::expectNumber(const std::string& key, std::int64_t least, std::int64_t most) {
  const auto value = values_->find(key);
  if (value != values_->end() && !isWholeWithin(*value, least, most)) drop(key);
}

void SavedGame::expectText(const std::string& key) {
  const auto value = values_->find(key);
  if (value != values_->end() && !value->is_string()) drop(key);
}

void SavedGame::drop(const std::string& key) {
  if (!values_->at(key).is_null()) host_.log("store: the value of " + key + " is not valid");
  values_->erase(key);
}

std::optional<std::int64_t> SavedGame::number(const std::string& key) const {
  const auto value = values_->find(key);
  if (value == values_->end() || !value->is_number()) return std::nullopt;
  return value->get<std::int64_t>();
}

void SavedGame::set(const std::string& key, std::int64_t number) { (*values_)[key] = number; }

void SavedGame::set(const std::string& key, std::string_view text) { (*values_)[key] = text; }

void SavedGame::flush() {
  const bool saved = host_.store().save(values_->dump(2) + '\n');
  // Only the first failure in a row is logged; a save that works arms the message again.
  if (!saved && !failing_) host_.log("store: cannot be written; the game goes on from memory");
  failing_ = !saved;
}

}  // namespace vestry::shell
