#pragma once

#include <deque>
#include <string>
#include <vector>

#include "levels/common/script.hpp"

namespace vestry::levels {

/// The frame scripts of a scene clip. A playing clip stops on a frame that has a script.
class Timeline {
 public:
  explicit Timeline(std::string path) : path_(std::move(path)) {}

  /// Confines it to the clip of that name in the given views; the same name elsewhere is a twin.
  Timeline& in(std::string view);
  Script& frame(int number) { return frames(number, number); }
  Script& frames(int first, int last);
  /// Runs at every entry of any frame, and does not stop the clip.
  Script& always();

  const std::string& path() const { return path_; }
  bool appliesIn(std::string_view view) const;
  /// Runs the scripts of the clip's frame in the order they were written, until one moves it on.
  void enter(Level& level, Clip& clip) const;

 private:
  struct Span {
    int first;
    int last;
    bool stops;
    Script script{};
  };

  std::string path_;
  std::vector<std::string> views_;
  std::deque<Span> spans_;
};

}  // namespace vestry::levels
