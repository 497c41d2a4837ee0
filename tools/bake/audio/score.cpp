/*
 * Reads a score in ABC with `%%` directives and turns it into sections. `ScoreReader` gathers
 * lines until the next `P:` or the end of the score closes the section, and only then are its
 * voices measured and transcribed. Fields and settings carry over from section to section, while
 * the notes and the tune start afresh. Closed tunes are kept by name for `%%repeat`.
 */
#include "audio/score.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace bake {
namespace {

constexpr double kShortestLoopSeconds = 40;
constexpr double kLongestRingSeconds = 5;
constexpr double kSoftDecibels = 5;

// clang-format off
const std::map<std::string_view, Part> kParts = {
    //                                    dB   pan   lowest key
    {"lead",    {Follows::Melody,      {{},   0,   4}}},
    {"double",  {Follows::Melody,      {{},  -6, -16}}},
    {"under",   {Follows::UnderMelody, {{},  -7,  22}}},
    {"counter", {Follows::Counter,     {{},  -5, -26}}},
    {"pad",     {Follows::Chords,      {{}, -14, -12}, 53}},
    {"stabs",   {Follows::Chords,      {{}, -12,  28}, 55}},
    {"figure",  {Follows::Chords,      {{},  -8, -32}, 48}},
    {"sparkle", {Follows::Chords,      {{}, -13,  36}, 67}},
    {"bass",    {Follows::Chords,      {{},  -5,   0}, 34}},
    {"pulse",   {Follows::Chords,      {{},  -6,  12}, 41}},
};
// clang-format on

class ScoreReader {
public:
    explicit ScoreReader(const Band& band) : band_(band) {}

    void read(const Line& line) {
        const std::string& text = line.text;
        // Tested before the comment sign, since a directive starts with one too.
        if (text.starts_with("%%")) {
            readDirective(line);
        } else if (text.size() > 1 && text[1] == ':' && std::isupper(static_cast<unsigned char>(text[0]))) {
            readField(line);
        } else if (!text.starts_with('%') && !line.words().empty()) {
            if (!heading_) line.fail("notes must stand in a section, after P:");
            (inCounter_ ? counter_ : melody_).push_back(line);
        }
    }

    Score finish(const Line& last) {
        // No heading follows the last section to close it.
        closeSection();
        const double seconds = score_.seconds();
        const std::string lasts = "the music lasts " + std::to_string(seconds) + " s";
        // A loop must last at least 40 s. Under `%%once 30` the notes may fill 25 to 30 s, and
        // what remains is left for the ring.
        if (!score_.fixedSeconds) {
            if (seconds < kShortestLoopSeconds) last.fail(lasts + ", too short for a loop");
        } else if (seconds > *score_.fixedSeconds || seconds < *score_.fixedSeconds - kLongestRingSeconds) {
            last.fail(lasts + ", which does not fit %%once");
        }
        return score_;
    }

private:
    void readField(const Line& line) {
        const std::string value = line.text.substr(2);
        switch (line.text[0]) {
            case 'X':
            case 'T': break;
            case 'M': fields_.metre = line; break;
            case 'L': fields_.unit = line; break;
            case 'K': fields_.key = line; break;
            case 'Q': {
                const auto [beat, perMinute] = cutAt(value, '=');
                // "1/4=120" is 480 ticks, 120 times a minute: 60 / 57600 s for a tick, so that a
                // quarter note lasts 0.5 s.
                setting_.tickSeconds = 60 / (toTicks(line, beat) * toPositive(line, perMinute));
                break;
            }
            case 'P':
                // Closes the section above first, so fields and directives that stand between its
                // notes and this heading still apply to it, and to the whole of it.
                closeSection();
                heading_ = line;
                break;
            case 'V':
                if (value != "1" && value != "2") line.fail("the voices are 1 and 2");
                inCounter_ = value == "2";
                break;
            default: line.fail("unknown field");
        }
    }

    void readDirective(const Line& line) {
        const auto words = line.words();
        const std::string name = words[0].substr(2);
        if (words.size() < 2) line.fail(words[0] + " needs a value");
        if (name == "once") {
            score_.fixedSeconds = toPositive(line, words[1]);
        } else if (name == "repeat") {
            // Brings back the bars, melody and counter of a section already closed. Notes written
            // in this section replace the voice they belong to.
            tune_ = lookUp(tunes_, words[1], line, "section");
        } else if (name == "transpose") {
            setting_.transposition = line.toInt(words[1]);
        } else if (name == "dynamic") {
            setting_.dynamic = toSweep(line, words[1]);
        } else if (name == "drums") {
            setting_.groove = lookUp(band_.grooves, words[1], line, "groove");
        } else if (name == "tacet") {
            for (size_t i = 1; i < words.size(); ++i) silence(line, words[i]);
        } else {
            // Starts from the table's defaults and not from the part as it was, so an earlier `up`
            // or `soft` is dropped.
            setting_.parts[name] = readPart(line, words, lookUp(kParts, name, line, "directive"));
        }
    }

    void silence(const Line& line, const std::string& name) {
        if (name == "drums") {
            setting_.groove = {};
        } else if (setting_.parts.erase(name) == 0) {
            line.fail("no part \"" + name + "\" is playing");
        }
    }

    Part readPart(const Line& line, const std::vector<std::string>& words, Part part) const {
        part.player.instrument = lookUp(band_.instruments, words[1], line, "instrument");
        for (size_t i = 2; i < words.size(); ++i) {
            if (words[i] == "up" || words[i] == "down") {
                // Repeated words add up: `up up` raises the part by two octaves, and `soft soft`
                // lowers it by 10 dB.
                part.shift += words[i] == "up" ? kOctave : -kOctave;
            } else if (words[i] == "soft") {
                part.player.decibels -= kSoftDecibels;
            } else {
                part.pattern = toPattern(line, words[i], "x13578acv>");
            }
        }
        return part;
    }

    Passage passageOf(std::vector<Line>& lines) const {
        Passage passage = fields_;
        // The swap empties the caller's list for the next section, as `fields_` itself holds no
        // lines.
        passage.lines.swap(lines);
        return passage;
    }

    void readVoices() {
        // The melody goes first, as the counter is compared with its bars. Without a melody of its
        // own, the section keeps the bars that `%%repeat` brought.
        if (const Passage melody = passageOf(melody_); !melody.lines.empty()) {
            tune_.bars = measure(melody);
            tune_.melody = transcribe(melody);
        }
        // `chordAt` would have nothing to return for a tick before the first chord.
        if (tune_.bars.chords.empty() || tune_.bars.chords.front().tick != 0) {
            heading_->fail("the section must begin with a chord");
        }
        if (const Passage counter = passageOf(counter_); !counter.lines.empty()) {
            if (measure(counter).ticks() != tune_.bars.ticks())
                counter.lines.back().fail("the voices differ in length");
            tune_.counter = transcribe(counter);
        }
    }

    void closeSection() {
        if (!heading_) return;
        // A line number of 0 marks a field that has not been given yet.
        if (!fields_.metre.number || !fields_.unit.number || !fields_.key.number || setting_.tickSeconds == 0) {
            heading_->fail("M:, L:, Q: and K: must all be given");
        }
        readVoices();
        // Stored before the exchange below empties `tune_`. The settings are only copied, so they
        // stay for the next section. A name used again replaces the earlier tune.
        tunes_[heading_->text.substr(2)] = tune_;
        score_.sections.push_back({std::exchange(tune_, {}), setting_});
        inCounter_ = false;
    }

    // Held by reference, so the band must outlive the reader.
    const Band& band_;
    Score score_;
    std::map<std::string, Tune> tunes_;
    Passage fields_;
    Setting setting_;
    std::optional<Line> heading_;
    Tune tune_;
    std::vector<Line> melody_;
    std::vector<Line> counter_;
    bool inCounter_ = false;
};

}  // namespace

double Score::seconds() const {
    double sum = 0;
    // Sections may differ in tempo, so seconds are summed and not ticks.
    for (const Section& section : sections) sum += section.seconds();
    return sum;
}

Score readScore(const std::vector<Line>& lines, const Band& band) {
    ScoreReader reader(band);
    for (const Line& line : lines) reader.read(line);
    // Faults of the whole piece are reported at the last line, so there must be at least one.
    return reader.finish(lines.back());
}

}  // namespace bake
