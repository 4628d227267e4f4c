/*
 * Turns a score into a flat list of timed notes. For each bar the ensemble adds harmony, figure
 * and tune, then lengthens the performance by one bar, so during a bar the performance's length is
 * also the time at which that bar starts. Earlier notes change only when a pad tone is tied over.
 */
#include "performance.hpp"

#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "instruments.hpp"

namespace vestry::music {
namespace {

constexpr std::string_view rest = "-";
constexpr double figureTouch = 0.36;
constexpr double doublingTouch = 0.3;
constexpr double stress[quaversInBar] = {1.0, 0.8, 0.88, 0.78, 0.9, 0.8};
constexpr double voicePans[] = {-0.5, 0.5, 0.0};
constexpr double pianoPan = -0.1;
constexpr double musicBoxPan = 0.1;

// A player leans on the first beat and makes the time up later in the bar.
constexpr double lateness[quaversInBar] = {0, 0.05, 0.06, 0.05, 0.04, 0.03};

std::vector<std::string> words(std::string_view text) {
  std::istringstream stream{std::string{text}};
  return {std::istream_iterator<std::string>{stream}, {}};
}

double frequencyOf(std::string_view pitch) {
  // Twelve semitones with blanks for the black keys: C is at 0 and A at 9.
  constexpr std::string_view octave = "C D EF G A B";
  constexpr double concertA = 440;
  const auto step = octave.find(pitch.front());
  if (step == octave.npos) throw std::runtime_error{"no such pitch: " + std::string{pitch}};
  // The second character is an accidental or already the octave, as in "F#3" and "A4". A pitch of
  // one character throws.
  const int accidental = pitch.at(1) == '#' ? 1 : pitch.at(1) == 'b' ? -1 : 0;
  const int semitonesOverA = static_cast<int>(step - octave.find('A')) + accidental;
  // "F#3" is 5 - 9 + 1 = -3 semitones and one octave down, so 440 is multiplied by 2 to the power
  // -1.25, about 185 Hz.
  return concertA * std::exp2(pitch.back() - '4' + semitonesOverA / double{octave.size()});
}

Seconds onsetOf(std::size_t position) {
  return quaver * (static_cast<double>(position) + lateness[position]);
}

class Ensemble {
 public:
  void play(const Section& section, const Bar& bar) {
    playHarmony(bar);
    playFigure(section.figure, bar);
    playTune(section.lead, bar);
    // Comes last, because the parts above place their notes, and look for ties, by the old length.
    performance_.length += barLength;
  }

  const Performance& performance() const { return performance_; }

 private:
  void playHarmony(const Bar& bar) {
    add(bass, frequencyOf(bar.bass), {}, barLength, bar.dynamic, 0);
    const auto chord = words(bar.chord);
    for (std::size_t voice = 0; voice < std::size(voicePans); ++voice) {
      const double frequency = frequencyOf(chord.at(voice));
      if (!tieOver(frequency)) add(pad, frequency, {}, barLength, bar.dynamic, voicePans[voice]);
    }
  }

  /// A tone that two chords share is held: a second copy could cancel the first.
  bool tieOver(double frequency) {
    for (Note& note : performance_.notes) {
      // A pad tone from the previous bar ends where this bar starts; the extra quaver absorbs
      // rounding. "F#" and "Gb" compute to the same frequency, so comparing exactly still ties
      // them.
      const bool sounding = note.start + note.length + quaver > performance_.length;
      if (note.instrument == &pad && note.frequency == frequency && sounding) {
        // The held tone keeps the touch and pan it began with.
        note.length += barLength;
        return true;
      }
    }
    return false;
  }

  void playFigure(std::string_view figure, const Bar& bar) {
    const auto chord = words(bar.chord);
    const auto voices = words(figure);
    for (std::size_t position = 0; position < quaversInBar; ++position) {
      if (voices.at(position) == rest) continue;
      // Figures count the chord's tones from 1.
      const std::size_t voice = std::stoul(voices[position]) - 1;
      const double frequency = frequencyOf(chord.at(voice));
      const Seconds onset = onsetOf(position);
      // Each tone rings until the end of the bar. Its pan is mirrored, which puts it opposite the
      // pad tone of the same voice.
      add(feltPiano, frequency, onset, barLength - onset,
          bar.dynamic * stress[position] * figureTouch, -voicePans[voice]);
    }
  }

  void playTune(Lead lead, const Bar& bar) {
    std::size_t position = 0;
    for (const std::string& note : words(bar.tune)) {
      const auto colon = note.find(':');
      const std::string pitch = note.substr(0, colon);
      // "G4:2" is a pitch and its length in quavers. Without a colon the whole word is read as a
      // number, and a pitch name throws.
      const std::size_t quavers = std::stoul(note.substr(colon + 1));
      // The position test keeps an overfull bar from reading past the stress and lateness tables
      // before it is reported below.
      if (pitch != rest && position < quaversInBar) {
        playLead(lead, frequencyOf(pitch), onsetOf(position), quaver * quavers,
                 bar.dynamic * stress[position]);
      }
      position += quavers;
    }
    if (position != quaversInBar) throw std::runtime_error{"not a bar: " + std::string{bar.tune}};
  }

  void playLead(Lead lead, double frequency, Seconds onset, Seconds length, double touch) {
    if (lead == Lead::MusicBox) {
      add(musicBox, frequency, onset, length, touch, musicBoxPan);
    } else {
      add(feltPiano, frequency, onset, length, touch, pianoPan);
    }
    if (lead == Lead::Both) {
      // The music box doubles the piano an octave higher and more softly.
      add(musicBox, 2 * frequency, onset, length, touch * doublingTouch, musicBoxPan);
    }
  }

  void add(const Instrument& instrument, double frequency, Seconds onset, Seconds length,
           double touch, double pan) {
    // Onsets count from the start of the bar. The instrument is kept by address, which is how
    // tieOver() recognises the pad.
    performance_.notes.push_back(
        {&instrument, frequency, performance_.length + onset, length, touch, pan});
  }

  Performance performance_;
};

}  // namespace

Performance perform(std::span<const Section> sections) {
  Ensemble ensemble;
  for (const Section& section : sections) {
    for (const Bar& bar : section.bars) ensemble.play(section, bar);
  }
  return ensemble.performance();
}

}  // namespace vestry::music
