#pragma once

#include <string>

#include "bake/pictures.hpp"

namespace vestry::bake {

/// The file that `stage::Pack::parse` reads. Symbols that are alike are written once.
std::string writePack(const Art& art);

}  // namespace vestry::bake
