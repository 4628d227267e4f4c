/*
 * Turns one line of text into at most one action on the run, and whatever comes of it into one
 * line of JSON. `carryOut` takes the command word from Words, then reads and checks the arguments
 * before it calls the run, so a malformed line throws while the run is still untouched. `answer`
 * catches the exception and gives its message as the error.
 */
#include "playtest/commands.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "playtest/state.hpp"

namespace vestry::playtest {
namespace {

using hosts::headless::Run;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Takes a line apart from the left, and throws where it is not what the command needs.
class Words {
 public:
  // A line of nothing but blanks gives `npos`, and adding 1 wraps it to 0, which leaves an empty
  // view.
  explicit Words(std::string_view line) : rest_(line.substr(0, line.find_last_not_of(blanks) + 1)) {
    skipBlanks();
  }

  std::string_view next() {
    // Goes through `rest()` so that a missing word throws instead of coming back empty.
    const std::string_view word = rest().substr(0, rest_.find_first_of(blanks));
    rest_.remove_prefix(word.size());
    skipBlanks();
    return word;
  }

  /// All that is left, blanks and all.
  std::string_view rest() const {
    if (rest_.empty()) throw std::invalid_argument("incomplete command");
    return rest_;
  }

  /// All that is left, which must be that many numbers.
  template <std::size_t count>
  std::array<double, count> numbers() {
    std::array<double, count> all{};
    // Reads from left to right, and `end` then refuses leftovers: "tap 3 4 5" fails with
    // "unexpected: 5".
    std::generate(all.begin(), all.end(), [this] { return number(); });
    end();
    return all;
  }

  device::Point point() {
    const auto [x, y] = numbers<2>();
    return {x, y};
  }

  void end() const {
    if (!rest_.empty()) throw std::invalid_argument("unexpected: " + std::string(rest_));
  }

 private:
  static constexpr std::string_view blanks = " \t\r";

  void skipBlanks() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size()));
  }

  double number() {
    const std::string_view word = next();
    double value = 0;
    const auto [stop, error] = std::from_chars(word.begin(), word.end(), value);
    // `from_chars` stops early at "12px" and accepts "inf" and "nan", so success alone does not
    // prove a usable number.
    if (error != std::errc{} || stop != word.end() || !std::isfinite(value)) {
      throw std::invalid_argument("not a finite number: " + std::string(word));
    }
    return value;
  }

  std::string_view rest_;
};

stage::Duration timeToWait(Milliseconds time) {
  if (time < Milliseconds::zero()) throw std::invalid_argument("time cannot go back");
  // Both limits are checked before the rounding, so a huge value is never converted to the whole
  // ticks of the result.
  if (time > std::chrono::years(1)) throw std::invalid_argument("that is more than a year");
  return std::chrono::round<stage::Duration>(time);
}

Json carryOut(Run& run, Words words) {
  const std::string_view command = words.next();
  if (command == "state") {
    words.end();
    return stateOf(run);
  }

  if (command == "tap") {
    run.tap(words.point());
  } else if (command == "down") {
    run.down(words.point());
  } else if (command == "move") {
    run.move(words.point());
  } else if (command == "up") {
    run.up(words.point());
  } else if (command == "wait") {
    run.wait(timeToWait(Milliseconds(words.numbers<1>().front())));
  } else if (command == "back") {
    words.end();
    run.back();
  } else if (command == "activate") {
    words.end();
    run.activate();
  } else if (command == "deactivate") {
    words.end();
    run.deactivate();
  } else if (command == "tilt") {
    const auto [x, y, z] = words.numbers<3>();
    run.tilt({x, y, z});
  } else if (command == "shot") {
    // Takes the rest of the line as one argument, so it may contain blanks.
    run.shot(words.rest());
  } else {
    throw std::invalid_argument("unknown command: " + std::string(command));
  }
  return Json::object();
}

/// An error quotes the line, which need not be valid UTF-8.
std::string oneLine(const Json& json) {
  // The default handler would throw on bad UTF-8, and from the catch block in `answer` that
  // exception would reach the caller.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string answer(Run& run, std::string_view line) {
  try {
    return oneLine(carryOut(run, Words(line)));
  } catch (const std::exception& error) {
    return oneLine({{"error", error.what()}});
  }
}

}  // namespace vestry::playtest
