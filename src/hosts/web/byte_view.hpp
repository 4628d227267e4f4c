#pragma once

#include <emscripten/val.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace vestry::hosts::web {

/// A Uint8Array over these very bytes. The page must not keep it: memory moves when it grows.
inline emscripten::val byteView(std::span<const std::byte> bytes) {
  return emscripten::val{emscripten::typed_memory_view(
      bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()))};
}

}  // namespace vestry::hosts::web
