#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// What a baker is asked for: `bake_x SOURCES PACK [NAME...]`.
struct Job {
    std::filesystem::path sources;
    std::filesystem::path pack;
    std::vector<std::string> only;

    /// Whether the output is to be baked: all are, unless the command line names how some begin.
    bool wants(std::string_view name) const;
    /// The full path of an output. Its folder exists afterwards.
    std::filesystem::path output(const std::string& name) const;
    void write(const std::string& name, std::string_view content) const;
};

/// Writes a file of the pack whole: `write` fills a draft beside it, which then takes its place in one step, so that a
/// game playing from the pack meanwhile reads the old file or the new one, never a part. If `write` throws, the old
/// file stands.
void replaceWhole(const std::filesystem::path& file, const std::function<void(const std::filesystem::path&)>& write);

/// The whole of a baker's `main`: reads the command line, bakes, and turns an error into a message and exit code.
int run(int argc, char** argv, const std::function<void(const Job&)>& bake);

/// Calls `work` for 0 to count - 1 on all cores. The error of the lowest index that failed is passed on.
void parallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace bake
