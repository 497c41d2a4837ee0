#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace play {

/// What the stage asks of the player just now, read from its open events. Units are tags.
struct Goals {
    std::map<int, int> destinations;  ///< commander -> its exit, or the tile on which it wins
    std::map<int, int> treasures;     ///< commander -> a tile on which it finds an item
    std::set<int> wards;              ///< those whose fall loses the stage
    std::set<int> quarry;             ///< enemies whose fall wins it, or whose arrival somewhere loses it
    /// Each tile on which an enemy about to enter may come in, also where the stage draws the tile anew each time ->
    /// the swiftest one's pace.
    std::map<int, int> ambushes;
    std::set<int> menaces;  ///< enemies who may strike a ward in their next phase
    /// The tiles that the wards whom the computer leads stand on and are about to walk to -> the marches after which
    /// they are there; the last of them, for one who stays.
    std::map<int, int> courses;
    /// The free sides of the tiles that those of them whom the enemy can get at stop on next.
    std::set<int> shelters;
    /// The tiles that the wards whom the computer leads march to and keep to.
    std::set<int> homes;
    bool holdOut = false;   ///< it is won by lasting long enough
    int deadline = 0;       ///< the turn at whose start it is lost; 0 if none
    bool escorted = false;  ///< the ward farthest from its exit leads the way there, and the others keep behind

    static Goals read();
};

/// Enough plays of a stage to have seen every tile and every kind that its draws give, but for odds of one in millions.
inline constexpr int kPlaysRemembered = 256;

/// Builds the stage's script anew for each of the plays that a player who has played it again and again remembers,
/// and looks at it. Some stages draw the side or the kind of an army anew each time, and the draw is not known before
/// it is seen. The stage and the game's draws are left as they were.
void recallPlays(int stage, const std::function<void()>& look);

/// The exit or the winning tile of a character who may not be on the board yet; 0 when it has none.
int findDestination(int role);

/// Whether the fall of a character who may not be on the board yet loses the stage.
bool isWard(int role);

/// Why the last battle was lost, such as "event 708".
std::string causeOfDefeat();

}  // namespace play
