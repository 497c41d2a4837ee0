/*
 * Implements the values that expressions pass around, with their conversions. Texts, lists,
 * records, procedures and paints sit behind shared pointers to const data, so a copy shares them;
 * numbers, colours and ramps are held directly. Getters end in `expect`, which throws through
 * `refuse` when the kind is wrong. `ramp`, `colour` and `paint` first try to convert from a
 * simpler kind.
 */
#include "art/language/value.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace bake {
namespace {

constexpr double kLargestWhole = 2e9;
/// Lets 0.1 * 30 count as 3.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

Value::Value(std::string text) : content_(std::make_shared<const std::string>(std::move(text))) {}
Value::Value(List list) : content_(std::make_shared<const List>(std::move(list))) {}
Value::Value(Record record) : content_(std::make_shared<const Record>(std::move(record))) {}

Value Value::ofProcedure(Procedure procedure) {
    Value value;
    value.content_ = std::make_shared<const Procedure>(std::move(procedure));
    return value;
}

Value Value::ofPaint(Paint paint) {
    Value value;
    value.content_ = std::make_shared<const Paint>(std::move(paint));
    return value;
}

bool Value::isTrue() const {
    return as<double>() ? number() != 0 : !isNone();
}

int Value::whole() const {
    // Written so that NaN is refused as well; the cast below then stays within an int.
    if (!(std::abs(number()) < kLargestWhole)) refuse("a smaller number");
    // 0.29 * 100 comes to just under 29 and still gives 29, while -0.5 goes down to -1.
    return static_cast<int>(std::floor(number() + kRoundingSlack));
}

Ramp Value::ramp() const {
    if (!as<Colour>()) return expect<Ramp>("a ramp");
    Ramp ramp;
    ramp.fill(colour());
    return ramp;
}

Colour Value::colour() const {
    if (isNone()) return {};
    return as<Ramp>() ? ramp()[kBodyTone] : expect<Colour>("a colour");
}

Paint Value::paint() const {
    if (as<Ramp>()) return shadedPaint(ramp());
    return isNone() || as<Colour>() ? flatPaint(colour()) : expect<Paint>("a paint");
}

Value Value::item(const Value& index) const {
    if (as<Record>()) return field(index.text());
    // Tones are clamped, not refused: item 9 of a ramp is its last tone.
    if (as<Ramp>() || as<Colour>()) return ramp()[std::clamp(index.whole(), 0, kToneCount - 1)];
    const int size = static_cast<int>(list().size()), at = index.whole();
    if (at < -size || at >= size)
        throw Mistake("a list of " + std::to_string(size) + " has no item " + index.describe());
    // In a list of three, -1 gives item 2 and -3 gives item 0; 3 and -4 were refused above.
    return list()[at < 0 ? at + size : at];
}

const Value& Value::field(std::string_view name) const {
    const Value* value = findField(record(), name);
    if (!value) throw Mistake("the record has no field " + inQuotes(name));
    return *value;
}

std::string Value::describe() const {
    if (as<std::string>()) return text();
    if (as<double>()) return (std::ostringstream() << number()).str();
    // Must keep the order of the types in content_, whose index picks the entry.
    static constexpr std::array kKinds{"none",   "a number", "a colour",    "a ramp", "a text",
                                       "a list", "a record", "a procedure", "a paint"};
    return kKinds[content_.index()];
}

bool Value::operator==(const Value& other) const {
    if (as<std::string>() && other.as<std::string>()) return text() == other.text();
    if (as<List>() && other.as<List>()) return list() == other.list();
    // Numbers, colours and ramps compare by value. Records, procedures and paints compare by
    // pointer, so two records built apart differ even with equal fields.
    return content_ == other.content_;
}

void Value::refuse(const char* expected) const {
    throw Mistake(std::string("expected ") + expected + ", found " +
                  (as<std::string>() ? inQuotes(text()) : describe()));
}

const Value* findField(const Record& record, std::string_view name) {
    const auto found = std::ranges::find(record, name, &Field::name);
    return found == record.end() ? nullptr : &found->value;
}

void setField(Record& record, const Field& field) {
    const auto found = std::ranges::find(record, field.name, &Field::name);
    // A new field goes last, while one that is already there keeps its place in the record.
    if (found == record.end()) return record.push_back(field);
    *found = field;
}

List flattened(const List& list) {
    List flat;
    for (const Value& item : list) {
        if (item.as<List>()) {
            std::ranges::move(flattened(item.list()), std::back_inserter(flat));
        } else {
            flat.push_back(item);
        }
    }
    return flat;
}

}  // namespace bake
