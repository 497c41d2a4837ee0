/*
 * Cuts source lines into tokens and hands them out one at a time. All scanning is done when the
 * object is made; a LineEnd is added only where the statement cannot go on, so the parser sees no
 * line breaks inside round or square brackets. Both constructors finish with an End token, which
 * `peek` relies on. The tokens are views into the lines.
 */
#include "art/language/tokens.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "art/language/value.h"

namespace bake {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kShortSymbols = "+-*/%<>=?:;,.()[]{}";
// The first match wins, so `...` and `..<` must stand before `..`.
constexpr std::array<std::string_view, 11> kLongSymbols{
    "...", "..<", "..", "==", "!=", "<=", ">=", "+=", "-=", "*=", "=>"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

size_t endOfRun(std::string_view text, size_t from, bool (*belongs)(char)) {
    while (from < text.size() && belongs(text[from])) ++from;
    return from;
}

size_t numberLength(std::string_view text) {
    const size_t point = endOfRun(text, 0, isDigit);
    // The point belongs to the number only if a digit follows: 1.5 is one token, while 0..5 gives
    // 0, `..` and 5.
    const bool fraction = point + 1 < text.size() && text[point] == '.' && isDigit(text[point + 1]);
    return fraction ? endOfRun(text, point + 1, isDigit) : point;
}

size_t textLength(const Line& line, std::string_view text) {
    // A backslash is skipped with the letter after it, so an escaped quote does not end the text.
    // The length counts both quotes.
    for (size_t at = 1; at < text.size(); at += text[at] == '\\' ? 2 : 1) {
        if (text[at] == '"') return at + 1;
    }
    line.fail("the quotation does not end");
}

std::pair<TokenKind, size_t> firstToken(const Line& line, std::string_view text) {
    // Digits are name parts as well, so numbers must be tried before names.
    if (isDigit(text[0])) return {TokenKind::Number, numberLength(text)};
    if (isNamePart(text[0])) return {TokenKind::Name, endOfRun(text, 0, isNamePart)};
    if (text[0] == '#') return {TokenKind::Colour, endOfRun(text, 1, isNamePart)};
    if (text[0] == '"') return {TokenKind::Text, textLength(line, text)};
    for (const std::string_view symbol : kLongSymbols) {
        if (text.starts_with(symbol)) return {TokenKind::Symbol, symbol.size()};
    }
    if (kShortSymbols.find(text[0]) == std::string_view::npos) line.fail("cannot make sense of " + inQuotes(text));
    return {TokenKind::Symbol, 1};
}

}  // namespace

Tokens::Tokens(const std::vector<Line>& lines) {
    for (const Line& line : lines) scanLine(line);
    tokens_.push_back({TokenKind::End, "", lines.empty() ? nullptr : &lines.back()});
}

Tokens::Tokens(const Line& line, std::string_view piece) {
    scan(line, piece);
    tokens_.push_back({TokenKind::End, "", &line});
}

void Tokens::scanLine(const Line& line) {
    const std::string_view text = line.text;
    const size_t start = text.find_first_not_of(kBlanks);
    if (start != std::string_view::npos && text[start] == '|') {
        // The rows of a grid belong to the statement above them.
        if (!tokens_.empty() && tokens_.back().kind == TokenKind::LineEnd) tokens_.pop_back();
        // Takes what lies between the bar and the last letter that is not blank: with the bar at 2
        // and that letter at 4, the row has two letters.
        tokens_.push_back({TokenKind::Grid, text.substr(start + 1, text.find_last_not_of(kBlanks) - start), &line});
    } else {
        scan(line, text);
    }
    if (!statementGoesOn()) tokens_.push_back({TokenKind::LineEnd, "", &line});
}

void Tokens::scan(const Line& line, std::string_view rest) {
    for (bool first = true;; first = false) {
        const size_t blanks = rest.find_first_not_of(kBlanks);
        // A quoted text is taken as one token, so a `//` inside it does not start a comment.
        if (blanks == std::string_view::npos || rest.substr(blanks).starts_with("//")) return;
        rest.remove_prefix(blanks);
        const auto [kind, length] = firstToken(line, rest);
        const std::string_view text = kind == TokenKind::Text ? rest.substr(1, length - 2) : rest.substr(0, length);
        // The first token of a line or piece never counts as attached, as nothing stands before
        // it.
        tokens_.push_back({kind, text, &line, blanks == 0 && !first});
        // Curly braces are not counted, so a line break inside them can still end a statement.
        if (kind == TokenKind::Symbol) openBrackets_ += (text == "(" || text == "[") - (text == ")" || text == "]");
        rest.remove_prefix(length);
    }
}

bool Tokens::statementGoesOn() const {
    // With no tokens yet, the answer yes avoids a LineEnd before the first statement.
    if (tokens_.empty() || openBrackets_ > 0) return true;
    const Token& last = tokens_.back();
    return last.kind == TokenKind::Symbol && std::string_view(",+-*/=?:").find(last.text) != std::string_view::npos;
}

const Token& Tokens::peek(size_t ahead) const {
    // Looking past the end gives the End token again, so callers need no bounds check.
    return tokens_[std::min(position_ + ahead, tokens_.size() - 1)];
}

const Token& Tokens::next() {
    const Token& token = peek();
    ++position_;
    return token;
}

bool Tokens::at(std::string_view text, size_t ahead) const {
    const Token& token = peek(ahead);
    return (token.kind == TokenKind::Symbol || token.kind == TokenKind::Name) && token.text == text;
}

bool Tokens::accept(std::string_view text) {
    if (!at(text)) return false;
    next();
    return true;
}

void Tokens::expect(std::string_view text) {
    if (!accept(text)) unexpected(inQuotes(text));
}

std::string_view Tokens::expectName() {
    if (peek().kind != TokenKind::Name) unexpected("a name");
    return next().text;
}

void Tokens::skipLineEnds() {
    while (peek().kind == TokenKind::LineEnd || at(";")) next();
}

void Tokens::unexpected(const std::string& expected) const {
    const Token& token = peek();
    token.line->fail("expected " + expected + ", found " +
                     (token.text.empty() ? "nothing more" : inQuotes(token.text)));
}

}  // namespace bake
