/*
 * Renders a flag's file to a PNG and packs that into a data URI, which an `<image>` can hold
 * without referring to a file.
 */
#include "bake/flags.hpp"

#include <glib.h>

#include "bake/files.hpp"
#include "bake/svg.hpp"

namespace vestry::bake {

std::string flagAsDataUri(const std::string& country, const Origin& wantedBy) {
  constexpr int width = 320;
  constexpr int height = 240;
  const auto path = std::filesystem::path{VESTRY_FLAGS_DIR} / (country + ".svg");
  const auto markup = readFile(path);
  if (!markup) wantedBy.fail("dangling reference: there is no " + path.string());

  const std::string png = Svg{*markup}.render(width, height).png();
  // Allocated by GLib and freed on return, after the result has copied it.
  g_autofree gchar* encoded =
      g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
  return std::string{"data:image/png;base64,"} + encoded;
}

}  // namespace vestry::bake
