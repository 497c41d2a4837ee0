#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

/// Whole numbers by name, for records whose keys the stage scripts choose: `Record{{"num", 147}, {"lv", 1}}`.
class Record {
public:
    using Fields = std::map<std::string, int, std::less<>>;

    Record() = default;
    Record(std::initializer_list<Fields::value_type> fields);

    /// 0 when the key is absent.
    int operator[](std::string_view key) const;
    bool has(std::string_view key) const;
    void set(std::string_view key, int value);

    bool empty() const { return fields_.empty(); }
    size_t size() const { return fields_.size(); }
    Fields::const_iterator begin() const { return fields_.begin(); }
    Fields::const_iterator end() const { return fields_.end(); }

    bool operator==(const Record&) const = default;

private:
    Fields fields_;
};
