#include "engine/io/store.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <json/json.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "engine/io/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Each write leaves this copy beside the file, to stand in for it when the file is damaged.
fs::path secondCopyOf(const fs::path& file) {
    return file.string() + ".bak";
}

fs::path lockOf(const fs::path& file) {
    return file.string() + ".lock";
}

std::optional<Store::Value> fromJson(const Json::Value& value) {
    if (value.isBool()) return value.asBool();
    if (value.isString()) return value.asString();
    if (value.type() == Json::realValue) return value.asFloat();
    if (value.isInt()) return value.asInt();
    return std::nullopt;
}

/// Nothing when the text is not one JSON object and nothing else.
std::optional<Store::Values> parse(const std::string& text) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr) || !root.isObject()) {
            return std::nullopt;
        }
    } catch (const Json::Exception&) {  // nested too deep
        return std::nullopt;
    }
    Store::Values values;
    for (const std::string& key : root.getMemberNames()) {
        if (auto value = fromJson(root[key])) values.emplace(key, std::move(*value));
    }
    return values;
}

/// What one of the store's files holds.
struct Reading {
    enum State { kAbsent, kRead, kDamaged, kUnreadable };
    State state = kAbsent;
    Store::Values values;
    std::string reason;  ///< why an unreadable file cannot be read
};

Reading readStoreFile(const fs::path& file) {
    // What is not a regular file is never opened: a FIFO or a device could keep the game waiting before its window.
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) return {};
        return {.state = Reading::kUnreadable, .reason = FileError(file, std::strerror(errno)).what()};
    }
    if (!S_ISREG(status.st_mode))
        return {.state = Reading::kUnreadable, .reason = file.string() + ": not a regular file"};
    try {
        std::optional<Store::Values> values = parse(readFile(file));
        if (!values) return {.state = Reading::kDamaged};
        return {.state = Reading::kRead, .values = std::move(*values)};
    } catch (const FileError& error) {
        return {.state = Reading::kUnreadable, .reason = error.what()};
    }
}

/// Moves a damaged file out of the way under a name of its own, and says where it went.
std::string setAside(const fs::path& file) {
    std::error_code error;
    std::string name = file.string() + ".damaged";
    for (int n = 2; fs::exists(name, error); ++n) name = file.string() + ".damaged" + std::to_string(n);
    fs::rename(file, name, error);
    return error ? "and cannot be set aside: " + error.message() : "and kept as " + name;
}

void keepSecondCopy(const fs::path& file, std::string_view text) {
    try {
        replaceFile(secondCopyOf(file), text);
    } catch (const FileError& error) {
        log::warn(std::string("Cannot keep a second copy of the settings and saves: ") + error.what());
    }
}

}  // namespace

Store& Store::getInstance() {
    static Store instance;
    static const bool forksFinishFirst = [] {
        pthread_atfork([] { instance.finish(); }, nullptr, nullptr);
        return true;
    }();
    (void)forksFinishFirst;
    return instance;
}

Store::~Store() {
    finish();
    dropLock();
}

void Store::open(const fs::path& file) {
    finish();
    dropLock();
    file_.clear();
    values_.clear();
    writable_ = true;
    {
        const std::lock_guard lock(mutex_);
        flushed_.clear();
        settled_ = onDisk_ = handedOver_;
    }
    if (file.empty()) return;
    takeLock(file);
    file_ = file;
    values_ = load(file);
    const std::lock_guard lock(mutex_);
    flushed_ = values_;
}

void Store::takeLock(const fs::path& file) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const fs::path lockFile = lockOf(file);
    lock_ = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) == 0) {
        // Only a write cut short by the death of its process leaves its temporary file, as nobody else writes here.
        for (const fs::path& written : {file, secondCopyOf(file)}) unlink(temporaryOf(written).c_str());
        return;
    }
    const int failure = errno;
    const bool made = lock_ >= 0;
    dropLock();
    if (failure == EWOULDBLOCK) throw StoreInUse(file);
    const std::string news = "Cannot lock " + lockFile.string() + ": " + std::strerror(failure);
    // A folder that can hold the lock but knows no locks is written as it always was, unguarded.
    if (made) return log::warn(news + "; a second copy of the game would not be noticed");
    log::warn(news + "; nothing will be saved");
    writable_ = false;
}

void Store::dropLock() {
    if (lock_ >= 0) close(lock_);
    lock_ = -1;
}

Store::Values Store::load(const fs::path& file) {
    Reading store = readStoreFile(file);
    if (store.state == Reading::kRead) return std::move(store.values);
    if (store.state == Reading::kUnreadable) {
        log::warn("Cannot read the settings and saves in " + store.reason + "; nothing will be saved");
        writable_ = false;
        return {};
    }
    const fs::path copyFile = secondCopyOf(file);
    Reading copy = readStoreFile(copyFile);
    if (store.state == Reading::kAbsent && copy.state == Reading::kAbsent) return {};

    std::string news = "The settings and saves in " + file.string() +
                       (store.state == Reading::kDamaged ? " are damaged, " + setAside(file) : " are missing");
    if (copy.state == Reading::kRead) {
        log::warn(news + "; going back to their copy of the last save, " + copyFile.string());
        return std::move(copy.values);
    }
    if (copy.state == Reading::kDamaged) news += "; their copy is damaged too, " + setAside(copyFile);
    if (copy.state == Reading::kUnreadable) news += "; their copy cannot be read: " + copy.reason;
    log::warn(news + "; starting with defaults");
    return {};
}

template <class T>
T Store::get(const std::string& key, T fallback) const {
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Store::getInt(const std::string& key, int fallback) const {
    return get(key, fallback);
}

float Store::getFloat(const std::string& key, float fallback) const {
    return get(key, fallback);
}

bool Store::getBool(const std::string& key, bool fallback) const {
    return get(key, fallback);
}

std::string Store::getString(const std::string& key) const {
    return get(key, std::string());
}

long Store::flush() {
    Values copy = values_;
    const std::lock_guard lock(mutex_);
    ++handedOver_;
    if (file_.empty() || !writable_) {
        // In memory every copy holds at once. A file out of reach holds none, and said why when it was opened.
        settled_ = handedOver_;
        if (writable_) {
            flushed_ = std::move(copy);
            onDisk_ = handedOver_;
        }
        return handedOver_;
    }
    waiting_ = std::move(copy);
    if (!writing_) {
        // A writer that has run out of work has nothing left to do but end.
        if (writer_.joinable()) writer_.join();
        writing_ = true;
        writer_ = std::thread(&Store::write, this);
    }
    return handedOver_;
}

void Store::write() {
    std::unique_lock lock(mutex_);
    while (waiting_) {
        Values copy = std::move(*waiting_);
        waiting_.reset();
        const long number = handedOver_;
        const std::filesystem::path file = file_;
        lock.unlock();

        Json::Value root(Json::objectValue);
        for (const auto& [key, value] : copy) root[key] = std::visit([](auto& v) { return Json::Value(v); }, value);
        bool done = true;
        try {
            const std::string text = root.toStyledString();
            replaceFile(file, text);
            keepSecondCopy(file, text);
        } catch (const FileError& error) {
            log::warn(std::string("Cannot write ") + error.what());
            done = false;
        }

        lock.lock();
        settled_ = number;
        if (done) {
            onDisk_ = number;
            flushed_ = std::move(copy);
        }
    }
    writing_ = false;
    idle_.notify_all();
}

std::optional<bool> Store::written(long copy) const {
    const std::lock_guard lock(mutex_);
    if (onDisk_ >= copy) return true;
    if (settled_ < handedOver_) return std::nullopt;
    return false;
}

bool Store::finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !writing_; });
    if (writer_.joinable()) writer_.join();
    return onDisk_ == handedOver_;
}

void Store::revert(const std::string& key) {
    const std::lock_guard lock(mutex_);
    values_.erase(key);
    if (const auto entry = flushed_.find(key); entry != flushed_.end()) values_.insert(*entry);
}

}  // namespace engine
