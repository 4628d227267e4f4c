#pragma once

#include <string_view>

/// The screens are the labelled frames of the shell's root clip.
namespace vestry::shell::screens {

inline constexpr std::string_view title = "playPage";
inline constexpr std::string_view levelSelect = "levelpage";
inline constexpr std::string_view game = "addlevel";
inline constexpr std::string_view levelComplete = "escapepage";
inline constexpr std::string_view gameComplete = "scorepage";
inline constexpr std::string_view finalPage = "compage";

}  // namespace vestry::shell::screens
