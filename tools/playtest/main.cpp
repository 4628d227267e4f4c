// Plays the game without a screen: a command a line on standard input, a line of JSON for each.

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "playtest/commands.hpp"

namespace {

using vestry::hosts::headless::Run;

constexpr const char* usage = "usage: playtest [--seed N] [--store DIR]";

std::uint64_t seedFrom(std::string_view word) {
  std::uint64_t seed = 0;
  const auto [stop, error] = std::from_chars(word.begin(), word.end(), seed);
  // Refuses an empty word, a sign, trailing characters and a value beyond 64 bits.
  if (error != std::errc{} || stop != word.end()) throw std::invalid_argument(usage);
  return seed;
}

Run::Options optionsFrom(const std::vector<std::string_view>& arguments) {
  // Options come in pairs of name and value, so an even count guarantees that `at + 1` exists in
  // the loop below.
  if (arguments.size() % 2 != 0) throw std::invalid_argument(usage);
  Run::Options options;
  for (std::size_t at = 0; at < arguments.size(); at += 2) {
    if (arguments[at] == "--seed") {
      options.seed = seedFrom(arguments[at + 1]);
    } else if (arguments[at] == "--store") {
      options.store = arguments[at + 1];
    } else {
      throw std::invalid_argument(usage);
    }
  }
  return options;
}

void play(Run& run) {
  std::size_t logged = 0;
  for (std::string line; std::getline(std::cin, line);) {
    // `endl` flushes, so a program that waits for each answer before sending its next command is
    // not left hanging.
    std::cout << vestry::playtest::answer(run, line) << std::endl;
    // `logged` carries over between commands, so each log entry is printed once, and on standard
    // error to keep standard output to one line per command.
    for (; logged < run.log().size(); ++logged) std::cerr << run.log()[logged] << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Run run(optionsFrom({argv + 1, argv + argc}));
    play(run);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
