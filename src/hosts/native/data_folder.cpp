/*
 * Reads from the folder: `read` goes to the disk each time, while `fetch` keeps a pack's bytes and
 * shares them by pointer.
 */
#include "hosts/native/data_folder.hpp"

#include <stdexcept>

#include "hosts/native/read_file.hpp"

namespace vestry::hosts::native {

std::optional<std::string> DataFolder::read(std::string_view name) {
  return readFile<std::string>(folder_ / name);
}

device::Download DataFolder::fetch(std::string_view name) {
  auto pack = packs_.find(name);
  if (pack == packs_.end()) {
    auto bytes = readFile<device::Bytes>(folder_ / name);
    // Thrown before anything is kept, so a later call tries the disk again.
    if (!bytes) throw std::runtime_error("cannot read " + (folder_ / name).string());
    pack = packs_.emplace(name, std::make_shared<const device::Bytes>(std::move(*bytes))).first;
  }
  return {.loaded = pack->second->size(), .total = pack->second->size(), .bytes = pack->second};
}

}  // namespace vestry::hosts::native
