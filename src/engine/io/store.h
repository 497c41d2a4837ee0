#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>

namespace engine {

/// Another process has the store's file open, and writes it.
class StoreInUse : public std::runtime_error {
public:
    explicit StoreInUse(const std::filesystem::path& file) : std::runtime_error(file.string() + " is in use") {}
};

/// The key-value store of settings and saved games: one file, written by `flush` alone, on a thread of its own.
/// A key that is absent, or holds another type, reads as the fallback. Reads see the values set at once, written or
/// not. Use it from one thread; a process that forks has the file written first, and the child starts idle.
class Store {
public:
    /// Far above the largest store the game writes, under 400 KB even with every slot holding one of the busiest
    /// battles: a larger file is damage, and is never read.
    static constexpr size_t kLargestFile = 16 << 20;

    static Store& getInstance();
    ~Store();

    /// Waits for the writer, drops all values and reads those of the file, if there is one. With an empty path the
    /// store lives in memory only.
    ///
    /// The store holds a lock beside the file until it opens another, and under it clears whatever holds the names
    /// of the writer's temporary files. Throws StoreInUse, and lives in memory, when another process holds the lock; a
    /// forked child shares its parent's, but finds the file in use if it opens it again. Each write leaves a second
    /// copy beside the file: a file that cannot be parsed, or is over kLargestFile, is set aside under another name,
    /// and the copy read in its place, as it is for a missing file. A file that cannot be read at all, or is no regular
    /// file, is left as it is, said once on stderr, and then no write reaches the disk; so it is when the copy is
    /// needed and cannot be read, or the lock is no regular file. From then on a limit on the size of files makes a
    /// write fail rather than end the process.
    void open(const std::filesystem::path& file);

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    std::string getString(const std::string& key) const;

    void setInt(const std::string& key, int value) { values_[key] = value; }
    void setFloat(const std::string& key, float value) { values_[key] = value; }
    void setBool(const std::string& key, bool value) { values_[key] = value; }
    void setString(const std::string& key, const std::string& value) { values_[key] = value; }

    /// Hands a copy of all the values to the writer, which replaces the file atomically, and returns the copy's
    /// number without waiting. A copy that the writer has not begun gives way to a newer one, which holds its values.
    long flush();
    /// Nothing while the copy, or a newer one, is still to be written; then whether its values reached the disk. A
    /// failed write says so on stderr and leaves the old file.
    std::optional<bool> written(long copy) const;
    /// Waits until the writer has done all that it was handed. False when the last copy did not reach the disk.
    bool finish();

    /// Gives the key the value it has on disk again.
    void revert(const std::string& key);

    using Value = std::variant<int, float, bool, std::string>;
    using Values = std::map<std::string, Value>;

private:
    Store() = default;

    template <class T>
    T get(const std::string& key, T fallback) const;
    /// Takes the file's lock, or says why it cannot and leaves the store unable to write.
    void takeLock(const std::filesystem::path& file);
    void dropLock();
    /// The values of the file, or of its second copy when it is damaged or missing.
    Values load(const std::filesystem::path& file);
    /// Says the news, why nothing will be saved, and leaves the store unable to write.
    Values outOfReach(const std::string& news);
    /// The writer's thread: it writes the newest copy until none is waiting.
    void write();

    std::filesystem::path file_;
    Values values_;
    int lock_ = -1;
    /// False once the file is known to be out of reach: every copy handed over then fails at once.
    bool writable_ = true;

    /// The rest is shared with the writer.
    mutable std::mutex mutex_;
    std::condition_variable idle_;
    std::optional<Values> waiting_;
    /// As the disk has it, after the last write that went through.
    Values flushed_;
    long handedOver_ = 0;  ///< the newest copy's number
    long settled_ = 0;     ///< the newest copy that the writer has done with, written or not
    long onDisk_ = 0;      ///< the newest copy that was written
    bool writing_ = false;
    std::thread writer_;
};

}  // namespace engine
