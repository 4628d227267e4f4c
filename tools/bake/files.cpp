/*
 * Reads and writes whole files and names content by its checksum.
 */
#include "bake/files.hpp"

#include <glib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vestry::bake {

// An empty file gives an empty string; nothing is returned if the file cannot be opened.
std::optional<std::string> readFile(const std::filesystem::path& path) {
  const std::ifstream file{path, std::ios::binary};
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

void writeFile(const std::filesystem::path& path, std::string_view content) {
  constexpr int readAndWrite = 0666;
  // Made absolute because a bare file name has no parent folder to create.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  g_autoptr(GError) error = nullptr;
  // Replaces the file by a finished one; the umask still narrows the mode.
  if (!g_file_set_contents_full(path.c_str(), content.data(), std::ssize(content),
                                G_FILE_SET_CONTENTS_CONSISTENT, readAndWrite, &error)) {
    throw std::runtime_error(error->message);
  }
}

std::string digestOf(std::string_view content) {
  g_autofree gchar* digest =
      g_compute_checksum_for_string(G_CHECKSUM_SHA1, content.data(), std::ssize(content));
  return digest;
}

}  // namespace vestry::bake
