/*
 * Cuts words of the text sources into pieces and turns them into positive numbers and sweeps.
 */
#include "audio/words.h"

#include <algorithm>
#include <cmath>

namespace bake {

// There is always at least one piece, and empty ones are kept: "200>>100" gives three, and toSweep
// then refuses the empty one in the middle.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::pair<std::string, std::string> cutAt(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    return {std::string(text.substr(0, at)), std::string(at == text.npos ? "" : text.substr(at + 1))};
}

double Sweep::at(double progress) const {
    if (points.size() == 1) return points.front();
    const double place = progress * static_cast<double>(points.size() - 1);
    // Progress 1 still belongs to the last segment, as no point follows the last one. With
    // 200>800>100, a progress of 0.25 gives place 0.5 and 200 * 4^0.5 = 400.
    const size_t from = std::min(static_cast<size_t>(place), points.size() - 2);
    return points[from] * std::pow(points[from + 1] / points[from], place - static_cast<double>(from));
}

double toPositive(const Line& line, std::string_view word) {
    const double number = line.toNumber(word);
    if (!std::isfinite(number) || number <= 0) line.fail("expected a number above zero, found " + std::string(word));
    return number;
}

Sweep toSweep(const Line& line, std::string_view word) {
    Sweep sweep;
    for (const auto& point : splitAt(word, '>')) sweep.points.push_back(toPositive(line, point));
    return sweep;
}

}  // namespace bake
