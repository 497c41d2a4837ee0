/*
 * Turns short text forms into procedures that sources can call, and collects them by name with the
 * constants and the palette's ramps. A form is split into words once, when it is registered. Each
 * call then checks for a block, binds its arguments to the parameters and runs the body.
 */
#include "art/library/library.h"

#include <algorithm>

namespace bake {
namespace {

constexpr std::string_view kOthers = "...";
constexpr std::string_view kBlock = " {}";

Parameter readParameter(std::string_view word) {
    if (word.ends_with('?')) return {word.substr(0, word.size() - 1), Takes::OneOrNone};
    if (word.ends_with(kOthers)) return {word, Takes::OtherPositional};
    return {word, word.starts_with(kOthers) ? Takes::OtherNamed : Takes::One};
}

Signature readSignature(std::string_view form) {
    // The last word has no blank after it, so the step is limited to what is left: 6 for "clamp
    // x", then 1.
    const auto nextWord = [&] {
        const std::string_view word = form.substr(0, form.find(' '));
        form.remove_prefix(std::min(word.size() + 1, form.size()));
        return word;
    };
    Signature signature{nextWord()};
    while (!form.empty()) signature.parameters.push_back(readParameter(nextWord()));
    return signature;
}

}  // namespace

// The palette goes in first because addLayers looks up one of the entries while it registers its
// commands.
Library::Library(const Palette& palette) : entries_{{"none", {}}, {"true", 1}, {"false", 0}} {
    for (const auto& [name, ramp] : palette.ramps()) entries_.push_back({name, ramp});
    addMathematics();
    addChance();
    addCollections();
    addColours();
    addPaints();
    addShapes();
    addPixels();
    addText();
    addTransforms();
    addLayers();
    addSprites();
    addOutputs();
}

void Library::function(std::string_view form, Function body) {
    const bool takesBlock = form.ends_with(kBlock);
    if (takesBlock) form.remove_suffix(kBlock.size());
    const Signature signature = readSignature(form);
    const auto procedure = [=](Call& call) {
        // Wrong either way round is refused. Bodies with a block in their form rely on this when
        // they use the call's block without a test.
        if (takesBlock != (call.block != nullptr)) {
            throw Mistake(std::string(signature.name) + (takesBlock ? " needs a block" : " takes no block"));
        }
        // Starts with one empty value for each parameter, so bodies can index the ones a call left
        // out.
        Arguments arguments{call, List(signature.parameters.size())};
        signature.bind(call, arguments.values);
        return body(arguments);
    };
    entries_.push_back({signature.name, Value::ofProcedure(procedure)});
}

void Library::command(std::string_view form, Command body) {
    function(form, [body = std::move(body)](const Arguments& arguments) {
        body(arguments);
        return Value();
    });
}

}  // namespace bake
