/*
 * Walks through the ABC text of one voice symbol by symbol and adds up the note lengths in ticks.
 * `measure` feeds the lines in order to one `BarCounter`, whose view of the text shrinks from the
 * front as symbols are taken. Each bar line checks the sum against the metre and clears it, and
 * each quoted chord is stamped with the time reached so far. The resulting `Bars` can then tell
 * which chord holds at a tick.
 */
#include "audio/notation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/words.h"

namespace bake {
namespace {

constexpr std::string_view kNotesAndRests = "ABCDEFGabcdefgz";
constexpr std::string_view kTimeless = " \t\r^_=-.()";

int fieldTicks(const Line& field) {
    return toTicks(field, cutAt(field.text, ':').second);
}

/// Follows the time through ABC. It leaves the pitches to abc2midi, which only warns of a wrong bar, and not of all.
class BarCounter {
public:
    explicit BarCounter(const Passage& passage)
        : bars_{.barTicks = fieldTicks(passage.metre)}, unit_(fieldTicks(passage.unit)) {}

    void read(const Line& line) {
        rest_ = std::string_view(line.text).substr(0, line.text.find('%'));
        while (!rest_.empty()) readSymbol(line);
        if (filled_ > 0) line.fail("the line does not end with a bar line");
    }

    const Bars& bars() const { return bars_; }

private:
    void readSymbol(const Line& line) {
        const char letter = rest_.front();
        rest_.remove_prefix(1);
        if (letter == '"') {
            // Closed bars plus the part filled so far: after two bars of 4/4 and a half note, 2 *
            // 1920 + 960 = 4800.
            const int tick = bars_.ticks() + static_cast<int>(std::lround(filled_));
            bars_.chords.push_back({tick, toChord(line, takeUntil(line, '"'))});
        } else if (letter == '|') {
            // A double bar line has to count as one, or its second stroke would close an empty
            // bar.
            take("|]");
            closeBar(line);
        } else if (letter == '(' && !take("3").empty()) {
            tripletLeft_ = 3;
        } else if (letter == '[') {
            // Only the length after the bracket counts, so "[CE]2" takes the time of a single
            // "C2".
            takeUntil(line, ']');
            addNote(line);
        } else if (kNotesAndRests.find(letter) != kNotesAndRests.npos) {
            take(",'");
            addNote(line);
        } else if (kTimeless.find(letter) == kTimeless.npos) {
            line.fail(std::string("unexpected \"") + letter + "\"");
        }
    }

    // With a unit of 240 ticks, "A3/2" gives 360, "A//" 60, and "A>B" 360 and 120: the halved
    // share waits in `nextShare_` for the next note.
    void addNote(const Line& line) {
        constexpr std::string_view kDigits = "0123456789";
        double ticks = unit_ * std::exchange(nextShare_, 1);
        if (const auto times = take(kDigits); !times.empty()) ticks *= toPositive(line, times);
        if (const auto slashes = take("/"); !slashes.empty()) {
            const auto divisor = take(kDigits);
            ticks /= divisor.empty() ? std::exp2(slashes.size()) : toPositive(line, divisor);
        }
        if (tripletLeft_ > 0) {
            ticks *= 2.0 / 3;
            --tripletLeft_;
        }
        if (take(">") == ">") {
            ticks *= 1.5;
            nextShare_ = 0.5;
        }
        filled_ += ticks;
    }

    void closeBar(const Line& line) {
        ++bars_.count;
        // Rounding absorbs the tiny errors that thirds leave in the sum.
        if (const long surplus = std::lround(filled_) - bars_.barTicks; surplus != 0) {
            line.fail("bar " + std::to_string(bars_.count) + " of the section is too " +
                      (surplus > 0 ? "long" : "short"));
        }
        filled_ = 0;
    }

    std::string_view take(std::string_view letters) {
        const auto taken = rest_.substr(0, rest_.find_first_not_of(letters));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view takeUntil(const Line& line, char closer) {
        const auto taken = rest_.substr(0, rest_.find(closer));
        if (taken.size() == rest_.size()) line.fail(std::string("a closing ") + closer + " is missing");
        rest_.remove_prefix(taken.size() + 1);
        return taken;
    }

    Bars bars_;
    int unit_;
    std::string_view rest_;
    double filled_ = 0;
    double nextShare_ = 1;
    int tripletLeft_ = 0;
};

}  // namespace

const Chord& Bars::chordAt(int tick) const {
    // The last change at or before the tick. One must exist, which `ScoreReader` ensures by asking
    // for a chord at tick 0.
    return std::prev(std::ranges::upper_bound(chords, tick, {}, &ChordChange::tick))->chord;
}

int toTicks(const Line& line, std::string_view fraction) {
    const auto [count, note] = cutAt(fraction, '/');
    return static_cast<int>(kWholeNoteTicks * toPositive(line, count) / toPositive(line, note));
}

Bars measure(const Passage& passage) {
    BarCounter counter(passage);
    for (const Line& line : passage.lines) counter.read(line);
    return counter.bars();
}

}  // namespace bake
