#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "device/host.hpp"

namespace vestry::shell {

/// The store's keys and values, kept as one JSON object. Trouble with the store goes to the log
/// and never to the player: the game carries on with what is in memory.
class SavedGame {
 public:
  explicit SavedGame(device::Host& host);
  ~SavedGame();

  /// These two drop a value that is of another type or out of range, so that it counts as absent.
  void expectNumber(const std::string& key, std::int64_t least, std::int64_t most);
  void expectText(const std::string& key);

  std::optional<std::int64_t> number(const std::string& key) const;
  void set(const std::string& key, std::int64_t number);
  void set(const std::string& key, std::string_view text);
  void flush();

 private:
  void drop(const std::string& key);

  device::Host& host_;
  std::unique_ptr<nlohmann::json> values_;
  bool failing_ = false;
};

}  // namespace vestry::shell
