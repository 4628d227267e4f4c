#pragma once

#include "synth.hpp"

namespace vestry::music {

/// A second string, a hair out of tune, makes the tone breathe. The overtones run a little sharp,
/// as on a stiff wire, and the felt kills them early.
inline constexpr Partial feltPianoPartials[] = {
    {1.0, 0.7, 0.9},    {1.0012, 0.3, 2.2},  {2.001, 0.34, 0.8}, {3.004, 0.13, 0.45},
    {4.01, 0.06, 0.28}, {5.02, 0.025, 0.16}, {6.035, 0.01, 0.1}};
inline constexpr Instrument feltPiano{
    .partials = feltPianoPartials, .gain = 1.0, .attack = Seconds{0.009}, .release = Seconds{0.6}};

/// A steel tine: nearly pure, with the brief ping of its second mode at 6.27 times the pitch.
inline constexpr Partial musicBoxPartials[] = {
    {1.0, 0.8, 0.85}, {1.002, 0.2, 1.3}, {2.0, 0.12, 0.5}, {4.0, 0.07, 0.3}, {6.27, 0.08, 0.07}};
inline constexpr Instrument musicBox{
    .partials = musicBoxPartials, .gain = 0.95, .attack = Seconds{0.003}, .release = Seconds{1.3}};

/// Detuned pairs beat slowly against each other.
inline constexpr Partial padPartials[] = {{1.0, 0.7, 30},    {1.0025, 0.25, 30}, {1.997, 0.16, 30},
                                          {2.002, 0.24, 30}, {2.996, 0.06, 30},  {3.003, 0.1, 30},
                                          {4.0, 0.05, 30},   {5.004, 0.02, 30}};
inline constexpr Instrument pad{
    .partials = padPartials, .gain = 0.15, .attack = Seconds{0.9}, .release = Seconds{0.9}};

/// The overtones carry the line on a phone's speaker, which cannot play the fundamental.
inline constexpr Partial bassPartials[] = {
    {1.0, 1.0, 2.6}, {2.0, 0.5, 2.0}, {3.0, 0.22, 1.4}, {4.0, 0.1, 0.9}};
inline constexpr Instrument bass{
    .partials = bassPartials, .gain = 0.34, .attack = Seconds{0.05}, .release = Seconds{0.35}};

}  // namespace vestry::music
