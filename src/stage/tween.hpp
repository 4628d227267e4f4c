#pragma once

#include <optional>

#include "stage/basics.hpp"
#include "stage/pose.hpp"

namespace vestry::stage {

/// Moves the named properties of a clip from where they stand to the given values.
struct Tween {
  enum class Ease { Out, InOut, Linear };
  static constexpr int forever = -1;

  Duration duration{};
  std::optional<double> x{};
  std::optional<double> y{};
  std::optional<double> scaleX{};
  std::optional<double> scaleY{};
  std::optional<double> rotation{};
  std::optional<double> alpha{};
  Ease ease = Ease::Out;
  int repeats = 0;  ///< Runs after the first one, or `forever`.
  Duration repeatPause{};
  bool yoyo = false;  ///< Each repeat goes back the way the last one came.
  Action then{};      ///< Not run if the tween is replaced or stopped.

  /// Nothing for one that never ends.
  std::optional<Duration> length() const;
  /// `pose` with the tweened properties as they are `elapsed` after a start at `from`.
  Pose apply(Pose pose, const Pose& from, Duration elapsed) const;
};

}  // namespace vestry::stage
