#pragma once

#include "play/session.h"
#include "play/tactics.h"

namespace play {

/// Turns the player's decisions in a battle into touches. It never moves the map by any other means.
///
/// A touch that the game does not answer as it should throws std::runtime_error.
class Hand {
public:
    explicit Hand(Session& session) : session_(session), driver_(session.driver()) {}

    /// Reads dialogue and picks classes until the battle waits for the player. False when the battle is over.
    bool settle();

    void deploy(int rosterKey, int tile);
    void perform(const Command& command);
    void giveOrder(int commander, OBJECTIVE order);

    void showCloseUps(bool show);
    void suspend();
    void endTurn();

private:
    bool isInSight(int tile) const;
    void tapWhileIdle(int tile);
    void tapWhileCommanding(int tile);
    void pressSystemButton(const std::string& button);
    void pickClass();

    Session& session_;
    Driver& driver_;
};

}  // namespace play
