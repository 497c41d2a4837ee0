/*
 * Bakes the game's sounds and music into Ogg files. Sounds are synthesised from recipes on each
 * run, while music is rendered only if its fingerprint differs from the comment stored in the
 * existing file. Both read their sources first and then render in parallel, one output per task.
 */
#include <algorithm>

#include "audio/files.h"
#include "audio/installed.h"
#include "audio/ogg.h"
#include "audio/orchestra.h"
#include "audio/synthesiser.h"
#include "core/job.h"

namespace bake {
namespace {

constexpr double kSoundQuality = 0.5;
constexpr double kMusicQuality = 0.3;

struct Piece {
    std::filesystem::path output;
    std::string fingerprint;
    Score score;
};

std::string fingerprintOf(const std::string& bytes) {
    return std::to_string(std::hash<std::string>()(bytes));
}

void bakeSounds(const Job& job) {
    std::vector<Line> lines;
    for (const auto& file : listSources(job.sources / "sounds", ".sounds")) {
        std::ranges::move(readLines(file), std::back_inserter(lines));
    }
    // Recipes are read before the unwanted ones are dropped, so a mistake in any of them still
    // shows.
    std::vector<Recipe> recipes = readRecipes(lines);
    std::erase_if(recipes, [&](const Recipe& recipe) { return !job.wants(recipe.name); });
    parallelFor(recipes.size(), [&](size_t i) {
        writeOgg(job.output("sound/" + recipes[i].name + ".ogg"), synthesise(recipes[i]), kSoundQuality, "");
    });
}

/// Each baked piece carries a fingerprint of all that went into it, and is left alone while that still matches.
std::vector<Piece> readChangedPieces(const Job& job) {
    const auto bandFile = job.sources / "music/band.txt";
    const Band band = readBand(readLines(bandFile));
    // The running program is part of the fingerprint, along with the instrument bank and the band
    // file, so a change to one of these renders each wanted piece anew.
    const std::string common =
        fingerprintOf(readBytes("/proc/self/exe") + readBytes(kInstrumentBank) + readBytes(bandFile));
    std::vector<Piece> pieces;
    for (const auto& file : listSources(job.sources / "music", ".abc")) {
        const std::vector<Line> lines = readAllLines(file);
        if (lines.empty() || !lines[0].text.starts_with("X:")) Line{file, 1}.fail("expected X: and the music number");
        // A first line of "X:12" makes the piece bgm12.
        const std::string name = "bgm" + std::to_string(lines[0].toInt(lines[0].text.substr(2)));
        if (!job.wants(name + ".ogg")) continue;
        Piece piece{job.output("sound/" + name + ".ogg"), fingerprintOf(common + readBytes(file))};
        if (std::ranges::count(pieces, piece.output, &Piece::output) > 0) lines[0].fail("the number is taken");
        // An unchanged piece keeps an empty score, which marks it for removal below.
        if (readOggComment(piece.output) != piece.fingerprint) piece.score = readScore(lines, band);
        pieces.push_back(std::move(piece));
    }
    // Unchanged pieces stay in the list until here so that a number used twice is noticed even if
    // the first piece needs no work.
    std::erase_if(pieces, [](const Piece& piece) { return piece.score.sections.empty(); });
    return pieces;
}

void bakeMusic(const Job& job) {
    std::vector<Piece> pieces = readChangedPieces(job);
    // The longest go first, so that the cores finish together.
    std::ranges::stable_sort(pieces, std::greater(), [](const Piece& piece) { return piece.score.seconds(); });
    parallelFor(pieces.size(), [&](size_t i) {
        // Storing the fingerprint as the comment is what lets the next run skip this piece.
        writeOgg(pieces[i].output, perform(pieces[i].score), kMusicQuality, pieces[i].fingerprint);
    });
    job.write("licences/instrument-bank.txt",
              readBytes(kInstrumentBankCopyright) + "\n" + readBytes(kInstrumentBankLicence));
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    return bake::run(argc, argv, [](const bake::Job& job) {
        bake::bakeSounds(job);
        bake::bakeMusic(job);
    });
}
