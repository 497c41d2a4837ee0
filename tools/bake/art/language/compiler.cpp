/*
 * Parses the tokens by recursive descent and builds nested closures, which later run on a Scope.
 * While compiling, locals_ lists the names visible at that point, and a name's index there is its
 * slot at run time. slotCount_ records how many slots the current top-level statement needs at
 * most. Control flow travels as the Flow that each statement returns, and errors gain their places
 * as they pass through located. declareGlobals must have run before compile, which looks the
 * global names up.
 */
#include "art/language/compiler.h"

#include <algorithm>

#include "art/language/operators.h"

namespace bake {
namespace {

/// A mistake that has its place. Each statement that led there adds its own.
struct Trace : std::runtime_error {
    using std::runtime_error::runtime_error;
    // The line added last, so that nested statements on one line add it once.
    const Line* lastLine = nullptr;
};

[[noreturn]] void raise(const std::string& message, const Line& line) {
    Trace trace(message);
    trace.lastLine = &line;
    throw trace;
}

Statement located(const Line& line, Statement statement) {
    return [&line, statement = std::move(statement)](Scope& scope) {
        const auto place = [&] { return line.file + ":" + std::to_string(line.number); };
        try {
            return statement(scope);
        } catch (const Mistake& mistake) {
            raise(place() + ": " + mistake.what(), line);
        } catch (const Trace& trace) {
            if (trace.lastLine == &line) throw;
            raise(trace.what() + ("\n  from " + place()), line);
        }
    };
}

Statement returning(Expression value) {
    return [value = std::move(value)](Scope& scope) {
        scope.result = value(scope);
        return Flow::Return;
    };
}

Statement ending(Flow flow) {
    return [flow](Scope&) { return flow; };
}

}  // namespace

Compiler::Compiler(Tokens tokens, std::string folder, Globals& globals)
    : tokens_(std::move(tokens)), folder_(std::move(folder)), globals_(globals) {}

// Looks ahead by index and consumes nothing, so compile still starts at the first token. Counting
// the braces keeps out definitions inside blocks.
void Compiler::declareGlobals() {
    int depth = 0;
    for (size_t i = 0; i < tokens_.all().size(); ++i) {
        depth += tokens_.at("{", i) - tokens_.at("}", i);
        if (depth != 0 || !(tokens_.at("def", i) || tokens_.at("let", i))) continue;
        const Token& name = tokens_.peek(i + 1);
        globals_.declare(folder_, name.text, *name.line);
    }
}

std::vector<Script> Compiler::compile() {
    std::vector<Script> scripts;
    for (tokens_.skipLineEnds(); tokens_.peek().kind != TokenKind::End; endStatement()) {
        // Each top-level statement runs in a scope of its own, so its slots are counted from zero.
        slotCount_ = 0;
        if (tokens_.at("def") || tokens_.at("let")) {
            globalDefinition();
        } else {
            Statement compiled = statement();
            scripts.push_back({std::move(compiled), slotCount_});
        }
    }
    return scripts;
}

void Compiler::globalDefinition() {
    const Token& keyword = tokens_.next();
    const std::string_view name = tokens_.expectName();
    if (keyword.text == "let") tokens_.expect("=");
    Global& global = *globals_.find(folder_, name);
    // The value is not computed here. The definition is stored as a statement that returns it, so
    // it can mention globals whose own definitions have not been compiled yet.
    global.definition = located(*keyword.line, returning(keyword.text == "let" ? expression() : procedure(name)));
    global.slotCount = slotCount_;
}

// The closing brace and "else" end a statement too, which allows a whole block or condition on one
// line. Nothing is consumed, as the caller still needs that token.
bool Compiler::atStatementEnd() const {
    const TokenKind kind = tokens_.peek().kind;
    return kind == TokenKind::LineEnd || kind == TokenKind::End || tokens_.at(";") || tokens_.at("}") ||
           tokens_.at("else");
}

void Compiler::endStatement() {
    if (!atStatementEnd()) tokens_.unexpected("a comma or the end of the line");
    tokens_.skipLineEnds();
}

Statement Compiler::statement() {
    // Taken before parsing, which may move on to later lines.
    const Line& line = *tokens_.peek().line;
    return located(line, bareStatement());
}

Statement Compiler::bareStatement() {
    if (tokens_.at("let") || tokens_.at("def")) return declaration();
    if (tokens_.accept("if")) return condition();
    if (tokens_.accept("for")) return loop();
    if (tokens_.accept("break")) return ending(Flow::Break);
    if (tokens_.accept("continue")) return ending(Flow::Continue);
    if (tokens_.accept("return")) return atStatementEnd() ? ending(Flow::Return) : returning(expression());
    if (tokens_.peek().kind != TokenKind::Name || tokens_.at("else")) tokens_.unexpected("a statement");
    // The token after the name decides: "x += 1" is an assignment, while "x 1" is a command.
    const bool assigns =
        std::ranges::any_of(std::array{"=", "+=", "-=", "*="}, [&](auto s) { return tokens_.at(s, 1); });
    return assigns ? assignment() : command();
}

Statement Compiler::block() {
    const size_t outerLocals = locals_.size();
    std::vector<Statement> statements;
    if (tokens_.accept(":")) {
        statements.push_back(statement());
    } else {
        // Kept so that a missing brace is reported where the block opens instead of at the end of
        // the file.
        const Line& opening = *tokens_.peek().line;
        tokens_.expect("{");
        for (tokens_.skipLineEnds(); !tokens_.accept("}"); endStatement()) {
            if (tokens_.peek().kind == TokenKind::End) opening.fail("this block does not end");
            statements.push_back(statement());
        }
    }
    // The block's names go out of sight and their slots are free for reuse. With two variables
    // outside, two successive blocks both start at slot 2.
    locals_.resize(outerLocals);
    return [statements = std::move(statements)](Scope& scope) {
        for (const Statement& step : statements) {
            // Break, Continue and Return skip the rest of the block and pass up to whatever
            // handles them.
            if (const Flow flow = step(scope); flow != Flow::Onward) return flow;
        }
        return Flow::Onward;
    };
}

Statement Compiler::declaration() {
    const bool isVariable = tokens_.next().text == "let";
    const auto names = nameList();
    if (isVariable) tokens_.expect("=");
    // Compiled before the names are added, so in "let x = x + 1" the right-hand x is an earlier
    // one. For the same reason a local procedure does not see itself.
    Expression value = isVariable ? expression() : procedure(names[0]);
    return [value = std::move(value), store = addLocals(names)](Scope& scope) {
        store(scope, value(scope));
        return Flow::Onward;
    };
}

Statement Compiler::assignment() {
    const Token& name = tokens_.next();
    const auto slot = findLocal(name.text);
    if (!slot) name.line->fail(inQuotes(name.text) + " is not a variable of this procedure");
    // Cuts "+=" down to "+". Where no operator is found, as for a plain "=", the value simply
    // replaces the old one.
    const Operator* change = findOperator(tokens_.next().text.substr(0, 1));
    return [slot = *slot, change, value = expression()](Scope& scope) {
        scope.slots[slot] = change ? change->apply(scope.slots[slot], value(scope)) : value(scope);
        return Flow::Onward;
    };
}

Statement Compiler::condition() {
    Expression test = expression();
    Statement then = block();
    // The line end is consumed only if "else" follows; otherwise it must stay for endStatement.
    if (tokens_.peek().kind == TokenKind::LineEnd && tokens_.at("else", 1)) tokens_.next();
    Statement otherwise = ending(Flow::Onward);
    if (tokens_.accept("else")) otherwise = tokens_.at("if") ? statement() : block();
    return [test = std::move(test), then = std::move(then), otherwise = std::move(otherwise)](Scope& scope) {
        return test(scope).isTrue() ? then(scope) : otherwise(scope);
    };
}

Statement Compiler::loop() {
    const size_t outerLocals = locals_.size();
    const auto names = nameList();
    tokens_.expect("in");
    // Comes before addLocals, so the list cannot refer to the loop's own variables.
    Expression items = expression();
    auto store = addLocals(names);
    Statement body = block();
    locals_.resize(outerLocals);
    return [items = std::move(items), store = std::move(store), body = std::move(body)](Scope& scope) {
        // Evaluated once and kept, so assignments in the body do not disturb the iteration.
        const Value all = items(scope);
        for (const Value& item : all.list()) {
            store(scope, item);
            const Flow flow = body(scope);
            // Return passes on to the procedure, while Break ends here. Continue needs no case,
            // since the body has already stopped and the next item follows.
            if (flow == Flow::Return) return flow;
            if (flow == Flow::Break) break;
        }
        return Flow::Onward;
    };
}

Statement Compiler::command() {
    Expression callee = suffixed(false);
    const auto atBlock = [&] { return tokens_.at("{") || tokens_.at(":"); };
    std::vector<Argument> given;
    // A bracket counts as the call's own if it touches the name. In "f (1) + 2" it begins the
    // first argument instead.
    if (tokens_.peek().attached && tokens_.accept("(")) {
        given = bracketedArguments(")");
    } else if (!atStatementEnd() && !atBlock()) {
        given = arguments();
    }
    if (tokens_.peek().kind == TokenKind::Grid) given.push_back({.value = grid()});
    Statement body = atBlock() ? block() : Statement();
    return [callee = std::move(callee), given = std::move(given), body = std::move(body)](Scope& scope) {
        Call call = gather(given, scope);
        // The block works directly on this scope, so when the callee runs it, its assignments
        // reach the variables here. If the callee is none, the arguments are still evaluated but
        // the block does not run.
        Block following{body, scope};
        if (body) call.block = &following;
        invoke(callee(scope), call);
        // Lets a "break" or "return" inside the block act on the loop or procedure around the
        // command.
        return following.flow;
    };
}

Expression Compiler::procedure(std::string_view name) {
    const auto definition = std::make_shared<Definition>();
    definition->signature.name = name;
    // Numbering goes on from the visible variables: with two of them, the first parameter gets
    // slot 2. makeProcedure relies on this when it copies the surroundings.
    definition->firstSlot = locals_.size();
    if (tokens_.accept("(")) {
        while (!tokens_.accept(")")) {
            parameter(*definition);
            if (!tokens_.at(")")) tokens_.expect(",");
        }
    }
    const Line& line = *tokens_.peek().line;
    // Signature::bind marks given parameters in a bitset of this size.
    if (definition->defaults.size() > Signature::kMostParameters) line.fail("there are too many parameters");
    definition->body = tokens_.accept("=>") ? located(line, returning(expression())) : block();
    definition->slotCount = slotCount_;
    locals_.resize(definition->firstSlot);
    // Runs whenever the definition is reached, and captures the variables as they are then.
    return [definition](Scope& scope) { return makeProcedure(definition, scope.slots); };
}

void Compiler::parameter(Definition& definition) {
    Parameter added;
    Expression fallback;
    if (tokens_.accept("...")) {
        // A bare "..." accepts other named arguments without giving them a name that the body
        // could use.
        added = {tokens_.at(")") ? "..." : tokens_.expectName(), Takes::OtherNamed};
        if (!tokens_.at(")")) tokens_.unexpected(inQuotes(")"));
    } else {
        added.name = tokens_.expectName();
        if (tokens_.accept("=")) {
            added.takes = Takes::OneOrNone;
            fallback = expression();
        }
    }
    // Added after the default is compiled, so a default can refer to earlier parameters but not to
    // its own.
    addLocal(added.name);
    definition.signature.parameters.push_back(added);
    // Pushed even when empty, to keep the indices in step with the parameters.
    definition.defaults.push_back(std::move(fallback));
}

std::vector<std::string_view> Compiler::nameList() {
    std::vector names{tokens_.expectName()};
    while (tokens_.accept(",")) names.push_back(tokens_.expectName());
    return names;
}

size_t Compiler::addLocal(std::string_view name) {
    locals_.push_back(name);
    // Never shrinks when a block ends, so there is room for the deepest nesting.
    slotCount_ = std::max(slotCount_, locals_.size());
    return locals_.size() - 1;
}

std::optional<size_t> Compiler::findLocal(std::string_view name) const {
    // Searches from the newest, so an inner variable hides an outer one of the same name.
    for (size_t slot = locals_.size(); slot-- > 0;) {
        if (locals_[slot] == name) return slot;
    }
    return std::nullopt;
}

std::function<void(Scope&, const Value&)> Compiler::addLocals(const std::vector<std::string_view>& names) {
    const size_t first = locals_.size();
    for (const std::string_view name : names) addLocal(name);
    // A single name takes the value whole, even if it is a list.
    if (names.size() == 1) return [first](Scope& scope, const Value& value) { scope.slots[first] = value; };
    return [first, count = names.size()](Scope& scope, const Value& value) {
        // Checked before copying, as a longer list would overwrite the slots behind these.
        if (value.list().size() != count) throw Mistake("expected a list of " + std::to_string(count));
        std::ranges::copy(value.list(), &scope.slots[first]);
    };
}

}  // namespace bake
