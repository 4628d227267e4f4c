/*
 * Reads and writes numbers as SVG has them, and cuts up the text around them.
 */
#include "bake/numbers.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vestry::bake {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  // If nothing but blanks was there, `npos` + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const auto end = std::min(text.find(separator), text.size());
    if (const auto piece = trimmed(text.substr(0, end)); !piece.empty()) pieces.push_back(piece);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

std::optional<std::vector<double>> parseNumbers(std::string_view text) {
  std::vector<double> numbers;
  while (true) {
    // The plus sign is skipped with the separators because `from_chars` does not accept one.
    // Numbers may also touch: "1-2" gives 1 and -2. A text without any gives an empty list, not a
    // failure.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n,+"), text.size()));
    if (text.empty()) return numbers;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || !std::isfinite(number)) return std::nullopt;
    numbers.push_back(number);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  }
}

std::optional<double> parseNumber(std::string_view text) {
  constexpr double percent = 0.01;
  // Settled before the suffix is cut off. "50%" gives 0.5, "12px" gives 12, and "5 6" gives
  // nothing.
  const double unit = text.ends_with('%') ? percent : 1;
  for (const std::string_view suffix : {"%", "px"}) {
    if (text.ends_with(suffix)) text.remove_suffix(suffix.size());
  }
  const auto numbers = parseNumbers(text);
  if (!numbers || numbers->size() != 1) return std::nullopt;
  return numbers->front() * unit;
}

// Rounds to six decimals, so 0.1 + 0.2 is written as 0.3.
double tidy(double number) {
  constexpr double steps = 1e6;
  return std::round(number * steps) / steps + 0.0;  // The sum turns -0 into 0.
}

std::string writeNumbers(std::initializer_list<double> numbers) {
  constexpr std::size_t longestNumber = 32;
  std::string text;
  for (const double number : numbers) {
    std::array<char, longestNumber> digits{};
    if (!text.empty()) text += ' ';
    // Without a format, `to_chars` writes the shortest digits that read back as the same number,
    // which fit the buffer for any double.
    text.append(digits.begin(), std::to_chars(digits.begin(), digits.end(), tidy(number)).ptr);
  }
  return text;
}

}  // namespace vestry::bake
