#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "device/painter.hpp"
#include "stage/clip.hpp"

namespace vestry::levels {

using namespace std::chrono_literals;
using stage::Clip;
using stage::Duration;
using stage::Gesture;
using stage::Point;

/// The instance names of a numbered family, such as "panel1_mc", "panel2_mc".
struct Numbered {
  std::string_view stem;
  std::string_view suffix{};

  std::string operator()(int number) const {
    return std::string(stem) + std::to_string(number) + std::string(suffix);
  }
};

/// How faint a page button is drawn while its cover takes its presses.
struct PageButtonDimming {
  double usual = 0.5;
  /// Both buttons, from the level's start until the strip first changes under each.
  double atStart = 0.5;
  /// The next button, when a turn forward to the third or fourth page finds nothing beyond.
  double onFarPage = 0.5;
};

struct StripStyle {
  std::string_view name;
  Numbered icon;
  std::string_view nextCover = "nhit";
  std::string_view previousCover = "phit";
  PageButtonDimming dimming;
  device::Glow itemGlow{.blur = 5, .strength = 4};
  device::Glow slotGlow{.blur = 7, .strength = 5};
};

struct PanelStyle {
  enum class Motion { ZoomIn, Unfold, Slide };

  Motion motion = Motion::ZoomIn;
  Point openAt;
  Point parkAt;
  double openScale = 1;
  Duration opening{};
  Duration pause{};  ///< From the close button to the start of the closing.
  Duration closing{};
  Duration optionsFreeAfter{};  ///< From the close button.
  /// Set aside, the panel leaves the options button covered until the player comes into the main
  /// view, or shuts the panel by leaving its content.
  bool optionsCoveredAside = false;
  Gesture closeGesture = Gesture::Click;
  bool deselectsOnOpening = true;
  bool deselectsOnClosing = true;
  Numbered name{"panel"};
  Numbered closeButton{"close"};
};

/// The two waits from the way out to the completion page.
struct EscapeTiming {
  Duration beforeScore{};
  Duration beforeCompletion{};
};

/// All that differs in the shared mechanics between one group of levels and the next.
struct Family {
  std::string_view mainView = "bg1";
  std::string_view backButton = "back_btn";
  std::string_view takenFlag;  ///< The stem of the flags that say which items were picked up.
  std::string_view panelBlocker = "panel_stop_mc";
  std::string_view animationBlocker = "stop_mc";  ///< May be the panel blocker.
  Duration startDelay{};
  Gesture tap = Gesture::Press;   ///< What links and the parts of scene clips answer to.
  bool consumesAtPickUp = false;  ///< Whether every pick-up tests the consumption rules.
  StripStyle strip;
  PanelStyle panels;
  EscapeTiming escape;
};

/// The family that level `number` belongs to.
Family familyOf(int number);

}  // namespace vestry::levels
