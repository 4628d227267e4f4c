#pragma once

#include <memory>

#include "levels/common/shell.hpp"
#include "nature/random_number.hpp"
#include "stage/clip.hpp"

namespace vestry::levels {

class Level;

inline constexpr int levelCount = 14;

bool isBuilt(int number);

/// Adds level `number` to `holder` as the clip "levelN", which owns the returned level: it is gone
/// once that clip has been removed (`level.clip().onRemoved`).
Level& startLevel(int number, stage::Clip& holder, std::shared_ptr<const stage::Pack> pack,
                  Shell& shell, nature::RandomNumber& random);

}  // namespace vestry::levels
