/*
 * Bakes a drawing into a pack from the command line and, if a third argument is given, writes a
 * rule for make that lists the sources of the pack. Errors end up on stderr with a failing exit
 * code.
 */
#include <iostream>
#include <span>

#include "bake/bake.hpp"
#include "bake/files.hpp"

namespace {

using namespace vestry::bake;

std::string escapedForMake(const std::filesystem::path& path) {
  std::string escaped;
  for (const char each : std::filesystem::absolute(path).string()) {
    if (each == ' ' || each == '#') escaped += '\\';
    if (each == '$') escaped += '$';
    escaped += each;
  }
  return escaped;
}

std::string dependencyRule(const std::filesystem::path& pack, const Baked& baked) {
  std::string rule = escapedForMake(pack) + ':';
  for (const auto& source : baked.sources) rule += ' ' + escapedForMake(source);
  return rule + '\n';
}

}  // namespace

int main(int argc, char** argv) try {
  const std::span arguments{argv + 1, argv + argc};
  if (arguments.size() != 2 && arguments.size() != 3) {
    std::cerr << "usage: bake ROOT.svg OUT.pack [DEPFILE]\n";
    return EXIT_FAILURE;
  }
  const Baked baked = bake(arguments[0], Options::fromEnvironment());
  if (arguments.size() == 3) writeFile(arguments[2], dependencyRule(arguments[1], baked));
  // Written last, so that a rule that cannot be written leaves no new pack behind.
  writeFile(arguments[1], baked.pack);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
