/*
 * Runs the program from the command line to the exit code. Folder defaults are worked out first,
 * options may replace them, and play then checks the pack, opens the store and runs the game. Its
 * failures come back as false, so main still closes the store, the audio and the director in that
 * order.
 */
#include <CLI/CLI.hpp>

#include "app/folders.h"
#include "app/game_application.h"
#include "engine/io/assets.h"
#include "engine/io/log.h"
#include "engine/io/store.h"
#include "engine/platform/audio.h"
#include "engine/scene/director.h"

namespace {

bool play(const std::string& pack, const std::string& data) {
    try {
        // Checked before the store is opened, so a wrong folder fails without touching the saves.
        if (!folders::holdsPack(pack)) throw std::runtime_error("there is no asset pack in " + pack);
        engine::assets::setRoot(pack);
        if (data.empty()) {
            engine::log::warn(
                "quorvalent: there is no home folder to keep the settings and saves in, so nothing will "
                "be saved; --data DIR keeps them in DIR");
        }
        // Without a data folder the store gets an empty path instead of a bare file name, which
        // would be relative to the current folder.
        engine::Store::getInstance().open(data.empty() ? std::filesystem::path() : folders::storeFile(data));
        return GameApplication::start()->run();
    } catch (const engine::StoreInUse&) {
        // Two copies would each write their own saves over the other's; the one that came first plays on.
        engine::log::warn("quorvalent: another copy of the game is running with the saves in " + data);
        return false;
    } catch (const std::exception& error) {
        engine::log::warn(std::string("quorvalent: ") + error.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Set before the options are declared, because capture_default_str copies the values for the
    // help text.
    std::string pack = folders::defaultPack();
    std::string data = folders::defaultData();
    CLI::App options("Quorvalent, a turn-based tactical role-playing game", "quorvalent");
    options.add_option("--assets", pack, "The asset pack")->type_name("DIR")->capture_default_str();
    options.add_option("--data", data, "Where settings and saved games are kept")
        ->type_name("DIR")
        ->capture_default_str();
    options.set_version_flag("--version", "Quorvalent " VERSION);
    // Returns from main on --help, --version or a bad option, before any store or window is
    // opened.
    CLI11_PARSE(options, argc, argv);
    // An empty name would keep the saves in whatever folder the game was started from.
    if (options.count("--data") > 0 && data.empty()) {
        engine::log::warn("quorvalent: --data needs the name of a folder");
        return EXIT_FAILURE;
    }

    const bool played = play(pack, data);
    engine::Store::getInstance().finish();
    engine::audio::close();
    engine::Director::getInstance().reset();
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}
