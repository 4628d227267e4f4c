#pragma once

#include <chrono>
#include <string>

namespace vestry::shell {

/// What a level escaped in a single second scores.
inline constexpr int bestScore = 5'000'000;

/// A level left before its clock's first tick scores nothing.
int scoreFor(std::chrono::seconds time);

/// "62:05": there are no hours, so the minutes may run to three digits and more.
std::string timeText(std::chrono::seconds time);

}  // namespace vestry::shell
