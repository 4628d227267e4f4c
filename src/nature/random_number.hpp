#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace vestry::nature {

/// The game's chance. The same seed gives the same draws on every host.
class RandomNumber {
 public:
  explicit RandomNumber(std::uint64_t seed) : engine_(seed) {}

  /// Uniform in [0, 1).
  double draw();

  /// The integers from `first` to `last` in random order. At each draw the two ends of what is
  /// left are half as likely as the rest.
  std::vector<int> generateRandom(int first, int last);

  /// `list` in random order. An empty or zero first element is a placeholder and is left out.
  template <class T>
  std::vector<T> randomize(const std::vector<T>& list) {
    const int first = !list.empty() && list.front() == T{} ? 1 : 0;
    std::vector<T> shuffled;
    for (const int index : generateRandom(first, static_cast<int>(list.size()) - 1)) {
      shuffled.push_back(list[static_cast<std::size_t>(index)]);
    }
    return shuffled;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace vestry::nature
