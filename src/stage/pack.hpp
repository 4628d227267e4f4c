#pragma once

#include <memory>
#include <vector>

#include "device/host.hpp"
#include "device/painter.hpp"
#include "stage/symbol.hpp"

namespace vestry::stage {

/// The baked art of the shell or of one level.
struct Pack {
  std::vector<Symbol> symbols;  ///< The root comes first, and a symbol places only later ones.
  std::vector<device::Image> images;
  std::shared_ptr<const device::Bytes> bytes;  ///< What the images point into.

  /// Throws `ArtError` for anything but a whole, consistent pack.
  static std::shared_ptr<const Pack> parse(std::shared_ptr<const device::Bytes> bytes);
};

}  // namespace vestry::stage
