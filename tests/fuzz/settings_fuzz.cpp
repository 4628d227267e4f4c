// A publisher fills settings.json by hand.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_host.hpp"
#include "shell/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vestry::fuzz::FuzzHost host;
  // FuzzHost::read gives out its content only under this name; under another the loader would get
  // nothing to parse.
  host.fileName = "settings.json";
  host.content = vestry::fuzz::textOf(data, size);
  (void)vestry::shell::Settings::load(host);
  return 0;
}
