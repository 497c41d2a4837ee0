#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/source.h"

namespace bake {

enum class TokenKind { Name, Number, Colour, Text, Grid, Symbol, LineEnd, End };

struct Token {
    TokenKind kind = TokenKind::End;
    /// Points into the line. A text is without its quotes, and a grid's row without its bar.
    std::string_view text;
    const Line* line = nullptr;
    /// No blank stands before it.
    bool attached = false;
};

/// The tokens of a source, read one by one. The lines must outlive them.
class Tokens {
public:
    explicit Tokens(const std::vector<Line>& lines);
    /// Those of a piece of one line.
    Tokens(const Line& line, std::string_view piece);

    const std::vector<Token>& all() const { return tokens_; }
    const Token& peek(size_t ahead = 0) const;
    const Token& next();

    /// Whether that symbol or word comes up.
    bool at(std::string_view text, size_t ahead = 0) const;
    bool accept(std::string_view text);
    void expect(std::string_view text);
    std::string_view expectName();
    void skipLineEnds();
    [[noreturn]] void unexpected(const std::string& expected) const;

private:
    void scanLine(const Line& line);
    void scan(const Line& line, std::string_view rest);
    bool statementGoesOn() const;

    std::vector<Token> tokens_;
    size_t position_ = 0;
    int openBrackets_ = 0;
};

}  // namespace bake
