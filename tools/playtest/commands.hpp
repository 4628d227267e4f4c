#pragma once

#include <string>
#include <string_view>

#include "hosts/headless/run.hpp"

namespace vestry::playtest {

/// Carries out one command and gives one line of JSON: `{}`, the state or `{"error": "..."}`.
/// A line that is refused has done nothing.
std::string answer(hosts::headless::Run& run, std::string_view line);

}  // namespace vestry::playtest
