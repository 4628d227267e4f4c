#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vestry::shell {

/// The `KEY=value` lines of one language. A key includes its "=", a value ends at a "|", spaces
/// count, and of two lines with one key the first holds.
class LanguageTable {
 public:
  explicit LanguageTable(std::string_view text);

  std::optional<std::string_view> find(std::string_view key) const;

 private:
  void addLine(std::string_view line);

  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace vestry::shell
