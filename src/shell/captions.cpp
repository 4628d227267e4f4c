/*
 * Loads a table for every entry of `languages` up front, so that a change of language is only a
 * change of number, which the next lookup follows.
 */
#include "shell/captions.hpp"

#include "shell/languages.hpp"

namespace vestry::shell {

Captions::Captions(device::Files& files, int language) : language_(language) {
  for (const Language& each : languages) {
    const std::string name = "languages/Mainclass_" + std::string(each.table) + ".txt";
    // A file that gives no text still adds an empty table, which keeps language n at index n - 1.
    tables_.emplace_back(files.read(name).value_or(""));
  }
}

std::string Captions::text(std::string_view key) const {
  for (const int language : {language_, english}) {
    if (const auto value = tables_.at(static_cast<std::size_t>(language - 1)).find(key)) {
      return std::string(*value);
    }
  }
  return std::string(key);
}

void Captions::fill(stage::Clip& caption, std::string_view key) const {
  caption["txt"].setText(text(key));
}

std::string numberedKey(std::string_view stem, int number) {
  return std::string(stem) + std::to_string(number) + '=';
}

}  // namespace vestry::shell
