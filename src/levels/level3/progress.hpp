#pragma once

#include "levels/common/flags.hpp"

namespace vestry::levels::level3 {

enum class Item {
  Lockets = 1,
  Snuffboxes,
  Bottle,
  Sheet,
  Cushion,
  Corkscrew,
  Screwdriver,
  Lemon,
  BrassKey,
  Scissors,
  IronKey,
  WetSheet,
};

inline constexpr int itemCount = static_cast<int>(Item::WetSheet);

struct Progress : Flags {
  Flag boxOpen{this, "pv1"};

  /// The three lockets, each with a flag of its own, and how many are held.
  FlagRow locketTaken{this, "g", 1, 3};
  Counter locketsHeld{this, "gcout"};
  Flag allLockets{this, "gvarr"};
  /// The lockets opened in their panel, in the order of the gate: square, heart, round.
  FlagRow locketOpened{this, "lll", 1, 3};

  Counter snuffboxesOpened{this, "kk1"};
  Counter caddiesOpened{this, "kk2"};
  /// Per caddy, empty then with the locket: caddy 1 is "open6" and "open7", and so on.
  FlagRow caddyOpened{this, "open", 6, 11};

  Flag cupboardOpen{this, "open12"};
  Flag keyCompartmentOpen{this, "open13"};
  Flag portraitWhole{this, "open14"};
  /// Heads, vases and bodies of the cats: "open16" .. "open24", in the order of `catPart`.
  FlagRow catPartDone{this, "open", 16, 24};

  Flag drawerUnlocked{this, "use1"};
  FlagRow screwOut{this, "use", 2, 5};
  Flag sheetBrowned{this, "use6"};
  Flag caseUnlocked{this, "use7"};
  Flag bottleUncorked{this, "use8"};
  Flag sheetWetted{this, "use9"};
  Flag seamCut{this, "use10"};

  Flag caseOpeningShown{this, "lll9"};

  Flag snuffboxesGone{this, "fr1"};
  Flag bottleGone{this, "fr2"};
  Flag sheetGone{this, "fr3"};
  Flag cushionGone{this, "fr4"};
  Flag sofaChanged{this, "fr5"};
  Flag locketsGone{this, "fr8"};
};

}  // namespace vestry::levels::level3
