/*
 * Checks which links reach the host and what the settings hold after a damaged file. Both use a
 * fake host that records links and log lines.
 */
#include "shell/links.hpp"

#include <gmock/gmock.h>

#include "shell/fake_host.hpp"
#include "shell/settings.hpp"

namespace vestry::shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Links, OpensOnlyHttpsAndTheGamesOwnFiles) {
  tests::FakeHost host;
  const Links links(host);
  // Among these are other schemes, absolute paths, paths that climb with plain or encoded dots, a
  // backslash, a leading dash, a missing host and a space.
  for (const char* link : {"", "http://example.org", "javascript:alert(1)", "file:///etc/passwd",
                           "/etc/passwd", "//example.org", "pages/../../x", "pages/%2e%2e/x",
                           "pages\\x", "-flag", "https://", "https://example.org/a b"}) {
    links.open(link);
  }
  EXPECT_THAT(host.opened, IsEmpty());

  links.open("https://example.org/app?id=a.b");
  links.open("pages/store.html");
  EXPECT_THAT(host.opened, ElementsAre("https://example.org/app?id=a.b", "pages/store.html"));
}

TEST(Settings, ADamagedFileSwitchesOffWhatItCannotTell) {
  tests::FakeHost host;
  host.altered["settings.json"] = R"({"storePage": )";
  EXPECT_EQ(Settings::load(host).storePage, "");
  EXPECT_THAT(host.logged, SizeIs(1));

  // A value of the wrong type becomes empty without harm to its neighbours: the null leaves
  // "b.webm" at index 1, and index 2, past the end of the list, is empty.
  host.altered["settings.json"] =
      R"({"storePage": 3, "moreGamesPages": "x", "walkthroughs": [null, "b.webm"]})";
  const Settings settings = Settings::load(host);
  EXPECT_EQ(settings.storePage, "");
  EXPECT_EQ(settings.moreGamesPages[0], "");
  EXPECT_EQ(settings.walkthroughs[1], "b.webm");
  EXPECT_EQ(settings.walkthroughs[2], "");
}

}  // namespace
}  // namespace vestry::shell
