#include "engine/io/store.h"

#include <cerrno>
#include <csignal>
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
    std::string reason;  ///< why an unreadable file cannot be read, or what damages one that is not read
};

Reading readStoreFile(const fs::path& file) {
    try {
        std::optional<Store::Values> values = parse(readFile(file, Store::kLargestFile));
        if (!values) return {.state = Reading::kDamaged};
        return {.state = Reading::kRead, .values = std::move(*values)};
    } catch (const FileError& error) {
        // readFile opens no FIFO nor device, and reads nothing of a file over the limit.
        struct stat status {};
        if (stat(file.c_str(), &status) != 0 && errno == ENOENT) return {};
        if (S_ISREG(status.st_mode) && static_cast<uintmax_t>(status.st_size) > Store::kLargestFile) {
            return {.state = Reading::kDamaged, .reason = "larger than any store the game writes"};
        }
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

/// The lock file, opened, or -1 and why not. What is no regular file is never opened: a FIFO would keep the game
/// waiting before its window, and a link could have the lock made anywhere.
int openLock(const fs::path& lockFile, std::string& why) {
    struct stat status {};
    if (lstat(lockFile.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        why = S_ISLNK(status.st_mode) ? "a symbolic link" : "not a regular file";
        return -1;
    }
    // Should anything take the lock's place meanwhile, these flags keep the open from waiting or following it.
    const int lock = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
    if (lock < 0) {
        why = errno == ELOOP ? "a symbolic link" : std::strerror(errno);
        return -1;
    }
    if (fstat(lock, &status) == 0 && S_ISREG(status.st_mode)) return lock;
    why = "not a regular file";
    close(lock);
    return -1;
}

/// Only a write cut short by the death of its process leaves the writer's temporary files, as nobody else writes
/// here; whatever else holds their names would make every save fail. A link goes, and never what it points to.
void clearTemporaries(const fs::path& file) {
    for (const fs::path& written : {file, secondCopyOf(file)}) {
        std::error_code error;
        fs::remove_all(temporaryOf(written), error);
        if (error) {
            log::warn("Cannot clear " + temporaryOf(written).string() + ": " + error.message() +
                      "; no save can be written while it is there");
        }
    }
}

/// A limit on the size of files then makes a save fail, as a full disk does, rather than end the game.
void failWritesOverTheSizeLimit() {
    struct sigaction action {};
    if (sigaction(SIGXFSZ, nullptr, &action) == 0 && !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_DFL) {
        signal(SIGXFSZ, SIG_IGN);
    }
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
    failWritesOverTheSizeLimit();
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
    std::string why;
    lock_ = openLock(lockFile, why);
    if (lock_ < 0) {
        log::warn("Cannot lock " + lockFile.string() + ": " + why + "; nothing will be saved");
        writable_ = false;
        return;
    }
    if (flock(lock_, LOCK_EX | LOCK_NB) == 0) return clearTemporaries(file);
    const int failure = errno;
    dropLock();
    if (failure == EWOULDBLOCK) throw StoreInUse(file);
    // A folder that can hold the lock but knows no locks is written as it always was, unguarded.
    log::warn("Cannot lock " + lockFile.string() + ": " + std::strerror(failure) +
              "; a second copy of the game would not be noticed");
}

void Store::dropLock() {
    if (lock_ >= 0) close(lock_);
    lock_ = -1;
}

Store::Values Store::load(const fs::path& file) {
    Reading store = readStoreFile(file);
    if (store.state == Reading::kRead) return std::move(store.values);
    if (store.state == Reading::kUnreadable) return outOfReach("Cannot read the settings and saves in " + store.reason);
    const fs::path copyFile = secondCopyOf(file);
    Reading copy = readStoreFile(copyFile);
    if (store.state == Reading::kAbsent && copy.state == Reading::kAbsent) return {};

    std::string news = "The settings and saves in " + file.string() +
                       (store.state == Reading::kDamaged ? " are damaged" : " are missing");
    if (!store.reason.empty()) news += ", " + store.reason;
    // The copy may be all that is left of every slot, and the next save would write over it.
    if (copy.state == Reading::kUnreadable) return outOfReach(news + "; their copy cannot be read: " + copy.reason);
    if (store.state == Reading::kDamaged) news += ", " + setAside(file);
    if (copy.state == Reading::kRead) {
        log::warn(news + "; going back to their copy of the last save, " + copyFile.string());
        return std::move(copy.values);
    }
    if (copy.state == Reading::kDamaged) news += "; their copy is damaged too, " + setAside(copyFile);
    log::warn(news + "; starting with defaults");
    return {};
}

Store::Values Store::outOfReach(const std::string& news) {
    log::warn(news + "; nothing will be saved");
    writable_ = false;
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
