/*
 * Serves the game's requests for files, saved state, music and links by calling objects that the
 * page provides. Texts are copied into `std::string`, which crosses to JavaScript as a string.
 * Packs arrive by polling: `fetch` reports progress until the bytes are there, then copies them
 * into C++ memory and shares them.
 */
#include "hosts/web/web_host.hpp"

#include "hosts/web/byte_view.hpp"

namespace vestry::hosts::web {
namespace {

using emscripten::val;

std::optional<std::string> optionalText(const val& value) {
  // Null and undefined count as no text; an empty string is still a text.
  if (!value.isString()) return std::nullopt;
  return value.as<std::string>();
}

std::shared_ptr<const device::Bytes> copyOf(const val& array) {
  auto bytes = std::make_shared<device::Bytes>(array["length"].as<std::size_t>());
  // The buffer is allocated before the view is made, since growing the memory would invalidate the
  // view.
  byteView(*bytes).call<void>("set", array);
  return bytes;
}

}  // namespace

std::uint64_t WebHost::seed() const { return page_["seed"].as<std::uint32_t>(); }

void WebHost::log(std::string_view line) { page_.call<void>("log", std::string{line}); }

void WebHost::exit() { page_.call<void>("exit"); }

std::optional<std::string> WebHost::read(std::string_view name) {
  return optionalText(page_["files"].call<val>("read", std::string{name}));
}

device::Download WebHost::fetch(std::string_view name) {
  const std::string key{name};
  // Null for a name not seen before as well as for a pack that has been let go.
  auto bytes = packs_[key].lock();
  if (!bytes) {
    const val progress = page_["files"].call<val>("poll", key);
    if (progress["bytes"].isUndefined()) {
      return {progress["loaded"].as<std::size_t>(), progress["total"].as<std::size_t>()};
    }
    bytes = copyOf(progress["bytes"]);
    // Replaces the one strong reference kept here, so the previous pack is freed once nobody else
    // holds it.
    packs_[key] = latestPack_ = bytes;
  }
  return {bytes->size(), bytes->size(), bytes};
}

std::optional<std::string> WebHost::load() {
  return optionalText(page_["store"].call<val>("load"));
}

bool WebHost::save(std::string_view document) {
  return page_["store"].call<bool>("save", std::string{document});
}

void WebHost::setAside() { page_["store"].call<void>("setAside"); }

void WebHost::loop(std::string_view name) { page_["music"].call<void>("loop", std::string{name}); }

void WebHost::stopAll() { page_["music"].call<void>("stop"); }

void WebHost::open(std::string_view link) { page_.call<void>("open", std::string{link}); }

}  // namespace vestry::hosts::web
