/*
 * Renders written notes as sums of sine waves. PlayNotes splits the text into words and keeps the
 * time in steps, Frequency turns a note's name into hertz, and PlayNote builds the tone from the
 * partials and envelope of its instrument. The notes are mixed on top of each other, so one may
 * ring on into the next.
 */
#include "packer/sound/instruments.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

namespace packer {
namespace {

// So long a decay that the partial holds its level, and only the envelope ends it.
constexpr double kNever = 1e9;

// One sine of a tone: its frequency as a multiple of the note's, and its starting amplitude.
struct Partial {
  double ratio, level;
  double decay;  // Seconds in which it falls to about a third.
};

struct Instrument {
  // Seconds until full level. Like the release it is a divisor, so it must be above 0.
  double attack;
  double release;  // How long it sounds on after its note has ended.
  double vibrato;  // As a share of the pitch.
  std::vector<Partial> partials;
};

// Partials that lie a hair apart beat slowly against each other, which makes a tone warm.
const std::map<std::string, Instrument> kInstruments = {
    {"celesta",
     {0.005, 1.0, 0, {{1, 1, 0.9}, {1.002, 0.2, 1.1}, {2, 0.14, 0.45}, {3, 0.04, 0.2}, {4, 0.1, 0.12}}}},
    {"chime", {0.004, 0.7, 0, {{1, 1, 0.3}, {2, 0.2, 0.15}, {2.76, 0.1, 0.08}, {5.4, 0.03, 0.03}}}},
    {"marimba", {0.004, 0.25, 0, {{1, 1, 0.09}, {2, 0.08, 0.05}, {4, 0.18, 0.02}}}},
    {"harp",
     {0.006, 0.85, 0, {{1, 1, 0.8}, {2, 0.42, 0.5}, {3, 0.17, 0.3}, {4, 0.08, 0.2}, {5, 0.035, 0.12}}}},
    {"bass", {0.02, 0.3, 0, {{1, 1, 1.3}, {2, 0.45, 0.8}, {3, 0.14, 0.4}, {4, 0.04, 0.25}}}},
    {"flute", {0.09, 0.16, 0.004, {{1, 1, 5}, {2, 0.2, 4}, {3, 0.07, 3}, {4, 0.015, 2}}}},
    {"strings",
     {0.55,
      0.7,
      0.0015,
      {{1, 0.7, kNever},
       {0.997, 0.3, kNever},
       {1.004, 0.25, kNever},
       {1.996, 0.18, kNever},
       {2.005, 0.14, kNever},
       {3.003, 0.08, kNever},
       {3.99, 0.03, kNever}}}},
};

double Frequency(const std::string& note) {
  // The place in this string is the number of semitones above C, with dots for the black keys: E
  // is 4, A is 9.
  const size_t letter = note.empty() ? std::string::npos : std::string_view("C.D.EF.G.A.B").find(note[0]);
  const std::string accidental = note.size() > 2 ? note.substr(1, note.size() - 2) : "";
  if (letter == std::string::npos || !std::isdigit(note.back()) ||
      !(accidental.empty() || accidental == "#" || accidental == "b")) {
    throw std::runtime_error(fmt::format("\"{}\" is not a note", note));
  }
  // Counted from C4: A4 is 9 and gives 440 Hz; Bb3 is -12 + 11 - 1 = -2 and gives about 233 Hz.
  const int semitones =
      12 * (note.back() - '4') + static_cast<int>(letter) + (accidental == "#") - (accidental == "b");
  return 440 * std::exp2((semitones - 9) / 12.0);
}

Signal PlayNote(const Instrument& instrument, double frequency, double seconds) {
  Signal signal(Samples(seconds + instrument.release));
  double phase = 0;
  for (size_t n = 0; n < signal.size(); ++n) {
    const double time = Seconds(n);
    const double vibrato = instrument.vibrato * Eased(time / 0.5) * std::sin(kTurn * 5 * time);
    // Summed up sample by sample, so the vibrato bends the pitch without a jump in the wave.
    phase += kTurn * frequency * (1 + vibrato) / kSampleRate;
    double sum = 0;
    for (const Partial& partial : instrument.partials) {
      // Above half the sample rate a sine would fold back as a false, lower tone. The limit of
      // 17640 Hz keeps well clear of that.
      if (frequency * partial.ratio > kSampleRate * 0.4) continue;
      sum += partial.level * std::exp(-time / partial.decay) * std::sin(phase * partial.ratio);
    }
    // The second factor stays 1 until the note ends, as Eased holds negative shares at 0, and then
    // falls to 0 over the release.
    const double envelope =
        Eased(time / instrument.attack) * (1 - Eased((time - seconds) / instrument.release));
    signal[n] = static_cast<float>(sum * envelope);
  }
  return signal;
}

}  // namespace

Signal PlayNotes(const std::string& instrument, const std::string& notes, double seconds_per_step) {
  if (!kInstruments.contains(instrument)) {
    throw std::runtime_error(fmt::format("there is no instrument \"{}\"", instrument));
  }
  Signal signal;
  std::istringstream words(notes);
  // The accent below follows it round every 6 steps: 1 at step 0, 0.76 at step 3.
  double step = 0;
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    const size_t colon = word.find(':');
    const double length = colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1));
    // A player leans on some notes more than on others; evenness sounds like a machine.
    const double accent = 0.88 + 0.12 * std::cos(step * std::numbers::pi / 3);
    // A rest ends this loop before anything is mixed, yet still moves the step on. A rest at the
    // very end therefore adds no length to the signal.
    std::istringstream chord(word.substr(0, colon));
    for (std::string note; std::getline(chord, note, '+') && note != "-";) {
      Mix(signal, PlayNote(kInstruments.at(instrument), Frequency(note), length * seconds_per_step),
          Samples(step * seconds_per_step), accent);
    }
    step += length;
  }
  return signal;
}

}  // namespace packer
