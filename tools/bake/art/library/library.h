#pragma once

#include "art/language/call.h"
#include "art/studio.h"

namespace bake {

/// The arguments of a built-in procedure, in the order of its parameters. One that was left out is `none`.
struct Arguments {
    Call& call;
    List values;

    const Value& operator[](size_t index) const { return values[index]; }
    double number(size_t index) const { return values[index].number(); }
    /// From that argument and the next.
    Point point(size_t index) const { return {number(index), number(index + 1)}; }
    Canvas& canvas() const { return call.studio.canvas(); }
    void runBlock() const { call.block->run(); }
};

/// The names that every source can use.
class Library {
public:
    explicit Library(const Palette& palette);

    const Record& entries() const { return entries_; }

private:
    using Function = std::function<Value(const Arguments&)>;
    using Command = std::function<void(const Arguments&)>;

    /// The form is the name and the parameters, between blanks: `x?` may be left out, `items...` takes the other
    /// positional arguments, `...fields` the other named ones, and a closing `{}` asks for a block.
    void function(std::string_view form, Function body);
    void command(std::string_view form, Command body);

    void addMathematics();
    void addChance();
    void addCollections();
    void addColours();
    void addPaints();
    void addShapes();
    void addPixels();
    void addText();
    void addTransforms();
    void addLayers();
    void addSprites();
    void addOutputs();

    Record entries_;
};

}  // namespace bake
