#pragma once

#include <string>

#include "bake/sources.hpp"

namespace vestry::bake {

/// The 4:3 flag of a country ("gb") as a bitmap. The flags' files have style sheets and ids of
/// their own, so each is rendered by itself.
std::string flagAsDataUri(const std::string& country, const Origin& wantedBy);

}  // namespace vestry::bake
