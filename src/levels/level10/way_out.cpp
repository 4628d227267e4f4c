// The stone door. Two screws hold an iron plate over it; with both out, the plate swings loose and
// lays bare the locking pin, and with the pin drawn the door opens on the stairs out.
#include "levels/level10/level10.hpp"

namespace vestry::levels::level10 {

void Level10::exitPlate() {
  for (int number = 1; number <= p.screwOut.size(); ++number) screw(number);

  Timeline& t = timeline("escapeway").in("s21");
  t.frame(1)
      .useTarget("hitobj5", p.screwOut[1])
      .useTarget("hitobj6", p.screwOut[2])
      .skipTo(3, p.plateLoosened)
      .skipTo(2, p.screwsOut);
  t.frame(2).onTap("ways1", then().sets(p.plateLoosened).goesTo(3));
  t.frame(3)
      .hides("ways2", p.doorUnlocked)
      .onTap("ways2", then().hides("ways2").sets(p.doorUnlocked).shows("bigway", 2));

  // Through the open door, in "s22", the plate is out of sight.
  Timeline& twin = timeline("escapeway").in("bg1");
  twin.frame(1).skipTo(3, p.plateLoosened).skipTo(2, p.screwsOut);
  twin.frame(3).hides("ways2", p.doorUnlocked);
  for (View* shown : {&mainView(), &view("s21"), &view("s22")}) {
    shown->shows("escapeway.bigway", 2, p.doorUnlocked);
  }
}

/// The screwdriver goes from one screw to the other, and stays with the second.
void Level10::screw(int number) {
  constexpr int firstTarget = 4;
  constexpr int out = 5;
  const std::string path = "escapeway.scrow" + std::to_string(number);
  const std::string target = "escapeway.hitobj" + std::to_string(firstTarget + number);
  Flag& done = p.screwOut[number];

  use(Item::Screwdriver)
      .on("hitobj" + std::to_string(firstTarget + number))
      .once(done)
      .hides(target)
      .lendsTo(path)
      .shows(path, 2)
      .when(p.screwOut, then().sets(p.screwsOut).spends());

  // Once both are out, the plate has swung loose and the screws are no longer shown.
  const Condition alone = allOf(done, notYet(p.screwsOut));
  Timeline& t = timeline(path).in("s21");
  t.frame(1).skipTo(out, alone);
  t.frame(2).blocks().step(300ms);
  t.frames(3, out - 1).step(300ms);
  t.frame(out).unblocks().givesBack().when(p.screwsOut,
                                           then().onLevel(then().shows("escapeway", 2)));

  timeline(path).in("bg1").in("s22").frame(1).skipTo(out, alone);
}

void Level10::door() {
  timeline("escapeway.bigway").in("s21").frame(2).onTap("bigways1", then().opens("s22"));

  view("s22").from("s21");
  timeline("escapeway.bigway").in("s22").frame(2).blocks().hidesBack().escapes();
}

}  // namespace vestry::levels::level10
