/*
 * Turns a score into timed strokes for each player. Sections are laid end to end; in each, the
 * parts yield notes in ticks, taken from the melody, the counter line or a pattern on the chords,
 * and the drum lines yield theirs from the groove. All of them pass through one step that applies
 * the dynamics and turns ticks into seconds. Strokes are appended part after part, so a player's
 * list is not in order of time.
 */
#include "audio/arranger.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace bake {
namespace {

constexpr int kAccent = 106;
constexpr int kPlain = 92;
constexpr int kGhost = 66;
constexpr int kLoudest = 127;

// Each note ends this much early, so that it never cuts off the next one on its key.
constexpr double kBreathSeconds = 0.012;

struct Step {
    int tick = 0;
    int ticks = 0;
    char letter = 0;
};

// Bars are counted from the start of the section, and so is the round of the pattern: a fill of
// two bars that begins in bar 7 starts with its second bar.
std::vector<Step> stepsOf(const Pattern& pattern, const Bars& bars, int firstBar, int endBar) {
    std::vector<Step> steps;
    for (int bar = firstBar; bar < endBar; ++bar) {
        const std::string& letters = pattern[bar % pattern.size()];
        const int count = static_cast<int>(letters.size());
        for (int i = 0; i < count; ++i) {
            // Both ends are rounded the same way, so the steps fill the bar without gaps. Three
            // letters in 100 ticks get 33, 33 and 34.
            const int from = bars.barTicks * i / count;
            const int ticks = bars.barTicks * (i + 1) / count - from;
            if (letters[i] != '-') {
                steps.push_back({bar * bars.barTicks + from, ticks, letters[i]});
            } else if (!steps.empty()) {
                // A hold lengthens whatever came before, even across a bar line. At the very start
                // there is nothing to hold, and the time stays silent.
                steps.back().ticks += ticks;
            }
        }
    }
    // Rests are dropped only now, because a hold after a rest must lengthen the rest and not the
    // note before it.
    std::erase_if(steps, [](const Step& step) { return step.letter == '.'; });
    return steps;
}

/// The note of the chord from which the bass steps most smoothly to the key.
int approach(const Chord& chord, int key) {
    // Starts at distance 1, so the key itself is never the answer, and the lower neighbour wins a
    // tie. Towards F (41) over a C chord this gives E (40).
    for (int distance = 1;; ++distance) {
        if (chord.holds(key - distance)) return key - distance;
        if (chord.holds(key + distance)) return key + distance;
    }
}

std::set<int> keysOf(const Step& step, const Bars& bars, int lowest) {
    const Chord& chord = bars.chordAt(step.tick);
    const int bass = placeFrom(lowest, chord.bass);
    // Over an inverted chord, "3" and "5" are simply the next two notes of the chord.
    const auto above = [&](int key) {
        for (++key; !chord.holds(key);) ++key;
        return key;
    };
    const int third = above(bass);
    // In root position the fifth is read from the chord, since a "5" chord has no third: there
    // above(bass) is already the fifth, and the next note up would be the octave.
    const int fifth = chord.bass == chord.root ? bass + chord.steps[2] : above(third);
    switch (step.letter) {
        case '1': return {bass};
        case '3': return {third};
        case '5': return {fifth};
        // On a plain triad, the next note above the fifth is the octave of the root.
        case '7': return {above(fifth)};
        case '8': return {bass + kOctave};
        case 'a': return {third + kOctave};
        case 'c': return {fifth + kOctave};
        case 'v': return {fifth - kOctave};
        // Leads into the bass of the chord that sounds right after this step, so the step's length
        // must be final by now.
        case '>': return {approach(chord, placeFrom(lowest, bars.chordAt(step.tick + step.ticks).bass))};
    }
    // All chords lie within the same octave, so each voice moves to its nearest note.
    std::set<int> keys;
    // From lowest key 55, C gives 55, 60, 64 and F gives 57, 60, 65. The set also merges the
    // doubled fifth of a "5" chord.
    for (const int interval : chord.steps) keys.insert(placeFrom(lowest, chord.root + interval));
    return keys;
}

std::vector<Note> accompany(const Part& part, const Bars& bars) {
    std::vector<Note> notes;
    for (Step step : stepsOf(part.pattern, bars, 0, bars.count)) {
        // A note held across a change of chord is struck again.
        for (const int end = step.tick + step.ticks; step.tick < end; step.tick += step.ticks) {
            // Finds the first change after this tick, which relies on the chords being sorted by
            // tick. A step from 0 to 96 with a change at 48 becomes two notes of 48 ticks, and
            // only the one on the bar line is accented.
            const auto change = std::ranges::upper_bound(bars.chords, step.tick, {}, &ChordChange::tick);
            step.ticks = (change == bars.chords.end() ? end : std::min(end, change->tick)) - step.tick;
            const int velocity = step.tick % bars.barTicks == 0 ? kAccent : kPlain;
            for (const int key : keysOf(step, bars, part.lowestKey)) {
                notes.push_back({step.tick, step.ticks, key, velocity});
            }
        }
    }
    return notes;
}

/// A second line on the chords' notes, a third or a sixth below the melody wherever they allow it.
std::vector<Note> harmonise(const Tune& tune) {
    std::vector<Note> notes;
    for (Note note : tune.melody) {
        // In order of preference: thirds, sixths, then a fourth and a fifth. If none belongs to
        // the chord, the second line is silent for this note.
        for (const int interval : {3, 4, 8, 9, 5, 7}) {
            if (!tune.bars.chordAt(note.tick).holds(note.key - interval)) continue;
            note.key -= interval;
            notes.push_back(note);
            break;
        }
    }
    return notes;
}

std::vector<Note> notesOf(const Part& part, const Tune& tune) {
    switch (part.follows) {
        case Follows::Melody: return tune.melody;
        case Follows::UnderMelody: return harmonise(tune);
        case Follows::Counter: return tune.counter;
        case Follows::Chords: return accompany(part, tune.bars);
    }
    return {};
}

void addSection(Performance& performance, const Section& section, double start) {
    const Setting& setting = section.setting;
    const Bars& bars = section.tune.bars;
    const auto play = [&](const Player& player, const Note& note, int shift) {
        // The dynamic is a percentage, looked up by how far into the section the note begins; 100
        // leaves the velocity as it is.
        const double force = setting.dynamic.at(static_cast<double>(note.tick) / bars.ticks()) / 100;
        const double from = start + note.tick * setting.tickSeconds;
        const double length = std::max(note.ticks * setting.tickSeconds - kBreathSeconds, kBreathSeconds);
        // The floor is 1 because MIDI takes a note-on of velocity 0 as a note-off.
        const int velocity = std::clamp(static_cast<int>(note.velocity * force), 1, kLoudest);
        performance[player].push_back({from, from + length, note.key + shift, velocity});
    };
    const auto drum = [&](const std::vector<DrumLine>& lines, int firstBar, int endBar) {
        for (const DrumLine& line : lines) {
            for (const Step& step : stepsOf(line.pattern, bars, firstBar, endBar)) {
                const int velocity = step.letter == 'X' ? kAccent : step.letter == 'x' ? kPlain : kGhost;
                // The shift is 0, since a drum's key selects the drum and must not follow the
                // transposition.
                play(line.drum.player, {step.tick, step.ticks, line.drum.key, velocity}, 0);
            }
        }
    };

    for (const auto& [name, part] : setting.parts) {
        for (const Note& note : notesOf(part, section.tune))
            play(part.player, note, part.shift + setting.transposition);
    }
    // With a fill, the beat stops one bar early to make room. Without one it runs to the end, and
    // the last call below has no lines to play.
    const int fillBar = setting.groove.fill.empty() ? bars.count : bars.count - 1;
    drum(setting.groove.start, 0, 1);
    drum(setting.groove.beat, 0, fillBar);
    drum(setting.groove.fill, fillBar, bars.count);
}

}  // namespace

Performance arrange(const Score& score) {
    Performance performance;
    double start = 0;
    for (const Section& section : score.sections) {
        addSection(performance, section, start);
        start += section.seconds();
    }
    return performance;
}

}  // namespace bake
