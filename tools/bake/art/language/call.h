#pragma once

#include <bitset>
#include <span>

#include "art/language/value.h"

namespace bake {

/// Where a program does its work. The language only hands it on to the library.
struct Studio;

/// How a statement ends.
enum class Flow { Onward, Continue, Break, Return };

/// The variables of one run of a procedure, in the slots that the compiler gave them.
struct Scope {
    Studio& studio;
    List slots;
    int depth = 0;
    Value result;
};

using Expression = std::function<Value(Scope&)>;
using Statement = std::function<Flow(Scope&)>;

/// The statements that follow a command.
struct Block {
    const Statement& statement;
    Scope& scope;
    Flow flow = Flow::Onward;

    void run() { flow = statement(scope); }
    /// A procedure that runs them later, on a copy of the variables as they are now.
    Value detached() const;
};

struct Call {
    Studio& studio;
    int depth = 0;
    List positional;
    Record named;
    Block* block = nullptr;
};

/// Calling `none` does nothing, so a kit need not ask whether a part is there.
Value invoke(const Value& callee, Call& call);

enum class Takes { One, OneOrNone, OtherPositional, OtherNamed };

struct Parameter {
    std::string_view name;
    Takes takes = Takes::One;
};

struct Signature {
    static constexpr size_t kMostParameters = 64;

    std::string_view name;
    std::vector<Parameter> parameters;

    /// Moves the call's arguments into one slot for each parameter, and tells which were given.
    std::bitset<kMostParameters> bind(Call& call, std::span<Value> slots) const;
};

/// A procedure written in the language.
struct Definition {
    Signature signature;
    /// One for each parameter, empty where it has no default.
    std::vector<Expression> defaults;
    Statement body;
    size_t firstSlot = 0;
    size_t slotCount = 0;
};

/// `surroundings` are the variables that it sees from where it is defined.
Value makeProcedure(std::shared_ptr<const Definition> definition, List surroundings);

}  // namespace bake
