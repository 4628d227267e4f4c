#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vestry::bake {

struct Options {
  std::filesystem::path cache;  ///< The folder that keeps rendered images from bake to bake.
  unsigned threads = 1;

  /// The build's cache and all cores, unless VESTRY_BAKE_CACHE or VESTRY_BAKE_JOBS say otherwise.
  static Options fromEnvironment();
};

struct Baked {
  std::string pack;
  std::vector<std::filesystem::path> sources;  ///< The art that it was made from.
};

/// Bakes an SVG file with all that it refers to. Throws `BakeError` for faults of the art.
Baked bake(const std::filesystem::path& root, const Options& options);

}  // namespace vestry::bake
