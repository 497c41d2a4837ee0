#pragma once

#include <map>
#include <optional>
#include <string>

#include "play/session.h"

namespace play {

/// Touches the game at random, mostly where there is something to touch.
///
/// It lives in short lives, each from a launch of its own. Now and then it must find its way back to a screen at
/// rest, or std::runtime_error reports a dead end; and then the player may take a turn, which brings it deep into
/// battles and past their ends. In some lives the commanders are brought to the brink of a class change, or the
/// stage is won at once, so that the class list, the victory and the ending get their share of touches too.
class Monkey {
public:
    /// Without a stage, each life starts in a random one or at the launch.
    Monkey(Session& session, std::optional<int> stage) : session_(session), stage_(stage) {}

    void play(int touches);
    /// Where the touches fell.
    void report() const;

private:
    bool chance(int percent) { return session_.roll(0, 99) < percent; }
    void beginLife();
    void touch();
    void pause();
    void idle(float seconds);
    void takeStock();

    engine::Point anywhere();
    std::optional<engine::Point> someWidget();
    std::optional<engine::Point> someTile();

    Session& session_;
    std::optional<int> stage_;
    std::map<std::string, int> byScreen_;
    std::map<int, int> byStage_;
    int lives_ = 0;
    /// What the next stocktaking in a battle does to this life.
    bool ripens_ = false;
    bool winsAtOnce_ = false;
};

}  // namespace play
