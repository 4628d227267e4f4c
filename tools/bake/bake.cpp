/*
 * Runs the bake in order: expand the art, draft symbols and pictures, render them and write the
 * pack. The same definitions serve expansion, drafting and rendering.
 */
#include "bake/bake.hpp"

#include <cstdlib>
#include <thread>

#include "bake/expander.hpp"
#include "bake/numbers.hpp"
#include "bake/pack_writer.hpp"

namespace vestry::bake {

Options Options::fromEnvironment() {
  Options options{VESTRY_BAKE_CACHE_DIR, std::thread::hardware_concurrency()};
  if (const char* cache = std::getenv("VESTRY_BAKE_CACHE"); cache != nullptr && *cache != '\0') {
    options.cache = cache;
  }
  if (const char* jobs = std::getenv("VESTRY_BAKE_JOBS")) {
    const double count = parseNumber(jobs).value_or(0);
    // The variable can only lower the count: with 8 cores, 4 gives 4 threads, while 16 or an
    // unreadable value leaves 8.
    if (count >= 1 && count < options.threads) options.threads = static_cast<unsigned>(count);
  }
  return options;
}

Baked bake(const std::filesystem::path& root, const Options& options) {
  Sources sources;
  Definitions definitions;
  const Draft draft = draftOf(Expander{sources, definitions}.expandFile(root), definitions);
  return {writePack(renderPictures(draft, Renderer{options.cache, definitions, options.threads},
                                   options.threads)),
          sources.paths()};
}

}  // namespace vestry::bake
