#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "art/draw/paint.h"

namespace bake {

/// Something wrong in a source. The statement that was running adds its file and line.
struct Mistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Value;
struct Call;
struct Field;

using List = std::vector<Value>;
using Record = std::vector<Field>;
using Procedure = std::function<Value(Call&)>;

/// What an expression gives. A value never changes, so pictures that are drawn side by side can share it.
/// Asking for it as something that it is not throws a Mistake.
class Value {
public:
    /// `none`.
    Value() = default;
    Value(double number) : content_(number) {}
    Value(Colour colour) : content_(colour) {}
    Value(const Ramp& ramp) : content_(ramp) {}
    Value(std::string text);
    Value(List list);
    Value(Record record);
    static Value ofProcedure(Procedure procedure);
    static Value ofPaint(Paint paint);

    /// The content if it is a `Type`, or else null.
    template <class Type>
    const Type* as() const {
        if constexpr (std::is_trivially_copyable_v<Type>) {
            return std::get_if<Type>(&content_);
        } else {
            const auto* shared = std::get_if<Shared<Type>>(&content_);
            return shared ? shared->get() : nullptr;
        }
    }

    bool isNone() const { return content_.index() == 0; }
    /// All but `none` and 0 are true.
    bool isTrue() const;
    double number() const { return expect<double>("a number"); }
    double numberOr(double fallback) const { return isNone() ? fallback : number(); }
    /// Rounded down.
    int whole() const;
    const std::string& text() const { return expect<std::string>("a text"); }
    const List& list() const { return expect<List>("a list"); }
    const Record& record() const { return expect<Record>("a record"); }
    const Procedure& procedure() const { return expect<Procedure>("a procedure"); }
    /// A colour serves as a ramp of five equal tones.
    Ramp ramp() const;
    /// A ramp gives its body tone, and `none` is clear.
    Colour colour() const;
    /// A colour is flat, a ramp is shaded, and `none` is clear.
    Paint paint() const;

    /// A list's item (from the end if negative), a ramp's tone or a record's field.
    Value item(const Value& index) const;
    const Value& field(std::string_view name) const;

    /// As it reads inside a text or a message.
    std::string describe() const;
    bool operator==(const Value& other) const;

private:
    template <class Type>
    using Shared = std::shared_ptr<const Type>;

    template <class Type>
    const Type& expect(const char* expected) const {
        const Type* content = as<Type>();
        if (!content) refuse(expected);
        return *content;
    }
    [[noreturn]] void refuse(const char* expected) const;

    std::variant<std::monostate, double, Colour, Ramp, Shared<std::string>, Shared<List>, Shared<Record>,
                 Shared<Procedure>, Shared<Paint>>
        content_;
};

/// The name points into the source text, which outlives every value.
struct Field {
    std::string_view name;
    Value value;
};

const Value* findField(const Record& record, std::string_view name);
void setField(Record& record, const Field& field);

/// The items, with every list among them replaced by its own items.
List flattened(const List& list);

inline std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace bake
