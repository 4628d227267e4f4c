// The knife cuts the rope that lashes the door's handles; the doors swing open on the landing,
// and a press on the way out ends the level.
#include "levels/level12/level12.hpp"

namespace vestry::levels::level12 {

void Level12::door() {
  constexpr int open = 5;
  use(Item::Knife).on("hitobj4").once(p.ropeCut).shows("escapeway", 2).spends().advert();
  view("s22").link("hita6", "s23", p.ropeCut);
  view("s23").from("s22").useTarget("hitobj4", p.ropeCut).shows("escapeway", open, p.ropeCut);

  Timeline& t = timeline("escapeway").in("s23");
  t.frame(2).blocks().step(300ms);
  t.frames(3, open - 1).step(300ms);
  t.frame(open).after(300ms, then().unblocks().opens("s22"));
}

/// The room's own doorway is a picture: the way out is taken from its close-up.
void Level12::wayOut() {
  constexpr int open = 5;
  constexpr int left = 6;
  view("s22").shows("escapeway", open, p.ropeCut);
  mainView().shows("escapeway", open, p.ropeCut).shows("escapeway", left, p.wayOutTaken);

  Timeline& t = timeline("escapeway").in("s22");
  t.frame(open).onTap("ways", then().sets(p.wayOutTaken).goesTo(left));
  t.frame(left).blocks().hidesBack().escapes();
}

}  // namespace vestry::levels::level12
