/*
 * Reads settings.json field by field, so that one bad entry does not spoil the others. Only a file
 * that is no JSON object gives up all of them, with a line in the log.
 */
#include "shell/settings.hpp"

#include <nlohmann/json.hpp>
#include <span>

namespace vestry::shell {
namespace {

using nlohmann::json;

std::string textOf(const json& value) { return value.is_string() ? value.get<std::string>() : ""; }

std::string readText(const json& file, const char* key) {
  const auto value = file.find(key);
  return value != file.end() ? textOf(*value) : "";
}

void readList(const json& file, const char* key, std::span<std::string> texts) {
  const auto list = file.find(key);
  if (list == file.end() || !list->is_array()) return;
  // Entry i goes to slot i, up to the shorter of the two. A bad entry uses up its slot, so the
  // later ones do not shift.
  for (std::size_t i = 0; i < texts.size() && i < list->size(); ++i) texts[i] = textOf((*list)[i]);
}

}  // namespace

Settings Settings::load(device::Host& host) {
  // Exceptions are off, so broken text fails the is_object test instead of throwing.
  const json file = json::parse(host.files().read("settings.json").value_or(""), nullptr,
                                /*allow_exceptions=*/false);
  if (!file.is_object()) {
    host.log("settings.json cannot be read: adverts and links are off");
    return {};
  }

  Settings settings{.bannerId = readText(file, "bannerID"),
                    .interstitialId = readText(file, "fullID"),
                    .storePage = readText(file, "storePage"),
                    .developerPage = readText(file, "developerPage"),
                    .otherGamePage = readText(file, "otherGamePage")};
  readList(file, "moreGamesPages", settings.moreGamesPages);
  readList(file, "walkthroughs", settings.walkthroughs);
  return settings;
}

}  // namespace vestry::shell
