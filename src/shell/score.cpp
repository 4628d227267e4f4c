/*
 * Turns a level's seconds into points and into text for display.
 */
#include "shell/score.hpp"

namespace vestry::shell {
namespace {

std::string twoDigits(long long number) {
  const std::string digits = std::to_string(number);
  return digits.size() < 2 ? '0' + digits : digits;
}

}  // namespace

int scoreFor(std::chrono::seconds time) {
  // Integer division drops the fraction: 7 seconds give 714,285.
  return time.count() > 0 ? static_cast<int>(bestScore / time.count()) : 0;
}

std::string timeText(std::chrono::seconds time) {
  // 3725 seconds are 62 whole minutes with 5 seconds left over.
  const auto minutes = std::chrono::floor<std::chrono::minutes>(time);
  return twoDigits(minutes.count()) + ':' + twoDigits((time - minutes).count());
}

}  // namespace vestry::shell
