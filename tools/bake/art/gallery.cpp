/*
 * Compiles a folder of sources, runs their scripts once to collect the declared outputs, and then
 * draws outputs on request. Drawing leaves the gallery unchanged, which lets several threads share
 * it.
 */
#include "art/gallery.h"

#include <algorithm>
#include <cstring>

#include "art/library/library.h"
#include "core/job.h"

namespace bake {
namespace {

// For root/a/b/c.art this is "a", and for a file directly in the root it is empty.
std::string topFolder(const std::filesystem::path& file, const std::filesystem::path& root) {
    const auto relative = file.lexically_relative(root);
    return relative.has_parent_path() ? relative.begin()->string() : "";
}

}  // namespace

Gallery::Gallery(const std::filesystem::path& sources, const std::string& folder)
    : palette_(sources), globals_(Library(palette_).entries()) {
    const auto root = sources / folder;
    std::vector<Compiler> compilers;
    for (const auto& file : listSources(root, ".art")) {
        // The list never moves its elements, so earlier compilers can go on pointing into their
        // lines while more files are added.
        compilers.emplace_back(Tokens(files_.emplace_back(readLines(file))), topFolder(file, root), globals_);
        compilers.back().declareGlobals();
    }
    // Waits until all files have declared their globals, so that a file can use names from a later
    // one.
    for (Compiler& compiler : compilers) std::ranges::move(compiler.compile(), std::back_inserter(scripts_));

    Studio studio{.outputs = outputs_, .declared = &outputs_};
    globals_.settle(studio);
    for (const Script& script : scripts_) {
        studio.seed = 0;
        Scope scope{studio, List(script.slotCount)};
        script.statement(scope);
    }
}

std::vector<const Output*> Gallery::select(const std::function<bool(const Output&)>& wanted) const {
    std::vector<const Output*> chosen;
    for (const auto& [name, output] : outputs_) {
        if (wanted(output)) chosen.push_back(&output);
    }
    // Puts "icon2" before "icon10".
    std::ranges::sort(chosen, [](auto* a, auto* b) { return strverscmp(a->name.c_str(), b->name.c_str()) < 0; });
    return chosen;
}

Image Gallery::draw(const Output& output) const {
    try {
        return drawOutput(output, outputs_);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(error.what() + ("\n  while drawing " + output.name));
    }
}

std::vector<Image> Gallery::draw(const std::vector<const Output*>& outputs) const {
    std::vector<Image> images(outputs.size());
    // Each task writes just its own element, so no lock is needed and the images keep the order of
    // the outputs.
    parallelFor(outputs.size(), [&](size_t i) { images[i] = draw(*outputs[i]); });
    return images;
}

}  // namespace bake
