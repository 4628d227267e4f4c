/*
 * Passes the host's calls on to the Mainclass it owns.
 */
#include "shell/game.hpp"

#include "shell/mainclass.hpp"

namespace vestry::shell {

// Mainclass is built on `stage_`, which is declared before `root_` and so outlives it.
Game::Game(device::Host& host) : root_(std::make_unique<Mainclass>(host, stage_)) {}

// Defined here because deleting `root_` needs the complete type.
Game::~Game() = default;

void Game::backKey() { root_->backKey(); }
void Game::activate() { root_->activate(); }
void Game::deactivate() { root_->deactivate(); }

std::string_view Game::screen() const { return root_->screen(); }
const levels::Level* Game::level() const { return root_->level(); }
bool Game::advertShowing() const { return root_->advertShowing(); }

}  // namespace vestry::shell
