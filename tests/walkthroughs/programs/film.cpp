// film LEVEL FILE [--pace MS]
//
// Records a level's walkthrough, from the room to the completion page, as a WebM video at a pace
// that a person can follow: each tap is marked, and the player lingers over each clue.
#include <iostream>

#include "hosts/headless/film.hpp"
#include "walkthroughs/programs/command_line.hpp"
#include "walkthroughs/walkthrough.hpp"

namespace vestry::tests {
namespace {

constexpr Duration humanPace = 700ms;
constexpr Duration lastLook = 3s;

void film(const CommandLine& line) {
  Player player{{.seed = 1}};
  player.pace = std::chrono::milliseconds{line.number("--pace").value_or(
      std::chrono::duration_cast<std::chrono::milliseconds>(humanPace).count())};
  player.startLevel(std::stoi(line.words().at(0)));

  hosts::headless::Film film(player, line.words().at(1));
  playToTheEnd(player);
  player.wait(lastLook);
  film.finish();
}

}  // namespace
}  // namespace vestry::tests

int main(int argc, char** argv) try {
  vestry::tests::film({argc, argv});
} catch (const std::exception& error) {
  std::cerr << "film: " << error.what() << '\n';
  return 1;
}
