/*
 * Carries out calls: invoke guards the depth and runs the callee, which for a procedure from
 * makeProcedure means binding the arguments to slots, filling in defaults and running the body.
 * Variables are handed on by copying the slots, so a procedure cannot change those of the place
 * where it was defined.
 */
#include "art/language/call.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kDeepestCall = 100;

}  // namespace

Value Block::detached() const {
    // The slots are copied now and again at each run, so one run does not see what another
    // assigned. The statement is held by reference and must outlive the procedure.
    return Value::ofProcedure([&body = statement, slots = scope.slots](Call& call) {
        Scope copy{call.studio, slots, call.depth};
        body(copy);
        return copy.result;
    });
}

Value invoke(const Value& callee, Call& call) {
    if (callee.isNone()) return {};
    // The callee's scope starts from this raised depth, so nested calls add up.
    if (++call.depth > kDeepestCall) throw Mistake("procedures call each other without end");
    return callee.procedure()(call);
}

std::bitset<Signature::kMostParameters> Signature::bind(Call& call, std::span<Value> slots) const {
    std::bitset<kMostParameters> given;
    const auto give = [&](auto parameter, Value value) {
        const auto index = static_cast<size_t>(parameter - parameters.begin());
        slots[index] = std::move(value);
        given.set(index);
    };

    // Without a collector this is the end, and a name that is not found fails the comparison below
    // as well.
    const auto collector = std::ranges::find(parameters, Takes::OtherNamed, &Parameter::takes);
    Record others;
    for (Field& field : call.named) {
        if (const auto found = std::ranges::find(parameters, field.name, &Parameter::name); found < collector) {
            give(found, std::move(field.value));
        } else if (collector != parameters.end()) {
            setField(others, field);
        } else {
            throw Mistake(std::string(name) + " has no parameter " + inQuotes(field.name));
        }
    }
    if (collector != parameters.end()) give(collector, std::move(others));

    auto argument = call.positional.begin();
    // Starts at the first parameter even if a name has already filled it; the positional value
    // then replaces the named one.
    for (auto parameter = parameters.begin(); parameter != collector; ++parameter) {
        if (parameter->takes == Takes::OtherPositional) {
            give(parameter, List(argument, call.positional.end()));
            argument = call.positional.end();
        } else if (argument != call.positional.end()) {
            give(parameter, std::move(*argument++));
        }
    }
    if (argument != call.positional.end()) throw Mistake(std::string(name) + " is given too many arguments");

    for (size_t i = 0; i < parameters.size(); ++i) {
        if (given[i] || parameters[i].takes != Takes::One) continue;
        throw Mistake(std::string(name) + " needs " + inQuotes(parameters[i].name));
    }
    return given;
}

Value makeProcedure(std::shared_ptr<const Definition> definition, List surroundings) {
    // The procedure's own parameters and variables get the slots behind the surrounding ones.
    surroundings.resize(definition->slotCount);
    return Value::ofProcedure([definition, surroundings](Call& call) {
        // A block arrives as the argument "body", so a procedure that takes neither that name nor
        // other named arguments rejects it.
        if (call.block) call.named.push_back({"body", call.block->detached()});
        Scope scope{call.studio, surroundings, call.depth};
        const auto parameters = std::span(scope.slots).subspan(definition->firstSlot);
        const auto given = definition->signature.bind(call, parameters);
        for (size_t i = 0; i < definition->defaults.size(); ++i) {
            // Runs in the procedure's own scope and in order, so a default can use the parameters
            // before it.
            if (!given[i]) parameters[i] = definition->defaults[i](scope);
        }
        definition->body(scope);
        return scope.result;
    });
}

}  // namespace bake
