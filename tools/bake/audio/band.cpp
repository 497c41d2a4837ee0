/*
 * Reads the band file, in which each line defines an instrument, a drum or part of a groove, by
 * name. Groove lines copy their drums out of the band as read so far, so a drum has to be defined
 * above the grooves that use it.
 */
#include "audio/band.h"

#include "audio/words.h"

namespace bake {
namespace {

constexpr int kDrumBank = 128;

const std::map<std::string_view, std::vector<DrumLine> Groove::*> kGrooveLines = {
    {"beat", &Groove::beat}, {"start", &Groove::start}, {"fill", &Groove::fill}};

void readGrooveLine(const Line& line, const std::vector<std::string>& words, Band& band) {
    // The keyword selects which list of the groove to extend. Naming a groove creates it, and
    // further lines with the same keyword and name add to it.
    auto& drumLines = band.grooves[words[1]].*lookUp(kGrooveLines, words[0], line, "keyword");
    for (size_t i = 2; i < words.size(); ++i) {
        const auto [drum, pattern] = cutAt(words[i], '=');
        drumLines.push_back({lookUp(band.drums, drum, line, "drum"), toPattern(line, pattern, "Xxo")});
    }
}

}  // namespace

Pattern toPattern(const Line& line, std::string_view word, std::string_view notes) {
    const Pattern pattern = splitAt(word, '|');
    for (const std::string& bar : pattern) {
        // A bar without letters is refused, as there would be nothing to share its time.
        if (bar.empty() || bar.find_first_not_of(std::string(notes) + "-.") != bar.npos) {
            line.fail("\"" + std::string(word) + "\" is not a pattern of " + std::string(notes));
        }
    }
    return pattern;
}

Band readBand(const std::vector<Line>& lines) {
    Band band;
    for (const Line& line : lines) {
        const auto words = line.words();
        if (words.size() < 3) line.fail("expected a keyword, a name and its values");
        if (words[0] == "instrument") {
            band.instruments[words[1]] = {.program = line.toInt(words[2])};
        } else if (words[0] == "drum") {
            if (words.size() != 6) line.fail("expected \"drum NAME KIT KEY DECIBELS PAN\"");
            // The kit number becomes the program within the drum bank.
            const Player player{{kDrumBank, line.toInt(words[2])}, line.toNumber(words[4]), line.toInt(words[5])};
            band.drums[words[1]] = {player, line.toInt(words[3])};
        } else {
            readGrooveLine(line, words, band);
        }
    }
    return band;
}

}  // namespace bake
