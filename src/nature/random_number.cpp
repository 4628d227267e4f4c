#include "nature/random_number.hpp"

#include <cmath>
#include <limits>

namespace vestry::nature {

double RandomNumber::draw() {
  // By hand, because the standard distributions differ from one library to the next.
  constexpr int bits = std::numeric_limits<double>::digits;
  constexpr int spare = std::numeric_limits<std::uint64_t>::digits - bits;
  return std::ldexp(static_cast<double>(engine_() >> spare), -bits);
}

std::vector<int> RandomNumber::generateRandom(int first, int last) {
  std::vector<int> pool;
  for (int number = first; number <= last; ++number) pool.push_back(number);

  std::vector<int> order;
  while (!pool.empty()) {
    const auto drawn = pool.begin() + std::lround(draw() * static_cast<double>(pool.size() - 1));
    order.push_back(*drawn);
    pool.erase(drawn);
  }
  return order;
}

}  // namespace vestry::nature
