/*
 * Fills a shelf of five places from left to right. A press on a book stores its number in held_,
 * and a press on the shelf tries that book against the table of fits. What was placed lives in the
 * caller's flags, from which showPlaced() rebuilds the picture on a later visit.
 */
#include "levels/level2/book_shelf.hpp"

#include <array>

namespace vestry::levels::level2 {
namespace {

constexpr Numbered book{"bk"};
constexpr Numbered place{"book"};
constexpr int firstPlace = 1;
constexpr int lastPlace = 5;
constexpr int firstEnd = 1;
constexpr int otherEnd = 5;

struct Fit {
  int book;
  int place;
};

/// Tried in this order at each press on the shelf.
constexpr std::array fits{
    Fit{firstEnd, firstPlace}, Fit{otherEnd, firstPlace}, Fit{2, 2}, Fit{3, 3}, Fit{4, 4},
    Fit{otherEnd, lastPlace},  Fit{firstEnd, lastPlace}};

class Shelf {
 public:
  Shelf(const Cue& cue, BookShelf rules) : cue_(cue), rules_(std::move(rules)) {
    for (int number = firstPlace; number <= lastPlace; ++number) {
      cue.clip[book(number)].onPress([this, number] { held_ = number; });
    }
    cue.clip["self"].onPress([this] { tryHeld(); });
  }

 private:
  // The loop runs on after a fit, yet one press fills one place: with book 5 held and an empty
  // shelf, {5, 1} fits and marks the swap, while {5, 5} fails because place 4 is empty. Only the
  // first place asks for the gate, since the others need their left neighbour filled.
  void tryHeld() {
    for (const Fit fit : fits) {
      const bool free = !rules_.placed[fit.place];
      const bool ready = fit.place == firstPlace ? rules_.gate.holds()
                                                 : static_cast<bool>(rules_.placed[fit.place - 1]);
      if (held_ != fit.book || !free || !ready) continue;
      cue_.clip[book(fit.book)].hide();
      cue_.clip[place(fit.place)].setAlpha(1);
      rules_.placed[fit.place].set();
      if (fit.place == firstPlace && fit.book == otherEnd) rules_.endBooksSwapped.set();
      if (fit.place == lastPlace) rules_.filled.run(cue_);
    }
  }

  Cue cue_;
  BookShelf rules_;
  int held_ = 0;
};

}  // namespace

void BookShelf::arm(const Cue& cue) const { cue.clip.attach<Shelf>(cue, *this); }

Script BookShelf::showPlaced() const {
  Script script;
  const Condition swapped = endBooksSwapped;
  const Condition kept = notYet(endBooksSwapped);
  // The place flags don't say which end book went in, so the swap flag decides: if swapped, a
  // filled first place hides book 5 and a filled last place hides book 1.
  script.hides(book(firstEnd), both(placed[firstPlace], kept))
      .hides(book(otherEnd), both(placed[firstPlace], swapped))
      .hides(book(otherEnd), both(placed[lastPlace], kept))
      .hides(book(firstEnd), both(placed[lastPlace], swapped));
  for (int number = firstPlace + 1; number < lastPlace; ++number) {
    script.hides(book(number), placed[number]);
  }
  for (int number = firstPlace; number <= lastPlace; ++number) {
    script.setsAlpha(place(number), 1, placed[number]);
  }
  return script;
}

}  // namespace vestry::levels::level2
