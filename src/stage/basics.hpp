#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>

#include "device/geometry.hpp"

namespace vestry::stage {

using device::Matrix;
using device::Point;
using device::Rect;

/// Game time. It comes from the host; nothing here reads a clock.
using Duration = std::chrono::microseconds;
using Action = std::function<void()>;

/// The code asked for a name, label or frame that the art lacks, or a pack is damaged.
class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vestry::stage
