// The strip's page buttons, on a bench of their own: a level with nothing but the two strips'
// slots and icons, the page buttons and the covers of every family.
#include "levels/common/strip.hpp"

#include <gmock/gmock.h>

#include "stage/stage.hpp"

namespace vestry::tests {
namespace {

using levels::ItemId;
using levels::Strip;
using stage::Area;
using stage::Placement;
using stage::Symbol;

enum class Thing {};
ItemId thing(int number) { return static_cast<Thing>(number); }

constexpr int iconCount = 12;
constexpr double buttonSize = 60;
constexpr double buttonGap = 200;

std::shared_ptr<const stage::Pack> benchPack() {
  enum : std::size_t { level, plain, strip };
  const Area square{{{0, 0}, {buttonSize, 0}, {buttonSize, buttonSize}, {0, buttonSize}}};

  Symbol root;
  // The covers stand over their buttons, as in the art.
  for (const char* name : {"next_inv", "nhit", "next_hit"}) {
    root.layers.push_back({{}, Placement{name, plain}});
  }
  for (const char* name : {"prev_inv", "phit", "prev_hit"}) {
    root.layers.push_back({{}, Placement{name, plain, {.x = buttonGap}}});
  }
  for (const char* name : {"inventory", "storagedevice"}) {
    root.layers.push_back({{}, Placement{name, strip, {.y = buttonGap}}});
  }

  Symbol icons;
  for (int slot = 1; slot <= Strip::slotsPerPage; ++slot) {
    icons.layers.push_back(
        {{}, Placement{"pos" + std::to_string(slot), plain, {.x = slot * buttonGap}}});
  }
  for (int number = 1; number <= iconCount; ++number) {
    for (const std::string stem : {"obj", "stobj"}) {
      icons.layers.push_back({{}, Placement{stem + std::to_string(number), plain}});
    }
  }
  return std::make_shared<const stage::Pack>(
      stage::Pack{.symbols = {root, Symbol{.layers = {{{}, square}}}, icons}});
}

/// How faint each family draws a disabled page button at the moments where they differ.
struct Dimming {
  int level;
  double atStart;
  double nextAfterAPickUp;
  double nextOnTheThirdPage;
};

void PrintTo(const Dimming& dimming, std::ostream* out) { *out << "level " << dimming.level; }

struct PageButtons : testing::TestWithParam<Dimming> {
  stage::Stage stage;
  stage::Clip& level = stage.root().add(benchPack(), "bench");
  levels::StripStyle style = levels::familyOf(GetParam().level).strip;
  Strip strip{level, style, [](ItemId) {}};
  int taken = 0;

  double alpha(const char* button) { return level[button].pose().alpha; }
  void take(int count) {
    for (int item = 0; item < count; ++item) strip.add(thing(++taken));
  }
  void press(const char* button) {
    const std::optional<stage::Point> at = stage.pointOn(level[button]);
    ASSERT_TRUE(at) << button << " takes no press";
    stage.pointer().down(*at);
    stage.pointer().up(*at);
  }
};

TEST_P(PageButtons, DimAsTheirFamilyDrawsThem) {
  const Dimming& expected = GetParam();
  const std::string_view nextCover = style.nextCover;
  EXPECT_TRUE(level[nextCover].visible() && level[style.previousCover].visible());
  EXPECT_DOUBLE_EQ(alpha("next_inv"), expected.atStart);
  EXPECT_DOUBLE_EQ(alpha("prev_inv"), expected.atStart);

  take(1);
  EXPECT_DOUBLE_EQ(alpha("next_inv"), expected.nextAfterAPickUp);
  // Only a turn of the page touches the previous button.
  EXPECT_DOUBLE_EQ(alpha("prev_inv"), expected.atStart);

  take(2 * Strip::slotsPerPage);
  EXPECT_DOUBLE_EQ(alpha("next_inv"), 1);
  EXPECT_FALSE(level[nextCover].visible());
  press("next_inv");
  EXPECT_DOUBLE_EQ(alpha("prev_inv"), 1);
  press("next_inv");
  EXPECT_DOUBLE_EQ(alpha("next_inv"), expected.nextOnTheThirdPage);
  EXPECT_TRUE(level[nextCover].visible());
  // A pick-up that leaves the button out of use leaves its look too.
  take(1);
  EXPECT_DOUBLE_EQ(alpha("next_inv"), expected.nextOnTheThirdPage);

  press("prev_inv");
  press("prev_inv");
  EXPECT_EQ(strip.page(), 0);
  EXPECT_DOUBLE_EQ(alpha("prev_inv"), 0.5);
  EXPECT_DOUBLE_EQ(alpha("next_inv"), 1);
  // Taken out of use again, the next button dims as usual, whatever it looked like before.
  for (int item = 2; item <= taken; ++item) strip.consume(thing(item));
  EXPECT_DOUBLE_EQ(alpha("next_inv"), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Families, PageButtons,
                         testing::Values(Dimming{2, 0.5, 0.5, 0.58}, Dimming{3, 0.58, 0.5, 0.58},
                                         Dimming{6, 0.58, 0.5, 0.58}, Dimming{8, 0.58, 0.5, 0.58},
                                         Dimming{10, 0.5, 0.5, 0.58}, Dimming{13, 0.58, 0.5, 0.5}),
                         [](const auto& row) { return "Level" + std::to_string(row.param.level); });

}  // namespace
}  // namespace vestry::tests
