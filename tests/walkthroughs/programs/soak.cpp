// soak [--level N] [--first SEED] [--seeds COUNT] [--seconds S]
//
// Runs the random player on every level, or on one, until the seeds or the seconds are used up.
#include <chrono>
#include <iostream>
#include <limits>
#include <vector>

#include "levels/catalogue.hpp"
#include "walkthroughs/programs/command_line.hpp"
#include "walkthroughs/random_play.hpp"

namespace vestry::tests {
namespace {

bool soak(const CommandLine& line) {
  std::vector<RandomPlay> plays;
  for (int level = 1; level <= levels::levelCount; ++level) {
    if (levels::isBuilt(level) && line.number("--level").value_or(level) == level) {
      plays.emplace_back(level);
    }
  }

  constexpr int usualSeeds = 1000;
  const auto seconds = line.number("--seconds");
  const int seeds =
      line.number("--seeds").value_or(seconds ? std::numeric_limits<int>::max() : usualSeeds);
  const auto first = static_cast<std::uint64_t>(line.number("--first").value_or(1));
  const auto start = std::chrono::steady_clock::now();
  const auto timeIsUp = [&] {
    return seconds && std::chrono::steady_clock::now() - start >= std::chrono::seconds{*seconds};
  };

  int played = 0;
  for (; played < seeds && !timeIsUp(); ++played) {
    for (const RandomPlay& play : plays) {
      if (const auto trouble = play.trouble(first + static_cast<std::uint64_t>(played))) {
        std::cout << *trouble;
        return false;
      }
    }
  }
  std::cout << played << " seeds on each of " << plays.size() << " levels: no dead end\n";
  return true;
}

}  // namespace
}  // namespace vestry::tests

int main(int argc, char** argv) try {
  return vestry::tests::soak({argc, argv}) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "soak: " << error.what() << '\n';
  return 1;
}
