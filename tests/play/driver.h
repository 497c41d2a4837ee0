#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "engine/scene/tile_map.h"
#include "support/paths.h"
#include "support/stepping.h"

namespace play {

enum class Screen { None, Loading, Opening, Title, Slots, Preparation, Battle };

std::string nameOf(Screen screen);
/// Throws std::runtime_error unless the condition holds.
void require(bool condition, const std::string& complaint);

/// The whole game as it ships, in stepped time, with a finger to play it. Only one can exist at a time.
///
/// The ways from screen to screen throw std::runtime_error when the game does not get there.
class Driver {
public:
    struct Options {
        long seed = 1;
        std::filesystem::path storeFile;  ///< none keeps the store in memory
        std::filesystem::path pack = support::packDir();
    };

    /// Launches the game, which then shows its loading screen.
    explicit Driver(const Options& options);
    Driver() : Driver(Options{}) {}
    ~Driver();

    GameApplication& application() { return *application_; }
    /// The files of the effects played so far.
    std::vector<std::string>& sounds() { return sounds_; }

    // What is on screen

    /// None while the scene changes, and once the game has ended.
    Screen screen() const;
    engine::Node& layer() const;
    /// The node at a path below the layer such as "menu/fight", or null.
    engine::Node* find(std::string_view path) const { return support::find(layer(), path); }
    /// Whether the node is there, and it and all above it are visible.
    bool shows(std::string_view path) const { return support::isShown(find(path)); }
    /// Whether the button, or the one embedded in the frame, is shown and enabled.
    bool canPress(std::string_view path) const;
    engine::TileMap& map() const;
    engine::Point tileOnScreen(int tile) const;
    /// The nearest spot of the field with nothing to pick up. Only from there can the map be dragged.
    std::optional<engine::Point> findBareGround(engine::Point near) const;
    /// The battle waits for the player to choose a unit or a system button.
    bool awaitsPlayer() const;
    bool showsEnding() const;

    // Touches

    /// Taps the middle of the node, whatever lies over it. Inside a scroll view it is first dragged into sight.
    void tap(const engine::Node& node);
    void tap(std::string_view path);
    /// Taps the child with that tag.
    void tap(std::string_view path, int tag);
    void answer(bool yes) { tap(yes ? "questionDialog/dialogYes" : "questionDialog/dialogNo"); }
    /// Waits for the map to come to rest, and taps the tile. One that is out of sight is brought there first:
    /// by dragging where the game allows that, and else by pushing the map.
    void tapTile(int tile);
    /// False when the tile stays out of sight, as it does while a unit is being commanded.
    bool dragIntoSight(int tile);
    void waitForMap();

    // Ways through the game

    void waitFor(Screen screen, float seconds = 300);
    /// Skips the dialogue lines that come meanwhile. Returns false when the battle is left, or a class is to be chosen.
    bool waitForPlayer(float seconds = 1800);
    /// From the launch to the title, with a tap on the opening if there is one.
    void skipOpening();
    /// From the launch or the title to the preparation screen of the first stage.
    void startCampaign(const std::string& difficulty = "Easy");
    /// From the preparation screen, or a stage that has none, to the deployment.
    void explore();
    /// From the deployment to the player's first turn.
    void beginBattle();
    /// From the launch or the title, by way of "Load", to the slot's game.
    void load(int slot);

private:
    void scrollIntoSight(const engine::Node& node);
    int tileUnder(engine::Point point) const;

    std::unique_ptr<GameApplication> application_;
    std::vector<std::string> sounds_;
};

}  // namespace play
