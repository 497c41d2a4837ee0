/*
 * Turns text sources into a property list of keys and strings. Reading groups a heading with the
 * indented lines below it, splits them into cells at the bars, and hands the heading and its texts
 * to add. There the kind's slots decide how many texts are due, in which language and under which
 * keys. The results gather in one sorted map, which toPropertyList writes out in key order.
 */
#include "text/text_table.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>

#include <pugixml.hpp>

namespace bake {
namespace {

enum class Language { English, Chinese };
using enum Language;

/// One text of an entry. Its key is the pattern with the entry's number in place of the '#'.
struct Slot {
    Language language;
    // Needs a '#', since add replaces the first one without checking that it was found.
    std::string_view pattern;
};

struct Kind {
    std::string_view name;
    // The order is that in which the source must give the texts.
    std::vector<Slot> slots;
};

// clang-format off
const std::array<Kind, 13> kKinds{{
    {"line",       {{English, "E#"},       {Chinese, "#"}}},
    {"hint",       {{English, "Ehint#"},   {Chinese, "hint#"}}},
    {"question",   {{English, "EQS#"},     {Chinese, "QS#"}}},
    {"notice",     {{English, "ENT#"},     {Chinese, "NT#"}}},
    {"last-words", {{English, "#1"},       {Chinese, "#0"}}},
    {"character",  {{Chinese, "ROLE#"}}},
    {"class",      {{Chinese, "CMD#"}}},
    {"troop",      {{Chinese, "TRP#"}}},
    {"spell",      {{Chinese, "MAGIC#"}}},
    {"terrain",    {{Chinese, "TERRAIN#"}}},
    {"weapon",     {{Chinese, "WP#"},      {Chinese, "DESWP#"}}},
    {"armor",      {{Chinese, "AR#"},      {Chinese, "DESAR#"}}},
    {"ornament",   {{Chinese, "OM#"},      {Chinese, "DESOM#"}}},
}};
// clang-format on

constexpr std::string_view kBlanks = " \t\r";

// An empty line counts as indented too, because the search then gives npos, which is not 0.
bool isIndented(const Line& line) {
    return line.text.find_first_not_of(kBlanks) != 0;
}

/// The line's parts between bars, without their outer blanks.
std::vector<Line> cellsOf(const Line& line) {
    std::vector<Line> cells;
    std::istringstream parts(line.text);
    for (std::string text; std::getline(parts, text, '|');) {
        // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so everything
        // is erased and the check below catches it.
        text.erase(text.find_last_not_of(kBlanks) + 1);
        text.erase(0, text.find_first_not_of(kBlanks));
        if (text.empty()) line.fail("a text is empty");
        cells.push_back({line.file, line.number, text});
    }
    return cells;
}

/// Catches texts in the wrong order. An item's effects may be all letters and figures, as in "[AT+4]".
void checkLanguage(const Line& line, Language language) {
    // Taking the byte as unsigned matters: where char is signed, the bytes of Chinese UTF-8 text
    // would be negative and pass as ASCII.
    const bool ascii = std::ranges::all_of(line.text, [](unsigned char byte) { return byte < 0x80; });
    if (language == English && !ascii) line.fail("expected English, in plain ASCII");
    if (language == Chinese && ascii && !line.text.starts_with('[')) line.fail("expected Chinese");
}

}  // namespace

void TextTable::read(const std::vector<Line>& lines) {
    // The loop has no step of its own. The inner loop moves past the heading and its indented
    // lines, and so stops at the next heading or the end.
    for (auto line = lines.begin(); line != lines.end();) {
        if (isIndented(*line)) line->fail("this text belongs to no entry");
        std::vector<Line> cells = cellsOf(*line);
        for (++line; line != lines.end() && isIndented(*line); ++line) {
            std::ranges::move(cellsOf(*line), std::back_inserter(cells));
        }
        add(cells.front(), {cells.begin() + 1, cells.end()});
    }
}

void TextTable::add(const Line& heading, const std::vector<Line>& texts) {
    const std::vector<std::string> words = heading.words();
    const auto kind = std::ranges::find(kKinds, words.front(), &Kind::name);
    if (kind == kKinds.end()) heading.fail("there is no kind of text called \"" + words.front() + "\"");
    if (words.size() < 2) heading.fail("the entry has no number");
    const std::string number = std::to_string(heading.toInt(words[1]));
    // The counts must match exactly, as the loop below uses one index for both texts and slots.
    if (texts.size() != kind->slots.size()) {
        heading.fail("expected " + std::to_string(kind->slots.size()) + " texts, found " +
                     std::to_string(texts.size()));
    }

    for (size_t i = 0; i < texts.size(); ++i) {
        checkLanguage(texts[i], kind->slots[i].language);
        std::string key(kind->slots[i].pattern);
        key.replace(key.find('#'), 1, number);
        if (!texts_.emplace(key, texts[i].text).second) heading.fail("the key \"" + key + "\" is already taken");
    }
}

std::string TextTable::toPropertyList() const {
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    pugi::xml_node top = plist.append_child("dict");
    top.append_child("key").text() = "data";
    pugi::xml_node data = top.append_child("dict");
    // A plist dict pairs entries by position, so each key must come directly before its string.
    for (const auto& [key, text] : texts_) {
        data.append_child("key").text() = key.c_str();
        data.append_child("string").text() = text.c_str();
    }

    std::ostringstream out;
    document.save(out);
    return out.str();
}

}  // namespace bake
