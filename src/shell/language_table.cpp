/*
 * Splits the text into lines and keeps the captions in a map.
 */
#include "shell/language_table.hpp"

#include <algorithm>

namespace vestry::shell {

LanguageTable::LanguageTable(std::string_view text) {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());

  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // Cut at the bar first, so an `=` behind it makes no key.
    addLine(line.substr(0, line.find('|')));
    // The last line may lack its newline: for `A=1` this removes min(4, 3) = 3 characters, where 4
    // would run past the end.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
  }
}

void LanguageTable::addLine(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return;
  const std::string_view key = line.substr(0, equals + 1);
  // A line that repeats its own key is a slip of the translator's, not a caption.
  if (line.rfind(key) == 0) values_.emplace(key, line.substr(key.size()));
}

std::optional<std::string_view> LanguageTable::find(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  // The view points into `values_` and holds only while the table lives.
  return found->second;
}

}  // namespace vestry::shell
