/*
 * Holds what the bakers share: the command line, the writing of finished files and work spread
 * over threads. Failures travel as exceptions: replaceWhole clears away its draft and passes them
 * on, parallelFor brings them back to the calling thread, and `run` turns them into exit code 1.
 */
#include "core/job.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <thread>

#include <unistd.h>

namespace bake {

bool Job::wants(std::string_view name) const {
    return only.empty() || std::ranges::any_of(only, [&](const std::string& start) { return name.starts_with(start); });
}

std::filesystem::path Job::output(const std::string& name) const {
    const auto file = pack / name;
    std::filesystem::create_directories(file.parent_path());
    return file;
}

void Job::write(const std::string& name, std::string_view content) const {
    replaceWhole(output(name), [&](const std::filesystem::path& draft) {
        std::ofstream out(draft, std::ios::binary);
        // Flushed before the test, so that a full disk is noticed while the old file still stands.
        if (!(out << content << std::flush)) throw std::runtime_error((pack / name).string() + ": cannot be written");
    });
}

void replaceWhole(const std::filesystem::path& file, const std::function<void(const std::filesystem::path&)>& write) {
    // Hidden, and of this baker alone: another bake of the same pack at the same time has drafts of its own.
    const auto draft = file.parent_path() / ("." + file.filename().string() + "." + std::to_string(getpid()) + ".part");
    try {
        write(draft);
        std::filesystem::rename(draft, file);
    } catch (...) {
        // A failing removal must not take the place of the error that led here.
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw;
    }
}

int run(int argc, char** argv, const std::function<void(const Job&)>& bake) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SOURCES PACK [NAME...]\n", argv[0]);
        return 2;
    }
    try {
        bake({argv[1], argv[2], {argv + 3, argv + argc}});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

void parallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                // Each index has a slot of its own, so no lock is needed, and the thread goes on
                // with the next index.
                errors[index] = std::current_exception();
            }
        }
    };
    {
        // Leaving this block joins the threads, so all errors are in before they are read. The
        // caller works too, which is why the count starts at 1; if the number of cores is given as
        // 0, for unknown, it does everything alone.
        std::vector<std::jthread> threads;
        for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) threads.emplace_back(drain);
        drain();
    }
    for (const auto& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace bake
