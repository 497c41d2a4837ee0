#pragma once

#include <optional>

#include "art/language/call.h"
#include "art/language/globals.h"
#include "art/language/tokens.h"

namespace bake {

/// A statement outside all procedures, with the number of variables that it needs.
struct Script {
    Statement statement;
    size_t slotCount = 0;
};

/// Turns the tokens of one source into closures. Every name is resolved here, so none is looked up while drawing.
class Compiler {
public:
    Compiler(Tokens tokens, std::string folder, Globals& globals);

    /// Enters the file's global names. All files do so before any is compiled.
    void declareGlobals();
    /// Defines those names, and returns the file's other statements.
    std::vector<Script> compile();

private:
    struct Argument {
        std::string_view name;
        bool spread = false;
        Expression value;
    };

    // Statements
    Statement statement();
    Statement bareStatement();
    Statement block();
    Statement declaration();
    Statement assignment();
    Statement condition();
    Statement loop();
    Statement command();
    void globalDefinition();
    bool atStatementEnd() const;
    void endStatement();

    // Procedures and calls
    Expression procedure(std::string_view name);
    void parameter(Definition& definition);
    std::vector<Argument> arguments();
    std::vector<Argument> bracketedArguments(std::string_view closing);
    static Call gather(const std::vector<Argument>& arguments, Scope& scope);

    // Expressions
    Expression expression();
    Expression range();
    Expression operation(int level);
    Expression unary();
    Expression suffixed(bool withCalls);
    Expression primary();
    Expression variable();
    Expression text(const Token& token);
    Expression insertion(const Line& line, std::string_view source);
    Expression grid();

    // Variables
    std::vector<std::string_view> nameList();
    size_t addLocal(std::string_view name);
    std::optional<size_t> findLocal(std::string_view name) const;
    /// Adds the variables, and returns what stores a value in the one, or a list's items in the several.
    std::function<void(Scope&, const Value&)> addLocals(const std::vector<std::string_view>& names);

    Tokens tokens_;
    std::string folder_;
    Globals& globals_;
    std::vector<std::string_view> locals_;
    size_t slotCount_ = 0;
};

}  // namespace bake
