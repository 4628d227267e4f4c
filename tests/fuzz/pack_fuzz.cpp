// A pack comes from a download: anything but a whole, consistent pack must be refused with an
// ArtError, never read out of bounds.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "stage/basics.hpp"
#include "stage/pack.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto* first = reinterpret_cast<const std::byte*>(data);  // NOLINT: bytes are bytes
  auto bytes = std::make_shared<const vestry::device::Bytes>(first, first + size);
  try {
    vestry::stage::Pack::parse(std::move(bytes));
  } catch (const vestry::stage::ArtError&) {
  }
  return 0;
}
