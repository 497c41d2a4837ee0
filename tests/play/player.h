#pragma once

#include "play/general.h"

namespace play {

/// Plays from screen to screen, saves after each victory and suspends a battle that stands well. After a defeat it goes
/// back to the suspended battle, or to the start of the stage. It reports on stdout.
class Player {
public:
    /// A stage is given up after so many `reloads`, of either kind.
    Player(Session& session, int reloads) : session_(session), reloadsAllowed_(reloads) {}

    /// From the launch through the opening, the stages up to `lastStage` and, after the very last, the ending and the
    /// start of a new game. False when a stage was given up.
    bool playCampaign(int lastStage);
    /// With an army of veterans.
    bool playStage(int stage);

    /// From the launch to the tour of the stage's map, with an army of veterans.
    void join(int stage);
    /// From there to the deployment.
    void prepare();

    /// The last stage played and how it went, such as "stage 3: won on turn 16".
    std::string verdict() const;
    int reloads() const { return reloads_; }

private:
    bool winStage();
    /// From the deployment, or from the turn of the suspended battle, to the end.
    bool fight(Temper temper, bool resumed);
    /// A battle that stands well is suspended at the start of a turn, to be gone back to after a defeat.
    void keepCheckpoint(Hand& hand, const General& general);
    /// True when it goes back to the suspended battle, and false for the start of the stage.
    bool tryAgain();
    void saveAndGoOn();

    Session& session_;
    int reloadsAllowed_;
    int reloads_ = 0;
    int stage_ = 0;
    int checkpoint_ = 0;  ///< the turn at which the battle was last suspended; 0 for none in this stage
    int triesFromCheckpoint_ = 0;
    int doomedFrom_ = 0;  ///< battles are suspended only before this turn, from which one was lost
    const char* outcome_ = "stuck";
    int decidedOnTurn_ = 0;  ///< the turn in which the last battle of the stage was won or lost; 0 while it is fought
};

}  // namespace play
