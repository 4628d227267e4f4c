/*
 * Looks levels up by number in the table of built ones and starts them inside a clip of their own.
 */
#include "levels/catalogue.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "levels/built_levels.hpp"

namespace vestry::levels {
namespace {

const Entry* entryOf(int number) {
  const auto* found = std::find_if(builtLevels.begin(), builtLevels.end(),
                                   [number](const Entry& each) { return each.number == number; });
  return found != builtLevels.end() ? found : nullptr;
}

}  // namespace

bool isBuilt(int number) { return entryOf(number) != nullptr; }

Level& startLevel(int number, stage::Clip& holder, std::shared_ptr<const stage::Pack> pack,
                  Shell& shell, nature::RandomNumber& random) {
  const std::string name = "level" + std::to_string(number);
  const Entry* entry = entryOf(number);
  // Checked before anything is added, so a wrong number leaves `holder` as it was.
  if (entry == nullptr) throw std::out_of_range("there is no " + name);

  Level* level = nullptr;
  holder.add(std::move(pack), name, [&](stage::Clip& clip) {
    // Runs while the clip is being added. The captures are locals and `level` is read right
    // afterwards, so it must not be put off.
    level = &entry->create({number, clip, shell, random});
  });
  return *level;
}

}  // namespace vestry::levels
