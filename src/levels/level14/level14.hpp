#pragma once

#include <string>
#include <vector>

#include "levels/common/level.hpp"
#include "levels/level14/progress.hpp"

namespace vestry::levels::level14 {

/// The grand hall, the last room of the game. Three clues open three locks, whose finds lead from
/// the gold orb to the padlock, the walnut box, the blue box and the music box, and so to the key
/// of the great door.
class Level14 : public LevelWith<Progress> {
 public:
  explicit Level14(const Setting& setting);

 private:
  /// A dial lock in its own view, linked from `holderView`: the clue that opened it is done with,
  /// and the player is sent back to see what it opened.
  struct DialLockPlace {
    std::string view;
    std::string holderView;
    std::string link;  ///< In the holder's view, hidden once the lock is open.
    std::string name;
    std::vector<int> solution;
    Flag& clueSeen;
    Flag& opened;
    Item clue;
    Flag& clueSpent;
  };

  // level14.cpp
  void room();
  void dialLock(const DialLockPlace& place);
  void greatDoor();

  // flowers.cpp
  void flowerPot();
  void flowerCard();
  void firstCabinet();

  // album.cpp
  void album();
  void casket();

  // scroll.cpp
  void scroll();
  void drawer();

  // orb.cpp
  void orb();
  void padlock();
  void padlockedCabinet();

  // walnut_box.cpp
  void walnutBox();
  void inlays();
  void blueBox();

  // watch.cpp
  void pocketWatch();
  void lastCabinet();

  // picture_box.cpp
  void pictureBox();
  void musicBox();
};

}  // namespace vestry::levels::level14
