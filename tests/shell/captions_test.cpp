/*
 * Checks how a language table is read, how captions fall back to English, and that the game's own
 * tables are complete. Keys are looked up with their equals sign, which keeps L_1 from matching
 * L_10.
 */
#include "shell/captions.hpp"

#include <gtest/gtest.h>

#include "shell/fake_host.hpp"
#include "shell/languages.hpp"

namespace vestry::shell {
namespace {

// The first line of a key wins, so the later L_1 is ignored, but a line that repeats its key in
// the value is passed over. Values keep their spaces and further equals signs, and end at a bar.
// The byte order mark does not become part of the first key.
TEST(LanguageTable, ReadsTheLineFormat) {
  const LanguageTable table(
      "\xEF\xBB\xBF"
      "FIRST=one\n\n//TITLE=old\nTITLE=new\nL_10=ten\nL_1= a = b \nL_1=later\n"
      "CUT=shown|note\nTWICE=TWICE=slip\nTWICE=sound\nno key\nLAST=end");
  EXPECT_EQ(table.find("FIRST="), "one");
  EXPECT_EQ(table.find("TITLE="), "new");
  EXPECT_EQ(table.find("L_1="), " a = b ");
  EXPECT_EQ(table.find("CUT="), "shown");
  EXPECT_EQ(table.find("TWICE="), "sound");
  EXPECT_EQ(table.find("LAST="), "end");
  EXPECT_EQ(table.find("first="), std::nullopt);
}

TEST(Captions, AKeyThatATableLacksGivesEnglish) {
  tests::FakeHost host;
  // This table has a single key, so the level names below can only come from the English one,
  // spaces included.
  host.altered["languages/Mainclass_PT.txt"] = "IDS_TR_YES=sim\n";
  const Captions captions(host, 2);
  EXPECT_EQ(captions.text("IDS_TR_YES="), "sim");
  EXPECT_EQ(captions.text("IDS_TR_LEVEL_11="), "level 11 ");
  EXPECT_EQ(captions.text("IDS_TR_LEVEL_13="), " level 13 ");
}

TEST(Captions, EveryTableAnswersEveryKeyThatIsLookedUp) {
  std::vector<std::string> keys;
  for (const char* name :
       {"PLAY",          "Title",          "ARE_YOU_SURE", "YES",        "NO",
        "LEVEL_SELECT",  "COMING_SOON",    "OPTION",       "MENU",       "WALKTHROUGH",
        "SOUND_OFF",     "SOUND_ON",       "LEVEL_SCORE",  "NEXT",       "GAME_SCORE",
        "OVER_ALL_TIME", "CONGRATULATION", "REPLAY",       "MORE_GAMES", "RATE_THIS_GAME",
        "WELL_DONE",     "PLAY_AGAIN"}) {
    keys.push_back("IDS_TR_" + std::string(name) + '=');
  }
  for (int level = 1; level <= 14; ++level) {
    keys.push_back(numberedKey("IDS_TR_LEVEL_", level));
    keys.push_back(numberedKey("IDS_TR_LEVELCOM_", level));
  }

  tests::FakeHost host;
  for (const Language& language : languages) {
    const std::string name = "languages/Mainclass_" + std::string(language.table) + ".txt";
    const std::string text = host.read(name).value();
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF")) << name;
    EXPECT_EQ(text.find('\r'), std::string::npos) << name;
    const LanguageTable table(text);
    // Asks the table itself, since Captions would cover a gap with English. An empty value fails
    // just like a lacking key.
    for (const std::string& key : keys) EXPECT_NE(table.find(key).value_or(""), "") << name << key;
  }
}

}  // namespace
}  // namespace vestry::shell
