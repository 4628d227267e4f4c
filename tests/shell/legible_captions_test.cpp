/*
 * Measures the captions of the main screens in each language with the native typesetter, and fails
 * where one shrinks too far or lacks glyphs. For each language a new host stores the number before
 * the services are built on it. Each screen is then entered, set up and walked from the root down,
 * in that order, because set-up fills the clips of the current frame.
 */
#include <gtest/gtest.h>

#include "hosts/native/typesetter.hpp"
#include "shell/completion_pages.hpp"
#include "shell/exit_dialog.hpp"
#include "shell/fake_host.hpp"
#include "shell/languages.hpp"
#include "shell/level_select.hpp"
#include "shell/options_panel.hpp"
#include "shell/screen_labels.hpp"
#include "shell/title_screen.hpp"
#include "stage/stage.hpp"

namespace vestry::shell {
namespace {

/// The smallest phones show the stage 390 pixels high, and less than 11 of them is hard to read.
constexpr double smallestPhoneHeight = 390;
constexpr double legibleHeight = 11;
// Turns 11 phone pixels into stage units. A stage 780 units high, for example, would be shown at
// half size on such a phone and need 22.
constexpr double smallestSize = legibleHeight * device::stageRect.height / smallestPhoneHeight;

void expectLegible(const stage::Clip& clip, const hosts::native::Typesetter& typesetter,
                   std::string_view language) {
  // Fields without text are skipped. Visibility is not looked at, so captions in hidden clips must
  // be legible too.
  if (const auto& field = clip.field(); field && !field->text.empty()) {
    const auto measure = typesetter.measure(field->text, field->style, field->box.width);
    EXPECT_GE(measure.size, smallestSize) << language << ": " << clip.path() << " " << field->text;
    EXPECT_EQ(measure.missingGlyphs, 0) << language << ": " << clip.path() << " " << field->text;
  }
  for (const auto& child : clip.children()) expectLegible(*child, typesetter, language);
}

// A translation that runs too long is shrunk to its box, and may become too small to read; one in
// a script that no font covers shows boxes.
TEST(Captions, EveryScreenIsLegibleInEveryLanguage) {
  const hosts::native::Typesetter typesetter;
  for (int number = 1; number <= languageCount; ++number) {
    tests::FakeHost host;
    host.stored = R"({"strloc": )" + std::to_string(number) + '}';
    Services services{host};
    services.currentLevel = levels::levelCount;
    stage::Stage stage;
    stage::Clip& root =
        stage.root().add(stage::Pack::parse(host.fetch("packs/shell.pack").bytes), "");
    ExitDialog dialog(root["gamesClose_mc"], services.captions, [] {});
    // Opened before the first check, so that the walk from the root can meet the dialog with its
    // captions set.
    dialog.show();
    LevelClock clock(root, [] {});
    // Lives outside the lambda that fills it, because the captions are measured only after that
    // lambda has returned. It is declared after the clock it is given, and so is destroyed before
    // it.
    std::optional<OptionsPanel> panel;

    const std::string_view language = languageNumbered(number).name;
    const auto check = [&](std::string_view screen, const auto& setUp) {
      root.goTo(screen);
      setUp();
      expectLegible(root, typesetter, language);
    };
    check(screens::title, [&] { setUpTitle(root, services, [] {}); });
    check(screens::levelSelect, [&] { setUpLevelSelect(root, services); });
    check(screens::game, [&] { panel.emplace(root, services, clock); });
    check(screens::levelComplete, [&] { setUpLevelComplete(root, services); });
    check(screens::gameComplete, [&] { setUpGameComplete(root, services); });
    check(screens::finalPage, [&] { setUpFinalPage(root, services); });
  }
}

}  // namespace
}  // namespace vestry::shell
