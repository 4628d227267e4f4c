// A slow waltz in D minor: theme, middle, reprise, and four bars that lead round to the start.

#include "score.hpp"

namespace vestry::music {
namespace {

// clang-format off

// The Dorian B natural of the third bar gives the theme its mystery. It ends on a question.
constexpr Bar theme[] = {
    {"D2",  "A3  D4  F4", "A4:2 D5:2 E5:2",        0.72},  // Dm
    {"Bb2", "A3  D4  F4", "F5:3 E5:1 D5:2",        0.78},  // Bbmaj7
    {"B2",  "G3  D4  G4", "E5:2 D5:2 B4:2",        0.76},  // G/B
    {"C3",  "A3  C4  E4", "A4:6",                  0.70},  // Am/C
    {"G2",  "Bb3 D4  F4", "Bb4:2 D5:2 G5:2",       0.80},  // Gm7
    {"F2",  "A3  D4  F4", "F5:3 E5:1 D5:2",        0.82},  // Dm/F
    {"E2",  "Bb3 D4  G4", "E5:2 D5:2 Bb4:2",       0.76},  // Em7b5
    {"A2",  "A3  C#4 G4", "A4:4 C#5:2",            0.72},  // A7
};

// A sequence climbs into F major; the E flat chord clouds it over and turns it home.
constexpr Bar middle[] = {
    {"Bb2", "A3  D4  F4", "D5:1 F5:1 A5:4",        0.80},  // Bbmaj7
    {"Bb2", "G3  C4  E4", "G5:3 F5:1 E5:2",        0.80},  // C/Bb
    {"A2",  "G3  C4  E4", "C5:1 E5:1 G5:4",        0.84},  // Am7
    {"D2",  "A3  C4  F4", "F5:3 E5:1 D5:2",        0.84},  // Dm7
    {"G2",  "Bb3 D4  F4", "D5:1 G5:1 Bb5:4",       0.92},  // Gm7
    {"C3",  "Bb3 E4  G4", "C6:3 Bb5:1 G5:2",       1.00},  // C7
    {"F2",  "A3  C4  F4", "A5:4 G5:1 F5:1",        0.94},  // F
    {"Bb2", "Bb3 D4  F4", "D5:4 F5:2",             0.84},  // Bb
    {"Eb2", "Bb3 D4  G4", "G5:2 A5:2 Bb5:2",       0.88},  // Ebmaj7#11
    {"G2",  "Bb3 D4  G4", "A5:3 G5:1 D5:2",        0.82},  // Gm
    {"A2",  "A3  D4  G4", "E5:4 D5:2",             0.74},  // A7sus4
    {"A2",  "A3  C#4 E4", "C#5:4 -:2",             0.66},  // A
};

// The theme again, ornamented, and this time answered.
constexpr Bar reprise[] = {
    {"D2",  "A3  D4  F4", "A4:2 D5:2 E5:2",        0.80},  // Dm
    {"Bb2", "A3  D4  F4", "F5:2 G5:1 F5:1 D5:2",   0.86},  // Bbmaj7
    {"B2",  "G3  D4  G4", "E5:2 D5:2 B4:2",        0.84},  // G/B
    {"C3",  "A3  C4  E4", "A4:4 C5:1 A4:1",        0.78},  // Am/C
    {"G2",  "Bb3 D4  F4", "Bb4:1 D5:1 G5:2 Bb5:2", 0.88},  // Gm7
    {"A2",  "A3  D4  F4", "A5:3 F5:1 D5:2",        0.92},  // Dm/A
    {"A2",  "G3  C#4 E4", "E5:3 D5:1 C#5:2",       0.82},  // A7
    {"D2",  "F3  D4  F4", "D5:6",                  0.74},  // Dm
};

// B natural sinks to B flat and on to A, where the theme begins.
constexpr Bar turn[] = {
    {"D2",  "B3  D4  G4", "-:2 D6:2 B5:2",         0.66},  // G/D
    {"D2",  "Bb3 D4  G4", "Bb5:4 G5:2",            0.62},  // Gm/D
    {"G2",  "Bb3 D4  E4", "-:2 G5:2 E5:2",         0.60},  // Gm6
    {"A2",  "A3  C#4 E4", "A5:6",                  0.58},  // A
};

constexpr Section sections[] = {
    {Lead::Piano,    "- - 1 - 2 -", theme},
    {Lead::MusicBox, "- 1 2 3 2 1", middle},
    {Lead::Both,     "- 1 2 - 3 -", reprise},
    {Lead::MusicBox, "- - 1 - - -", turn},
};

// clang-format on

}  // namespace

std::span<const Section> score() { return sections; }

}  // namespace vestry::music
