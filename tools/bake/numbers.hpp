#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vestry::bake {

std::string_view trimmed(std::string_view text);
/// The trimmed pieces between separators, without the empty ones.
std::vector<std::string_view> split(std::string_view text, char separator);

/// A list of numbers as SVG writes them, or nothing if there is anything else in `text`.
std::optional<std::vector<double>> parseNumbers(std::string_view text);
/// One number, which may end in "px" or, for hundredths, in "%".
std::optional<double> parseNumber(std::string_view text);

/// Without the noise of arithmetic, so that equal drawings are written equally.
double tidy(double number);
std::string writeNumbers(std::initializer_list<double> numbers);

}  // namespace vestry::bake
