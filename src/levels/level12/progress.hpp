/*
 * Names the things the player can carry in this level and keeps the state its rules share. Each
 * flag, row and counter is built with `this` and a string key, so it belongs to the one `Progress`
 * object. The level's methods set these members in their scripts and read them back as conditions
 * when a view, panel or timeline is shown again.
 */
#pragma once

#include "levels/common/flags.hpp"

namespace vestry::levels::level12 {

enum class Item {
  VioletPen = 1,
  YellowPen,
  RedPen,
  Papers,
  Diary,
  BulbBox,
  DrawingPaper,
  FoldedPaper,
  MedicineTin,
  Crank,
  RoundBulb,
  FlameBulb,
  TubeBulb,
  KnifeRoll,
  Knife,
  Card,
};

// The last enumerator gives the count, 16, because the values run from 1 without a gap. An item
// added after `Card` has to take its place here.
inline constexpr int itemCount = static_cast<int>(Item::Card);

struct Progress : Flags {
  Flag boxClaspOpen{this, "ph1"};
  Flag boxLidOpen{this, "ph2"};
  Flag colourClueSeen{this, "ph3"};
  Flag foldedPaperOpened{this, "ph4"};
  Flag diaryOpened{this, "ph5"};
  Flag tinOpened{this, "ph6"};
  Flag rollUntied{this, "ph7"};
  Flag rollUnrolled{this, "ph8"};
  Flag diaryTurned{this, "ph9"};
  Flag cardLaidStraight{this, "ph10"};
  Flag drawingsDone{this, "ph11"};
  Flag paintTableSeen{this, "ph12"};
  Flag wayOutTaken{this, "ph13"};
  // Each drawing's frames 2 and 4 to 9, its last flag saying it is finished.
  FlagRow yellowDrawn{this, "ph", 14, 20};
  // Numbers 21 to 27 are seven flags, one for each of the seven frames. The three rows must
  // overlap neither each other nor `ph1` to `ph13`.
  FlagRow redDrawn{this, "ph", 21, 27};
  FlagRow violetDrawn{this, "ph", 28, 34};

  Flag cardInDiary{this, "use1"};
  Flag yellowPenPut{this, "use2"};
  Flag redPenPut{this, "use3"};
  Flag violetPenPut{this, "use4"};
  Flag pictureWound{this, "use5"};
  Flag ropeCut{this, "use6"};
  FlagRow bulbTried{this, "use", 7, 9};

  Flag shapeLockOpen{this, "openshape"};
  Flag bulbLockOpen{this, "openbulb"};
  Flag upperRowOpen{this, "opencolors"};
  Flag lowerRowOpen{this, "opencolors1"};
  Flag bagOpen{this, "opennumber"};

  Flag boxSpent{this, "a11"};
  Flag tinSpent{this, "a14"};
  Flag rollSpent{this, "a15"};
  Flag foldedPaperSpent{this, "a16"};
  Flag papersSpent{this, "fr1"};
  Flag drawingPaperSpent{this, "fr2"};
  Flag bulbsSpent{this, "fr3"};
  Flag diarySpent{this, "fr4"};

  Counter penMoves{this, "cout"};
};

}  // namespace vestry::levels::level12
