/*
 * Reads text sources as lines that remember their file and number, and cuts and converts the words
 * in them. Mistakes in a line go through Line::fail, so the message names the place.
 */
#include "core/source.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace bake {
namespace {

constexpr std::string_view kBlanks = " \t\r";

template <class Number>
Number parse(const Line& line, std::string_view word, const std::string& expected) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "12px" is refused, though from_chars finds 12 in it.
    if (error != std::errc{} || end != word.data() + word.size()) {
        line.fail("expected " + expected + ", found \"" + std::string(word) + "\"");
    }
    return value;
}

}  // namespace

void Line::fail(const std::string& message) const {
    throw std::runtime_error(file + ":" + std::to_string(number) + ": " + message);
}

std::vector<std::string> Line::words() const {
    std::vector<std::string> words;
    for (size_t at = text.find_first_not_of(kBlanks); at != std::string::npos;) {
        const bool quoted = text[at] == '"';
        if (quoted) ++at;
        // A quotation ends at the next quote, so "" gives an empty word. A quote in the middle of
        // an unquoted word is an ordinary letter.
        const size_t end = text.find_first_of(quoted ? "\"" : kBlanks, at);
        if (quoted && end == std::string::npos) fail("the quotation does not end");
        words.push_back(text.substr(at, end - at));
        // Steps over the blank or the closing quote. The last word may reach the end of the text,
        // where there is nothing to step over.
        at = end == std::string::npos ? end : text.find_first_not_of(kBlanks, end + 1);
    }
    return words;
}

int Line::toInt(std::string_view word) const {
    return parse<int>(*this, word, "a whole number");
}

double Line::toNumber(std::string_view word) const {
    return parse<double>(*this, word, "a number");
}

std::vector<Line> readAllLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::vector<Line> lines;
    for (std::string text; std::getline(in, text);) {
        lines.push_back({file.string(), static_cast<int>(lines.size()) + 1, text});
    }
    return lines;
}

std::vector<Line> readLines(const std::filesystem::path& file) {
    std::vector<Line> lines = readAllLines(file);
    // The numbers were given before this, so the lines that stay keep their true place in the
    // file.
    std::erase_if(lines, [](const Line& line) {
        const size_t start = line.text.find_first_not_of(kBlanks);
        return start == std::string::npos || line.text.compare(start, 2, "//") == 0;
    });
    return lines;
}

std::vector<std::filesystem::path> listSources(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directories are listed in no fixed order; sorting makes each bake go through the files
    // alike.
    std::ranges::sort(files);
    return files;
}

}  // namespace bake
