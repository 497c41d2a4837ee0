/*
 * Feeds short texts to the readers of scores and recipes, and checks either the message of a
 * mistake or what is made from the text: the keys of a part, the samples of a clip or the bytes of
 * an Ogg file. scoreOf sets a fixed header before a tune, and keysPlayed arranges such a tune and
 * reads the strokes of one part. Messages are matched from their first character, so the line
 * number counts as much as the wording.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "audio/arranger.h"
#include "audio/files.h"
#include "audio/ogg.h"
#include "audio/orchestra.h"
#include "audio/synthesiser.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

struct Mistake {
    std::string text;
    std::string message;
};

// The size is read before the line is added, so numbering starts at 1. Empty lines are numbered
// like the others as long as splitAt returns them.
std::vector<Line> linesOf(const std::string& text) {
    std::vector<Line> lines;
    for (const auto& line : splitAt(text, '\n')) lines.push_back({"source", static_cast<int>(lines.size()) + 1, line});
    return lines;
}

/// A bar lasts 2 s, and the body begins on line 7.
Score scoreOf(const std::string& body) {
    // The flute is the only instrument of the band, which is what makes "kazoo" unknown.
    const Band band = readBand(linesOf("instrument flute 73"));
    return readScore(linesOf("X:1\nM:4/4\nL:1/8\nQ:1/4=120\nK:G\nP:A\n" + body), band);
}

// Returns the strokes of the first entry of the performance only, so a tune should have one part.
// The "%%once 5" line matters: without it a tune of one bar is refused, as the last of the
// mistakes below shows.
std::vector<int> keysPlayed(const std::string& body) {
    const Performance performance = arrange(scoreOf("%%once 5\n" + body));
    std::vector<int> keys;
    for (const Stroke& stroke : performance.begin()->second) keys.push_back(stroke.key);
    return keys;
}

TEST(Score, AMistakeIsReportedAtItsLine) {
    const std::vector<Mistake> mistakes = {
        {"\"G\"G8 |\nG8 | G7 |", "source:8: bar 3 of the section is too short"},
        {"\"G\"(3GAB G>A G/A/ G4 |", "source:7: bar 1 of the section is too long"},
        {"\"G\"G8 | G8", "source:7: the line does not end with a bar line"},
        {"\"Gx\"G8 |", "source:7: unknown kind of chord"},
        {"G8 |", "source:6: the section must begin with a chord"},
        {"\"G\"G8 | G8 |\nV:2\nD8 |", "source:9: the voices differ in length"},
        {"\"G\"G8 |\nG4- A4 |", "source:8: "},
        {"%%lead kazoo", "source:7: unknown instrument"},
        {"%%repeat B", "source:7: unknown section"},
        {"\"G\"G8 |", "source:7: the music lasts 2.0"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { scoreOf(mistake.text); }, ThrowsMessage<std::runtime_error>(StartsWith(mistake.message)));
    }
}

TEST(Score, PartsFollowTheKeyAndTheChords) {
    // The written G is key 67, and "up" lifts it an octave to 79. The key of G makes F sharp, 78,
    // until "=" lowers it to 77. The tie joins the last two notes, so four notes give three
    // strokes.
    EXPECT_THAT(keysPlayed("%%lead flute up\n\"G\"G2 F2 =F2- F2 |"), ElementsAre(79, 78, 77));
    EXPECT_THAT(keysPlayed("%%under flute\n\"G\"B4 G4 |"), ElementsAre(67, 59));
    EXPECT_THAT(keysPlayed("%%bass flute 15-.\n\"G\"G4 \"D/F#\"A4 |"), ElementsAre(43, 50, 50));
    EXPECT_THAT(keysPlayed("%%lead flute\n\"G\"G8 |\nP:B\n%%repeat A\n%%transpose 2"), ElementsAre(67, 69));
}

// At six quarters a minute an eighth lasts 5 s and the bar 40 s, hence frameAt(40). The first 35 s
// are rest, so sound among the first 200 samples can only be the tail of the final G, carried
// round to the start.
TEST(Score, ALoopHasItsExactLengthAndRingsOnIntoItsStart) {
    const Clip clip = perform(scoreOf("Q:1/4=6\n%%lead flute\n\"G\"z7 G |"));
    EXPECT_EQ(clip.frames(), clip.frameAt(40));
    EXPECT_GT(std::ranges::max(std::vector(clip.samples.begin(), clip.samples.begin() + 200)), 0.02);
    // Size less channels is the first sample of the last frame, so both values belong to the same
    // channel. A large step between them would be heard as a click at the seam.
    EXPECT_NEAR(clip.samples.front(), clip.samples[clip.samples.size() - clip.channels], 0.06);
}

TEST(Recipe, AMistakeIsReportedAtItsLine) {
    const std::vector<Mistake> mistakes = {
        {"sine 440", "source:1: expected \"sound NAME\""},
        {"sound a\nsound b\nnoise", "source:1: the sound has no layers"},
        {"sound a\nnoise\nsound a\nnoise", "source:3: there is already"},
        {"sound a\nsine 440>0", "source:2: expected a number above zero"},
        {"sound a\nsine A4 loud=2", "source:2: unknown setting"},
        {"sound a\nnoise for=.1 hold=.2", "source:2: attack and hold"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { readRecipes(linesOf(mistake.text)); },
                    ThrowsMessage<std::runtime_error>(StartsWith(mistake.message)));
    }
}

TEST(Recipe, EvenAnOverdrivenSoundDoesNotClipAndBakesToTheSameBytes) {
    const Recipe recipe = readRecipes(linesOf("sound a trim=20 echo=.05\nnoise low=3000>200\nsaw A3 vowel=a>o"))[0];
    for (const float sample : synthesise(recipe).samples) ASSERT_LT(std::abs(sample), 0.8);

    const ScratchFolder folder;
    // The recipe is synthesised afresh for each file, so equal bytes vouch for the noise layer as
    // well as for the encoder.
    for (const char* name : {"first.ogg", "second.ogg"}) writeOgg(folder / name, synthesise(recipe), 0.5, "mark");
    EXPECT_TRUE(readBytes(folder / "first.ogg") == readBytes(folder / "second.ogg"));
    EXPECT_EQ(readOggComment(folder / "first.ogg"), "mark");
}

}  // namespace
}  // namespace bake
