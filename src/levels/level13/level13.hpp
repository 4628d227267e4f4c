#pragma once

#include <initializer_list>
#include <string>

#include "levels/common/level.hpp"
#include "levels/level13/progress.hpp"

namespace vestry::levels::level13 {

/// The lounge. Four batteries wake the electric lock of one cabinet, four cogs turn the sliding
/// door; each lock on the way gives a piece of one or the other.
class Level13 : public LevelWith<Progress> {
 public:
  explicit Level13(const Setting& setting);

 private:
  /// Batteries and cogs: four pieces behind one icon, with their count on it.
  struct Counted {
    Item item;
    Counter& held;
    Flag& all;
    std::string countText;
  };

  // level13.cpp
  void room();
  Script pieceTaken(const Counted& counted);
  /// A consumption rule of a solved puzzle: the items go, the first time only.
  Script spendsOnce(Flag& done, std::initializer_list<Item> items);
  /// Each of the use targets `hitstobj<firstTarget>` on, in `holder`, takes one piece and lights
  /// its picture `s1`, `s2`, ... there; 300 ms after the set is full, `complete` follows.
  void sockets(const Counted& counted, FlagRow& filled, const std::string& holder, int firstTarget,
               const Script& complete);
  void hatch();
  void door();

  // table.cpp
  void sofa();
  void lowTable();
  void drinksLock();
  void leftCabinet();
  void speaker();

  // marbles.cpp
  void notebook();
  void diary();
  void marbleBoard();
  void pinkBox();

  // batteries.cpp
  void batteryLock();
  void rightCabinet();
  void jewelBox();
  void records();

  // television.cpp
  void cardCase();
  void cupboard();
  void television();
  void blueCabinet();

  Counted batteries();
  Counted cogs();
};

}  // namespace vestry::levels::level13
