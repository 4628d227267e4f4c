#pragma once

#include "levels/common/level.hpp"
#include "levels/level8/progress.hpp"

namespace vestry::levels::level8 {

/// The garden room of a villa. A vine has grown over the door; the scissors that cut it free a
/// tile, and two more tiles open the cupboard with the door's key, but only once the keypad joined
/// to it has lit. Its code is scorched onto a card over a candle, which sits behind a padlocked
/// lattice; the padlock's key is corked in a bottle inside a fruit box; the corkscrew is in a
/// leather bag that wants three charms.
class Level8 : public LevelWith<Progress> {
 public:
  explicit Level8(const Setting& setting);

 private:
  // level8.cpp
  void room();

  // charms.cpp
  /// A target that opens in two steps once used, and then offers `content` as `pickUp`.
  Script& opensInTwoSteps(const std::string& clip, const std::string& view,
                          const std::string& target, Flag& used, const std::string& pickUp,
                          Item content);
  void crate();
  void moneyPig();
  void sofa();
  void book();
  void leatherBag();
  void charm(int recess, Item item, Flag& placed, const std::string& place);

  // padlock_key.cpp
  void desk();
  void geranium();
  void fruitBox();
  void bottle();
  void niche();

  // scorched_card.cpp
  void matchbox();
  void strongbox();
  void blind();
  void casket();
  void candle();
  void card();

  // way_out.cpp
  void keypad();
  void teaTrolley();
  void cupboard();
  void tile(int socket, Item item, Flag& fitted);
  void door();
};

}  // namespace vestry::levels::level8
