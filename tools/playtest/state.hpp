#pragma once

#include <nlohmann/json.hpp>

#include "hosts/headless/run.hpp"

namespace vestry::playtest {

using Json = nlohmann::ordered_json;

/// The answer to `state`: the screen, the level's progress and every clip that is shown.
Json stateOf(const hosts::headless::Run& run);

}  // namespace vestry::playtest
