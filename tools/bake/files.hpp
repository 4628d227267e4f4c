#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vestry::bake {

std::optional<std::string> readFile(const std::filesystem::path& path);
/// Whole or not at all, so that other processes may read it at any time. Makes its folder.
void writeFile(const std::filesystem::path& path, std::string_view content);
/// A name for `content` that nothing else has, in hexadecimal digits.
std::string digestOf(std::string_view content);

}  // namespace vestry::bake
