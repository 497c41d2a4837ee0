#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// One line of a text source. It knows where it came from, so a mistake in it can be named.
struct Line {
    std::string file;
    int number = 0;
    std::string text;

    /// Stops the bake with "file:line: message".
    [[noreturn]] void fail(const std::string& message) const;

    /// The text split at blanks. A word in double quotes may hold blanks and loses its quotes.
    std::vector<std::string> words() const;
    int toInt(std::string_view word) const;
    double toNumber(std::string_view word) const;
};

/// Every line of the file, as it stands.
std::vector<Line> readAllLines(const std::filesystem::path& file);

/// The lines that say something: none that is blank or a `//` comment.
std::vector<Line> readLines(const std::filesystem::path& file);

/// The files with that extension (".map") in the folder and below, sorted by path.
std::vector<std::filesystem::path> listSources(const std::filesystem::path& folder, std::string_view extension);

}  // namespace bake
