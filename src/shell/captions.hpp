#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "device/host.hpp"
#include "shell/language_table.hpp"
#include "stage/clip.hpp"

namespace vestry::shell {

/// All the words that the game shows, in the chosen language.
class Captions {
 public:
  Captions(device::Files& files, int language);

  int language() const { return language_; }
  void setLanguage(int language) { language_ = language; }

  /// Falls back on English, and where that lacks it too on the key itself.
  std::string text(std::string_view key) const;
  /// Puts the text into the field `txt` of a caption or a button.
  void fill(stage::Clip& caption, std::string_view key) const;

 private:
  std::vector<LanguageTable> tables_;
  int language_;
};

/// One of a family of keys: ("IDS_TR_LEVEL_", 3) gives "IDS_TR_LEVEL_3=".
std::string numberedKey(std::string_view stem, int number);

}  // namespace vestry::shell
