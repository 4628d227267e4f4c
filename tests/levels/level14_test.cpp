/*
 * Drives level 14 with a simulated player and checks views, clip frames, held items and, at the
 * end, the score page. Tests let playUpTo bring them to just before a named step, or take run that
 * step as well and return without waiting, and then measure its delayed effects with short waits.
 * Several clips appear both in the room and in a closer look, so a test often changes one and then
 * visits the other to see that it agrees.
 */
#include <algorithm>
#include <numeric>

#include "levels/level14/progress.hpp"
#include "levels/level_test.hpp"

namespace vestry::tests {
namespace {

using levels::level14::Item;
using stage::Point;
using testing::Contains;
using testing::Not;
using testing::UnorderedElementsAreArray;

struct Level14 : LevelTest<14> {
  /// Does the walkthrough's step for that flag, and no more: not even waiting for its effect.
  void take(std::string_view flag) {
    // Earlier steps are played out first, so the waits in a test count from the end of the one
    // step run here. The flag has to be one the walkthrough knows, as the step found is not
    // checked.
    playUpTo(me, flag);
    const Walkthrough steps = walkthroughOf(14);
    std::find_if(steps.begin(), steps.end(), [&](const Step& step) {
      return step.done.flag() == flag;
    })->act(me);
  }

  // True when neither the back button nor the first icon can be pressed. An open panel also
  // refuses the back button but leaves other items to be chosen, so the icon is what marks a full
  // hold.
  bool blocked() { return !me.canPress("back_btn") && !me.canPress("storagedevice.stobj1"); }
};

TEST_F(Level14, BackLeadsFromEachLockToWhatItOpensAndThenToTheRoom) {
  struct Look {
    const char* hitArea;
    const char* link;
    const char* parent;
  };
  for (const Look look :
       {Look{"hit2", "ccc1", "zoom3"}, Look{"hit2", "ccc2", "zoom3"}, Look{"hit6", "bx", "zoom8"},
        Look{"hit3", "err", "zoom22"}, Look{"hit1", "ccc6", "zoom2"}}) {
    me.visit({look.hitArea, look.link});
    me.press("back_btn");
    EXPECT_EQ(me.level().view(), look.parent) << look.link;
    me.press("back_btn");
    EXPECT_EQ(me.level().view(), "bg1") << look.link;
  }
}

TEST_F(Level14, PanelsSlideInOverTheBackButtonAndBackToTheirOwnPlaces) {
  struct Slide {
    Item item;
    const char* flag;  ///< Once the item is held.
    const char* panel;
    Point parked;
  };
  constexpr Point middle{559.05, 345.15};
  constexpr Point near{-1789.4, 353.7};
  constexpr Point far{-1989.4, 393.9};
  for (const Slide slide :
       {Slide{Item::FlowerCard, "gap3", "panel1", near},
        Slide{Item::Album, "gap17", "panel3", near}, Slide{Item::Scroll, "gap7", "panel11", far},
        Slide{Item::PocketWatch, "gap4", "panel8", far},
        Slide{Item::MusicBox, "use7", "panel9", far}}) {
    playUpTo(me, slide.flag);
    me.visit({"hit2"});
    me.inspect(slide.item);
    EXPECT_EQ(me.clip(slide.panel).position(), middle) << slide.panel;
    EXPECT_FALSE(me.canPress("back_btn") || me.canTap("options")) << slide.panel;
    // An item can still be chosen for it.
    const std::vector<int> held = me.level().held();
    // With the inspected item as the sole one held there is no other icon to try, so that case
    // passes by its size. Otherwise one other pressable icon is enough.
    EXPECT_TRUE(held.size() == 1 ||
                std::any_of(held.begin(), held.end(),
                            [&](int item) {
                              return item != static_cast<int>(slide.item) &&
                                     me.canPress("storagedevice.stobj" + std::to_string(item));
                            }))
        << slide.panel;
    me.closePanel();
    me.wait(500ms);
    EXPECT_EQ(me.clip(slide.panel).position(), slide.parked) << slide.panel;
  }
}

TEST_F(Level14, EitherGemFitsEitherSettingAndOneAloneLeavesTheOrbShut) {
  playUpTo(me, "use1");
  useAt({"hit8"}, Item::OtherGem, "hitstobj2")(me);
  me.wait(400ms);
  EXPECT_EQ(me.clip("ball.s2").frame(), 2);
  EXPECT_EQ(me.clip("ball").frame(), 1);
  EXPECT_FALSE(me.sees("hitstobj2"));

  me.use(Item::Gem, "hitstobj1");
  // The orb opens on a delay: still frame 1 right after the second gem, frame 3 within 300 ms. The
  // orb seen from the room must show the same.
  EXPECT_EQ(me.clip("ball").frame(), 1);
  me.wait(300ms);
  EXPECT_EQ(me.clip("ball").frame(), 3);
  me.visit({});
  EXPECT_EQ(me.clip("ball").frame(), 3);
}

TEST_F(Level14, TwoGemsSetTogetherOpenTheOrbOnce) {
  playUpTo(me, "use1");
  me.visit({"hit8"});
  me.pace = 20ms;
  me.use(Item::Gem, "hitstobj1");
  me.use(Item::OtherGem, "hitstobj2");
  // Taken once both gems are set and before the orb opens. One more entry afterwards means that
  // the two gems did not each open it.
  const auto entries = me.clip("ball").entries();
  me.wait(400ms);
  EXPECT_EQ(me.clip("ball").frame(), 3);
  EXPECT_EQ(me.clip("ball").entries(), entries + 1);
}

TEST_F(Level14, ThePadlockHoldsEverythingUntilItsCabinetShowsTheMedallion) {
  take("use3");
  EXPECT_TRUE(blocked());
  // At 1150 ms the view is still zoom12 and everything is held; at 1250 ms it is zoom3, with the
  // cabinet at frame 6. The tab3 reached through hit3 must show that frame too.
  me.wait(1150ms);
  EXPECT_EQ(me.level().view(), "zoom12");
  EXPECT_TRUE(blocked());
  me.wait(100ms);
  EXPECT_EQ(me.level().view(), "zoom3");
  EXPECT_EQ(me.clip("tab3").frame(), 6);
  EXPECT_TRUE(me.canPress("tab3.thing6"));
  EXPECT_FALSE(me.sees("ccc2"));

  me.visit({"hit3"});
  EXPECT_EQ(me.clip("tab3").frame(), 6);
}

TEST_F(Level14, AnInlayFitsOnlyItsOwnOutline) {
  playUpTo(me, "use9");
  // A wrong outline ends the selection but does not use up the item, so the same teardrop can
  // still go to hitstobj9.
  useAt({"hit10"}, Item::Teardrop, "bb1.hitstobj10")(me);
  EXPECT_FALSE(me.flag("use10"));
  EXPECT_EQ(me.level().selected(), std::nullopt);
  EXPECT_TRUE(me.holds(Item::Teardrop));
  me.use(Item::Teardrop, "bb1.hitstobj9");
  EXPECT_EQ(me.clip("bb1.s1").frame(), 2);
  EXPECT_FALSE(me.holds(Item::Teardrop));
}

TEST_F(Level14, TheLastInlayTakenBaresTheOutlinesAtOnce) {
  take("th15");
  EXPECT_TRUE(me.flag("gap25"));
  EXPECT_EQ(me.clip("bb1").frame(), 4);
  EXPECT_TRUE(me.holds(Item::Disc));
  me.visit({});
  EXPECT_EQ(me.clip("bb1").frame(), 4);
}

TEST_F(Level14, TheLastInlaySetFreesTheSilverKeyInEitherView) {
  take("use16");
  // The box goes through frames 4, 5 and 6 within 600 ms. Afterwards the clip in the room shows 5
  // with the key on it while the closer look shows 6, and taking the key in the room removes it
  // from the closer look as well.
  EXPECT_EQ(me.clip("bb1").frame(), 4);
  me.wait(300ms);
  EXPECT_EQ(me.clip("bb1").frame(), 5);
  EXPECT_TRUE(blocked());
  me.wait(300ms);
  EXPECT_EQ(me.clip("bb1").frame(), 6);
  EXPECT_TRUE(me.canPress("bb1.thing7"));

  me.visit({});
  EXPECT_EQ(me.clip("bb1").frame(), 5);
  me.press("bb1.thing7");  // Over the box's hit area, which it does not open.
  EXPECT_EQ(me.level().view(), "bg1");
  EXPECT_TRUE(me.holds(Item::SilverKey));
  me.visit({"hit10"});
  EXPECT_EQ(me.clip("bb1").frame(), 6);
  EXPECT_FALSE(me.sees("bb1.thing7"));
}

TEST_F(Level14, TheAlbumOpensAtTheFurthestPageAndIsReadOnceItsLastIsShown) {
  playUpTo(me, "gap17");
  me.inspect(Item::Album);
  for (const char* corner : {"kk", "kk3", "kk4", "kk5", "kk6"}) {
    me.press(std::string("panel3.obj3.") + corner);
  }
  EXPECT_EQ(me.clip("panel3.obj3").frame(), 6);
  // Whoever closes the album on its last page has read it all.
  EXPECT_TRUE(me.flag("gap17"));
  me.closePanel();
  EXPECT_EQ(me.clip("storagedevice.stobj3").frame(), 6);
  me.inspect(Item::Album);
  EXPECT_EQ(me.clip("panel3.obj3").frame(), 6);
  // This corner turns back to frame 2, yet the lock that needs gap17 still opens: it goes by the
  // clue having been seen, not by the page now showing.
  me.press("panel3.obj3.kk7");
  EXPECT_EQ(me.clip("panel3.obj3").frame(), 2);

  me.visit({"hit6", "bx"});
  me.setDials("pz2.s", {18, 5, 19, 5, 20});
  me.wait(150ms);
  EXPECT_TRUE(me.flag("open2"));
}

TEST(Level14Locks, EachOpensOnlyOnceItsClueIsSeen) {
  struct Lock {
    const char* clue;    ///< The step that shows the clue; the lock is tried first.
    const char* opened;  ///< The lock's own step.
  };
  for (const Lock lock : {Lock{"gap3", "open1"}, Lock{"gap17", "open2"}, Lock{"gap7", "open5"},
                          Lock{"gap4", "open4"}}) {
    Player me{{}};
    me.startLevel(14);
    const Walkthrough steps = walkthroughOf(14);
    const Act solve = std::find_if(steps.begin(), steps.end(), [&](const Step& step) {
                        return step.done.flag() == lock.opened;
                      })->act;
    playUpTo(me, lock.clue);
    solve(me);
    me.wait(200ms);
    EXPECT_FALSE(me.flag(lock.opened)) << lock.opened;

    playUpTo(me, lock.opened);
    solve(me);
    EXPECT_TRUE(me.waitUntil([&] { return me.flag(lock.opened); })) << lock.opened;
  }
}

TEST_F(Level14, TheWatchIsShutWhenPutAwayAndItsClueStaysSeen) {
  playUpTo(me, "open4");
  me.closePanel();
  me.inspect(Item::PocketWatch);
  EXPECT_EQ(me.clip("panel8.obj8").frame(), 1);
  me.press("panel8.obj8.cmm");
  EXPECT_EQ(me.clip("panel8.obj8").frame(), 2);
  me.closePanel();
  EXPECT_EQ(me.clip("panel8.obj8").frame(), 1);
  EXPECT_TRUE(me.flag("gap4"));
}

TEST_F(Level14, AClueOpenedAsItsLockOpensClosesWithoutIt) {
  playUpTo(me, "open1");
  // The way to the lock is played at the usual pace and just the lock's own step at 20 ms, so that
  // the card can be selected before the opening takes it away.
  me.pace = 20ms;
  take("open1");
  me.select(Item::FlowerCard);
  EXPECT_TRUE(me.waitUntil([&] { return me.flag("open1"); }));
  EXPECT_TRUE(me.level().panels().inspected());
  me.closePanel();
  EXPECT_THAT(me.level().held(), Not(Contains(1)));
  EXPECT_FALSE(me.sees("storagedevice.stobj1"));
  EXPECT_EQ(me.level().view(), "zoom3");
}

TEST_F(Level14, ThePictureIsWholeEvenIfThePlayerTurnsAwayAtOnce) {
  playUpTo(me, "open6");
  std::vector<int> sixteen(16);
  std::iota(sixteen.begin(), sixteen.end(), 1);
  // Goes to the room as well as reading the frames, so a call also leaves the closer look. The
  // tiles must show the frames 1 to 16 once each, in some order.
  const auto twinTiles = [&] {
    me.visit({});
    std::vector<int> frames;
    for (int tile = 1; tile <= 16; ++tile) {
      frames.push_back(me.clip("puzz1.s" + std::to_string(tile)).frame());
    }
    return frames;
  };
  const std::vector<int> first = twinTiles();
  EXPECT_THAT(first, UnorderedElementsAreArray(sixteen));
  me.visit({"hit9"});
  EXPECT_NE(twinTiles(), first);

  take("open6");
  // The back button is pressed before the delayed finish. The flag and frame 3 must still come, in
  // the room and in the closer look alike.
  me.press("back_btn");
  me.wait(350ms);
  EXPECT_TRUE(me.flag("open6"));
  EXPECT_EQ(me.clip("puzz1").frame(), 3);
  me.visit({"hit9"});
  EXPECT_EQ(me.clip("puzz1").frame(), 3);
  EXPECT_TRUE(me.canPress("puzz1.thing13"));
}

TEST_F(Level14, TheMusicBoxGoesAtTheFirstClosingAfterItsKeyIsTaken) {
  playUpTo(me, "use6");
  me.inspect(Item::MusicBox);
  // Closing by itself does not use up the box. It is kept here before it is wound, kept again with
  // thing10 still inside, and gone at the first closing after thing10 is taken.
  me.closePanel();
  EXPECT_TRUE(me.holds(Item::MusicBox));

  useIn(Item::MusicBox, Item::WindingKey, "panel9.hitstobj6")(me);
  EXPECT_TRUE(blocked() && !me.canPress("panel9.close9"));
  me.wait(1200ms);
  EXPECT_TRUE(me.canPress("panel9.obj9.thing10"));
  me.closePanel();
  EXPECT_TRUE(me.holds(Item::MusicBox));
  EXPECT_EQ(me.clip("storagedevice.stobj9").frame(), 2);

  pressIn(Item::MusicBox, {"panel9.obj9.thing10"})(me);
  EXPECT_EQ(me.clip("panel9.obj9").frame(), 6);
  me.closePanel();
  EXPECT_FALSE(me.holds(Item::MusicBox));
  EXPECT_TRUE(me.holds(Item::SunKey));
}

TEST_F(Level14, TheSunKeyOpensTheDoorOnTheGardenAndEndsTheGame) {
  take("use8");
  EXPECT_TRUE(blocked());
  me.wait(850ms);
  EXPECT_EQ(me.level().view(), "zoom31");
  me.wait(100ms);
  EXPECT_EQ(me.level().view(), "zoom30");
  EXPECT_EQ(me.clip("door").frame(), 5);
  EXPECT_FALSE(me.sees("back_btn") || me.canTap("options"));
  me.wait(300ms);
  // An assertion that ends the test, because the code below parses text from that page and
  // std::stoi throws on text that is no number.
  ASSERT_EQ(me.game().screen(), "scorepage");

  // The only level played counts for the whole game.
  const std::string time = me.text("totaltime_mc");
  const auto colon = time.find(':');
  // A time of 2:05 gives 2 * 60 + 5 = 125 seconds and a score of 5000000 / 125 = 40000. The
  // division drops any remainder.
  const int seconds = std::stoi(time.substr(0, colon)) * 60 + std::stoi(time.substr(colon + 1));
  EXPECT_GT(seconds, 0);
  EXPECT_EQ(me.text("totalscore_mc"), std::to_string(5'000'000 / seconds));
}

}  // namespace
}  // namespace vestry::tests
