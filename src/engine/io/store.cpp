#include "engine/io/store.h"

#include <memory>
#include <optional>

#include <json/json.h>
#include <pthread.h>

#include "engine/io/files.h"
#include "engine/io/log.h"

namespace engine {
namespace {

std::optional<Store::Value> fromJson(const Json::Value& value) {
    if (value.isBool()) return value.asBool();
    if (value.isString()) return value.asString();
    if (value.type() == Json::realValue) return value.asFloat();
    if (value.isInt()) return value.asInt();
    return std::nullopt;
}

Store::Values read(const std::filesystem::path& file) {
    const std::string text = readFile(file);
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr) || !root.isObject()) {
        throw FileError(file, "not a JSON object");
    }
    Store::Values values;
    for (const std::string& key : root.getMemberNames()) {
        if (auto value = fromJson(root[key])) values.emplace(key, std::move(*value));
    }
    return values;
}

void setAside(const std::filesystem::path& file) {
    std::error_code error;
    std::string name = file.string() + ".damaged";
    for (int n = 2; std::filesystem::exists(name, error); ++n) name = file.string() + ".damaged" + std::to_string(n);
    std::filesystem::rename(file, name, error);
    log::warn("The settings and saves in " + file.string() + " cannot be read; starting with defaults" +
              (error ? "" : ", and keeping the file as " + name));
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
}

void Store::open(const std::filesystem::path& file) {
    finish();
    file_ = file;
    values_.clear();
    std::error_code ignored;
    try {
        if (std::filesystem::exists(file, ignored)) values_ = read(file);
    } catch (const std::exception&) {
        setAside(file);
    }
    const std::lock_guard lock(mutex_);
    flushed_ = values_;
    settled_ = onDisk_ = handedOver_;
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
    if (file_.empty()) {
        flushed_ = std::move(copy);
        settled_ = onDisk_ = handedOver_;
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
            replaceFile(file, root.toStyledString());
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
