/*
 * Holds the table of binary operators and the arithmetic behind it. The parser looks a symbol up
 * and keeps its function pointer, which later runs on two finished values. Operands of the wrong
 * kind throw a Mistake from the getters of Value.
 */
#include "art/language/operators.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr double kLongestRange = 1e6;

using Operand = const Value&;

Value add(Operand left, Operand right) {
    // The left side decides: a text takes anything in its written form, so `"n" + 1` is n1, but `1
    // + "n"` throws.
    if (left.as<std::string>()) return left.text() + right.describe();
    if (!left.as<List>()) return left.number() + right.number();
    List joined = left.list();
    joined.insert(joined.end(), right.list().begin(), right.list().end());
    return joined;
}

Value divide(Operand left, Operand right) {
    if (right.number() == 0) throw Mistake("division by zero");
    return left.number() / right.number();
}

Value modulo(Operand left, Operand right) {
    // Rounding down gives the result the divisor's sign: -1 % 4 is -1 - 4 * -1 = 3. divide also
    // refuses a zero divisor.
    return left.number() - right.number() * std::floor(divide(left, right).number());
}

Value isAmong(Operand item, Operand list) {
    return std::ranges::find(list.list(), item) != list.list().end();
}

// clang-format off
constexpr Operator kOperators[] = {
    {"or",  0},
    {"and", 1},
    {"==",  kComparisonLevel, [](Operand a, Operand b) -> Value { return a == b; }},
    {"!=",  kComparisonLevel, [](Operand a, Operand b) -> Value { return a != b; }},
    {"<",   kComparisonLevel, [](Operand a, Operand b) -> Value { return a.number() < b.number(); }},
    {"<=",  kComparisonLevel, [](Operand a, Operand b) -> Value { return a.number() <= b.number(); }},
    {">",   kComparisonLevel, [](Operand a, Operand b) -> Value { return a.number() > b.number(); }},
    {">=",  kComparisonLevel, [](Operand a, Operand b) -> Value { return a.number() >= b.number(); }},
    {"in",  kComparisonLevel, isAmong},
    {"+",   3, add},
    {"-",   3, [](Operand a, Operand b) -> Value { return a.number() - b.number(); }},
    {"*",   4, [](Operand a, Operand b) -> Value { return a.number() * b.number(); }},
    {"/",   4, divide},
    {"%",   4, modulo},
};
// clang-format on

}  // namespace

const Operator* findOperator(std::string_view symbol) {
    const auto* found = std::ranges::find(kOperators, symbol, &Operator::symbol);
    return found == std::end(kOperators) ? nullptr : found;
}

List numbersBetween(double first, double last, double step, bool withLast) {
    // The slack lets 0..0.3 by 0.1 reach 0.3, though the division gives just under 3. For `..<` it
    // is taken off instead, so 0..<3 stops at 2.
    const double steps = (last - first) / step + (withLast ? 1e-9 : -1e-9);
    // Written as a negated `<` so that NaN is refused too.
    if (step == 0 || !(steps < kLongestRange)) throw Mistake("the range is too long");
    List numbers;
    for (int i = 0; i <= steps; ++i) numbers.emplace_back(first + i * step);
    return numbers;
}

}  // namespace bake
