// record LEVEL [--language N] [--pace MS] [--shots DIR]
//
// Prints the input of a level's walkthrough, from start-up to the completion page, as a `playtest`
// script for seed 1. With --shots it also takes a picture of each place, panel and clue as it first
// comes into view: all that a new player has to go on.
#include <filesystem>
#include <iostream>
#include <set>

#include "walkthroughs/programs/command_line.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

void takeShots(Player& player, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  player.onSight = [&player, folder,
                    seen = std::set<std::string>{}](const std::string& what) mutable {
    // Numbered and not named, since a name would give the picture away.
    constexpr std::size_t twoDigits = 100;
    if (!seen.insert(what).second) return;
    player.shot(folder / (std::to_string(twoDigits + seen.size()).substr(1) + ".png"));
  };
}

void record(const CommandLine& line) {
  Player player{{.seed = 1}};
  if (const auto language = line.number("--language")) {
    player.toTitle();
    player.tap("combobox");
    player.tap("langbox.lb" + std::to_string(*language));
  }
  if (const auto pace = line.number("--pace")) player.pace = std::chrono::milliseconds{*pace};
  if (const auto folder = line.text("--shots")) takeShots(player, *folder);

  player.startLevel(std::stoi(line.words().at(0)));
  playToTheEnd(player);
  std::cout << player.script();
}

}  // namespace
}  // namespace vestry::tests

int main(int argc, char** argv) try {
  vestry::tests::record({argc, argv});
} catch (const std::exception& error) {
  std::cerr << "record: " << error.what() << '\n';
  return 1;
}
