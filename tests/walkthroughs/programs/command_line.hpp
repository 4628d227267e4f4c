/*
 * Keeps a program's arguments in order, so that they can be read by position or looked up as the
 * word after a name.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace vestry::tests {

/// A command line of `--name value` pairs.
class CommandLine {
 public:
  CommandLine(int count, char** words) : words_(words + 1, words + count) {}

  const std::vector<std::string>& words() const { return words_; }

  std::optional<std::string> text(const std::string& name) const {
    const auto found = std::find(words_.begin(), words_.end(), name);
    if (found == words_.end() || found + 1 == words_.end()) return std::nullopt;
    return *(found + 1);
  }

  std::optional<int> number(const std::string& name) const {
    // A missing name or value gives nothing, but a value that does not start with a number makes
    // `stoi` throw.
    const auto value = text(name);
    return value ? std::optional{std::stoi(*value)} : std::nullopt;
  }

 private:
  std::vector<std::string> words_;
};

}  // namespace vestry::tests
