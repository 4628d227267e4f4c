/*
 * Numbers the level's items from 1, so that the last one gives the count, 15, and declares the
 * flags that its methods share through p. Flags gate later puzzles, restore views on a return and
 * mark items as spent.
 */
#pragma once

#include "levels/common/flags.hpp"

namespace vestry::levels::level10 {

enum class Item {
  PenCase = 1,
  CopperPipe,
  FoldedPaper,
  CraftKnife,
  Shoes,
  Book,
  GlassBall,
  PhotoFrame,
  HacksawBlade,
  Lighter,
  ArtistsTin,
  Charcoal,
  Bottle,
  DrawerKey,
  Screwdriver,
};

inline constexpr int itemCount = static_cast<int>(Item::Screwdriver);

struct Progress : Flags {
  Flag penCaseOpened{this, "ph1"};
  Flag firstShoeMoved{this, "ph2"};
  Flag shoesMoved{this, "shake"};
  Flag bookOpened{this, "ph4"};
  Flag photoFrameOpened{this, "ph6"};
  Flag bottleDown{this, "ph7"};
  Flag paperUnfolded{this, "ph8"};
  Flag paperOpenedFlat{this, "ph9"};
  Flag boxLidOpen{this, "ph11"};
  Flag firstDrawerOpen{this, "ph12"};
  Flag secondDrawerOpen{this, "ph13"};
  Flag plateLoosened{this, "ph15"};
  Flag doorUnlocked{this, "ph16"};

  Flag pipeSawn{this, "use1"};
  Flag paperRubbed{this, "use2"};
  Flag boxCut{this, "use3"};
  Flag drawerUnlocked{this, "use4"};
  // Rows are indexed from 1: screwOut[1] belongs to 5 and screwOut[2] to 6, the same numbers as
  // their targets, "hitobj5" and "hitobj6".
  FlagRow screwOut{this, "use", 5, 6};
  // Set by screw() once the whole row is set; from then on the plate's own frames take over from
  // the single screws.
  Flag screwsOut{this, "phx"};
  FlagRow candleLit{this, "use", 7, 11};
  Flag ballInCup{this, "use12"};

  Flag bottleCupboardOpen{this, "opennumber"};
  Flag ballCupboardOpen{this, "opencolor"};
  Flag mazeDrawerOpen{this, "openclue"};

  // Set only while the shoes' panel is open: opening it sets the flag and closing it clears it.
  Flag tiltArmed{this, "moble"};

  Flag penCaseSpent{this, "a4"};
  Flag shoesSpent{this, "a7"};
  Flag photoFrameSpent{this, "a9"};
  Flag pipeSpent{this, "a10"};
  Flag tinSpent{this, "a12"};
  Flag bottleSpent{this, "a14"};
  Flag paperSpent{this, "fr1"};
  Flag bookSpent{this, "fr2"};
};

}  // namespace vestry::levels::level10
