#pragma once

#include <span>
#include <string>

#include "shell/links.hpp"
#include "stage/clip.hpp"

namespace vestry::shell {

/// A list of other games that two arrows scroll, one game a step.
class MoreGamesPanel {
 public:
  MoreGamesPanel(stage::Clip& panel, const Links& links, std::span<const std::string> pages);
  MoreGamesPanel(const MoreGamesPanel&) = delete;
  MoreGamesPanel& operator=(const MoreGamesPanel&) = delete;

 private:
  void scrollUp();
  void scrollDown();
  void close();

  stage::Clip& panel_;
  stage::Clip& list_;
  stage::Clip& up_;
  stage::Clip& down_;
};

}  // namespace vestry::shell
