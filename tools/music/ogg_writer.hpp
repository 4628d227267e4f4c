#pragma once

#include <filesystem>

#include "audio.hpp"

namespace vestry::music {

/// Writes Ogg Vorbis that decodes to exactly as many frames. Throws if it cannot.
void writeOgg(const Audio& audio, const std::filesystem::path& path);

}  // namespace vestry::music
