#pragma once

#include "levels/puzzles/ball_routing.hpp"

namespace vestry::levels::level13 {

/// The marble board on the low table: a ring of sixteen holes with a grid of six on either side,
/// and four pockets. Its pieces are the level's, the rules the board's own.
puzzles::BallRouting marbleBoardLayout();

}  // namespace vestry::levels::level13
