/*
 * Turns tokens into closures: parsing happens once, and the closures then run against a Scope as
 * often as needed. The methods call one another from the loosest binding, in `expression`, down to
 * the tightest, in `primary`, and brackets lead back to the top. They share the token position in
 * `tokens_`, so each must leave it just after what it took. Syntax errors and unknown names fail
 * while parsing, but a wrong kind of value throws a Mistake only when the closure runs.
 */
#include <algorithm>
#include <utility>

#include "art/language/compiler.h"
#include "art/language/operators.h"

namespace bake {
namespace {

Expression constant(Value value) {
    return [value = std::move(value)](Scope&) { return value; };
}

Expression joined(const Operator& by, Expression left, Expression right) {
    if (!by.apply) {
        // `or` and `and` give one of their operands, not 1 or 0: `0 or 5` is 5, and `0 and x` is 0
        // without running x. settledBy is the truth of the left side that already decides the
        // result.
        return [settledBy = by.symbol == "or", left = std::move(left), right = std::move(right)](Scope& scope) {
            const Value first = left(scope);
            return first.isTrue() == settledBy ? first : right(scope);
        };
    }
    return [apply = by.apply, left = std::move(left), right = std::move(right)](Scope& scope) {
        // Left before right, or the order of random numbers would be up to the C++ compiler.
        const Value first = left(scope);
        return apply(first, right(scope));
    };
}

Expression itemOf(Expression whole, Expression index) {
    static constexpr Operator kItem{.apply = [](const Value& value, const Value& at) { return value.item(at); }};
    return joined(kItem, std::move(whole), std::move(index));
}

}  // namespace

Expression Compiler::expression() {
    Expression test = range();
    if (!tokens_.accept("?")) return test;
    Expression then = expression();
    tokens_.expect(":");
    // Captures are initialised in the order written, so the last branch is parsed here, after the
    // colon. `a ? b : c ? d : e` therefore groups as `a ? b : (c ? d : e)`.
    return [test = std::move(test), then = std::move(then), otherwise = expression()](Scope& scope) {
        return test(scope).isTrue() ? then(scope) : otherwise(scope);
    };
}

Expression Compiler::range() {
    Expression first = operation(0);
    const bool withLast = tokens_.accept("..");
    if (!withLast && !tokens_.accept("..<")) return first;
    // Both ends are whole operations, so `0..n - 1` ends at n - 1. The default step is 1, so
    // `3..0` is empty unless a negative step is given.
    Expression last = operation(0);
    Expression step = tokens_.accept("step") ? operation(0) : constant(1);
    return [=](Scope& scope) -> Value {
        const double from = first(scope).number(), to = last(scope).number();
        return numbersBetween(from, to, step(scope).number(), withLast);
    };
}

// Precedence climbing. The right side is read one level higher, so equal levels group to the left:
// in `a - b - c` the first minus takes only `b`. In `1 + 2 * 3` the right side goes on over `*`,
// which has level 4.
Expression Compiler::operation(int level) {
    Expression left = unary();
    while (true) {
        const Operator* found = findOperator(tokens_.peek().text);
        // The lookup compares text alone; accept then makes sure of a symbol or word, so a quoted
        // "in" is not taken for the operator.
        if (!found || found->level < level || !tokens_.accept(found->symbol)) return left;
        left = joined(*found, std::move(left), operation(found->level + 1));
    }
}

Expression Compiler::unary() {
    if (tokens_.accept("-")) return [operand = unary()](Scope& scope) -> Value { return 0 - operand(scope).number(); };
    if (!tokens_.accept("not")) return suffixed(true);
    // Reads comparisons but stops before `and` and `or`: `not a == b` is `not (a == b)`, and `not
    // a and b` is `(not a) and b`.
    return [operand = operation(kComparisonLevel)](Scope& scope) -> Value { return !operand(scope).isTrue(); };
}

Expression Compiler::suffixed(bool withCalls) {
    Expression value = primary();
    // A suffix must follow without a blank: `f(x)` is a call, but `f (x)` leaves the bracket
    // unread.
    while (tokens_.peek().attached) {
        if (withCalls && tokens_.accept("(")) {
            value = [callee = std::move(value), given = bracketedArguments(")")](Scope& scope) {
                Call call = gather(given, scope);
                return invoke(callee(scope), call);
            };
        } else if (tokens_.accept("[")) {
            value = itemOf(std::move(value), expression());
            tokens_.expect("]");
        } else if (!tokens_.accept(".")) {
            break;
        } else if (tokens_.peek().kind == TokenKind::Number) {
            value = itemOf(std::move(value), primary());
        } else {
            value = [whole = std::move(value), name = tokens_.expectName()](Scope& scope) -> Value {
                return whole(scope).field(name);
            };
        }
    }
    return value;
}

Expression Compiler::primary() {
    const Token& token = tokens_.peek();
    if (tokens_.accept("fn")) return procedure(token.text);
    if (tokens_.accept("[")) {
        // A list shares the argument syntax, so `...` can spread others into it. Spreading a
        // record may bring in names, which shows only at run time; hence the check in here.
        return [items = bracketedArguments("]")](Scope& scope) -> Value {
            Call gathered = gather(items, scope);
            if (gathered.named.empty()) return std::move(gathered.positional);
            throw Mistake("the items of a list have no names");
        };
    }
    if (tokens_.accept("(")) {
        Expression inner = expression();
        tokens_.expect(")");
        return inner;
    }
    switch (token.kind) {
        case TokenKind::Name: return variable();
        case TokenKind::Number: return constant(token.line->toNumber(tokens_.next().text));
        case TokenKind::Text: return text(tokens_.next());
        case TokenKind::Grid: return grid();
        case TokenKind::Colour:
            // Checked before next(), because unexpected() reports the token that comes up, which
            // must still be this one.
            if (!parseColour(token.text)) tokens_.unexpected("a colour");
            return constant(*parseColour(tokens_.next().text));
        default: tokens_.unexpected("a value");
    }
}

Expression Compiler::variable() {
    const Token& token = tokens_.next();
    if (const auto slot = findLocal(token.text)) return [slot = *slot](Scope& scope) { return scope.slots[slot]; };
    std::string_view folder = folder_, name = token.text;
    // After a folder's name and a dot, the first name becomes the folder and the next one is
    // looked up. Locals were tried before and hide both.
    if (globals_.isFolder(name) && tokens_.accept(".")) folder = std::exchange(name, tokens_.expectName());
    Global* global = globals_.find(folder, name);
    if (!global) token.line->fail("nothing is called " + inQuotes(name));
    // Only the address is kept, as the value may not be worked out yet. std::map never moves its
    // entries, so the address holds while other names are added.
    return [global](Scope& scope) { return global->value(scope.studio); };
}

Expression Compiler::text(const Token& token) {
    const Operator& plus = *findOperator("+");
    Expression before;
    std::string plain;
    const auto soFar = [&] {
        Expression last = constant(std::exchange(plain, {}));
        return before ? joined(plus, before, last) : last;
    };
    for (size_t at = 0; at < token.text.size(); ++at) {
        if (token.text[at] == '\\') {
            // A backslash is never the last letter, since the scanner skips it together with the
            // one after it when it seeks the closing quote.
            ++at;
            plain += token.text[at] == 'n' ? '\n' : token.text[at];
        } else if (token.text[at] == '{') {
            const size_t end = token.text.find('}', at);
            if (end == std::string_view::npos) token.line->fail("a brace in the text is not closed");
            before = joined(plus, soFar(), insertion(*token.line, token.text.substr(at + 1, end - at - 1)));
            at = end;
        } else {
            plain += token.text[at];
        }
    }
    return soFar();
}

Expression Compiler::insertion(const Line& line, std::string_view source) {
    // The piece's tokens stand in for the source's own while expression() runs. Moving a vector
    // leaves its elements where they are, so the Token that text() is still reading stays valid.
    Tokens outer = std::exchange(tokens_, Tokens(line, source));
    Expression value = expression();
    const size_t digits = tokens_.accept(":") ? line.toInt(tokens_.next().text) : 0;
    if (tokens_.peek().kind != TokenKind::End) tokens_.unexpected(inQuotes("}"));
    tokens_ = std::move(outer);
    return [value = std::move(value), digits](Scope& scope) -> Value {
        const std::string written = value(scope).describe();
        // `{n:3}` writes 7 as 007. The min keeps the unsigned subtraction from wrapping round when
        // the text is longer, so 1234 stays whole.
        return std::string(digits - std::min(digits, written.size()), '0') + written;
    };
}

Expression Compiler::grid() {
    List rows;
    while (tokens_.peek().kind == TokenKind::Grid) rows.emplace_back(std::string(tokens_.next().text));
    return constant(std::move(rows));
}

std::vector<Compiler::Argument> Compiler::arguments() {
    std::vector<Argument> list;
    do {
        // Covers an empty list and a comma before the closing bracket.
        if (tokens_.at(")") || tokens_.at("]")) break;
        Argument argument{.spread = tokens_.accept("...")};
        if (tokens_.at("=", 1)) {
            argument.name = tokens_.expectName();
            tokens_.next();
        }
        argument.value = expression();
        list.push_back(std::move(argument));
    } while (tokens_.accept(","));
    return list;
}

std::vector<Compiler::Argument> Compiler::bracketedArguments(std::string_view closing) {
    std::vector<Argument> list = arguments();
    tokens_.expect(closing);
    return list;
}

Call Compiler::gather(const std::vector<Argument>& arguments, Scope& scope) {
    Call call{scope.studio, scope.depth};
    call.positional.reserve(arguments.size());
    for (const Argument& argument : arguments) {
        Value value = argument.value(scope);
        if (!argument.name.empty()) {
            call.named.push_back({argument.name, std::move(value)});
        } else if (!argument.spread) {
            call.positional.push_back(std::move(value));
        } else if (value.as<Record>()) {
            std::ranges::copy(value.record(), std::back_inserter(call.named));
        } else {
            std::ranges::copy(value.list(), std::back_inserter(call.positional));
        }
    }
    return call;
}

}  // namespace bake
