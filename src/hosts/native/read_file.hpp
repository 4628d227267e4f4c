#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace vestry::hosts::native {

/// A whole file as a string or a vector of bytes; nothing if it cannot be read.
template <class Content>
std::optional<Content> readFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  Content content(size, {});
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(content.data()), std::ssize(content))) return std::nullopt;
  return content;
}

}  // namespace vestry::hosts::native
