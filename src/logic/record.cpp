/*
 * Keeps named numbers in a map whose transparent comparison lets lookups search by string_view;
 * only set builds a string for the key.
 */
#include "logic/record.h"

Record::Record(std::initializer_list<Fields::value_type> fields) : fields_(fields) {}

int Record::operator[](std::string_view key) const {
    const auto field = fields_.find(key);
    return field == fields_.end() ? 0 : field->second;
}

bool Record::has(std::string_view key) const {
    return fields_.contains(key);
}

void Record::set(std::string_view key, int value) {
    fields_.insert_or_assign(std::string(key), value);
}
