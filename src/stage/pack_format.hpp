#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

/// What the bake and the game agree on. A pack is the magic, the length of its index (low byte
/// first), the index as JSON, and then the WebP images in the index's order.
namespace vestry::stage::format {

inline constexpr std::string_view magic = "VestryP1";
inline constexpr std::size_t lengthBytes = 4;

inline constexpr int mostFrames = 10'000;
/// In pixels: the largest texture that every phone takes.
inline constexpr int longestImageSide = 4096;

/// FNV-1a. It is an image's id and its checksum.
inline std::uint64_t idOf(std::span<const std::byte> webp) {
  constexpr std::uint64_t basis = 0xCBF29CE484222325;
  constexpr std::uint64_t prime = 0x100000001B3;
  std::uint64_t hash = basis;
  for (const std::byte each : webp) hash = (hash ^ std::to_integer<std::uint64_t>(each)) * prime;
  return hash;
}

}  // namespace vestry::stage::format
