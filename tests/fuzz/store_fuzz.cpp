// The store is a file or the browser's local storage, which anything on the device may have
// changed. Whatever it holds, progress reads as something the game can show and play from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_host.hpp"
#include "shell/progress.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vestry::fuzz::FuzzHost host;
  host.content = vestry::fuzz::textOf(data, size);
  vestry::shell::Progress progress(host);
  constexpr int levels = vestry::levels::levelCount;
  if (!progress.isUnlocked(1)) std::abort();
  for (int level = 1; level <= levels; ++level) {
    if (progress.score(level) < 0 || progress.time(level).count() < 0) std::abort();
  }
  (void)progress.language();
  (void)progress.overallScore();
  progress.complete(1);
  progress.restoreResults();
  return 0;
}
