/*
 * Gives the game its desktop services and finds its data folder. Paths made by SDL and addresses
 * made by GLib are copied into C++ values and freed by their own libraries' functions.
 */
#include "hosts/desktop/host.hpp"

#include <glib.h>

#include <iostream>
#include <random>

namespace vestry::hosts::desktop {
namespace {

namespace fs = std::filesystem;

/// Takes over a path that SDL has made; empty if it could not.
fs::path pathFrom(char* made) {
  const Owned<char, SDL_free> owned(made);
  return owned ? fs::path(owned.get()) : fs::path();
}

// GLib escapes what an address cannot hold, such as a space, and refuses a relative path; a
// refusal becomes an empty string.
std::string addressOf(const fs::path& file) {
  const Owned<char, g_free> address(g_filename_to_uri(file.c_str(), nullptr, nullptr));
  return address ? address.get() : "";
}

}  // namespace

fs::path findData() {
  const fs::path program = pathFrom(SDL_GetBasePath());
  for (const char* place : {VESTRY_BUILT_DATA, VESTRY_INSTALLED_DATA}) {
    fs::path data = (program / place).lexically_normal();
    // With an error code given, a place that cannot be examined counts as lacking the pack and the
    // search goes on.
    if (std::error_code error; fs::exists(data / "packs/shell.pack", error)) return data;
  }
  throw std::runtime_error("cannot find the game's packs near " + program.string());
}

// The speaker merely stores the reference to this host, which is still under construction here.
Host::Host(const fs::path& data)
    : files_(data),
      store_(pathFrom(SDL_GetPrefPath("", "vestry"))),
      speaker_(data, *this),
      seed_(std::random_device{}()) {}

void Host::log(std::string_view line) { std::cerr << "vestry: " << line << '\n'; }

void Host::open(std::string_view link) {
  const std::string address =
      link.starts_with("https://") ? std::string(link) : addressOf(files_.path() / link);
  if (SDL_OpenURL(address.c_str()) != 0) log("cannot open " + address + ": " + SDL_GetError());
}

}  // namespace vestry::hosts::desktop
