#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// The key-value store of settings and saved games: one file, written by `flush` alone.
/// A key that is absent, or holds another type, reads as the fallback.
class Store {
public:
    static Store& getInstance();

    /// Drops all values and reads those of the file, if there is one. A file that cannot be parsed is set aside
    /// under another name. With an empty path the store lives in memory only.
    void open(const std::filesystem::path& file);

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    std::string getString(const std::string& key) const;

    void setInt(const std::string& key, int value) { values_[key] = value; }
    void setFloat(const std::string& key, float value) { values_[key] = value; }
    void setBool(const std::string& key, bool value) { values_[key] = value; }
    void setString(const std::string& key, const std::string& value) { values_[key] = value; }

    /// Replaces the file atomically. On failure it says so on stderr, leaves the old file and returns false.
    bool flush();

    /// Gives the key the value it has on disk again.
    void revert(const std::string& key);

    using Value = std::variant<int, float, bool, std::string>;
    using Values = std::map<std::string, Value>;

private:
    template <class T>
    T get(const std::string& key, T fallback) const;

    std::filesystem::path file_;
    Values values_;
    Values flushed_;
};

}  // namespace engine
