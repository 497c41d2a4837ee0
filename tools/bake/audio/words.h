#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/source.h"

namespace bake {

std::vector<std::string> splitAt(std::string_view text, char separator);

/// What stands before the first separator and what stands after it, which is nothing when there is none.
std::pair<std::string, std::string> cutAt(std::string_view text, char separator);

/// The value of that name in a table of (name, value) pairs. A name that is not there is the line's mistake.
template <class Table>
const auto& lookUp(const Table& table, std::string_view name, const Line& line, const std::string& kind) {
    for (const auto& row : table) {
        if (row.first == name) return row.second;
    }
    line.fail("unknown " + kind + " \"" + std::string(name) + "\"");
}

/// A value that moves through evenly spaced points, written "200>800>100". All points are above zero.
struct Sweep {
    std::vector<double> points;

    /// Moves by equal ratios, as pitch and loudness are heard. `progress` runs from 0 to 1.
    double at(double progress) const;
};

double toPositive(const Line& line, std::string_view word);
Sweep toSweep(const Line& line, std::string_view word);

}  // namespace bake
