#pragma once

#include <string>
#include <vector>

#include "engine/scene/sprite.h"
#include "logic/records.h"

namespace GameEffect::closeUp {

/// Units are drawn this many times their frames' size.
inline constexpr float kUnitScale = 3.2f;

/// The z-orders on the panel.
enum Depth : int {
    kSceneryZ = 1,
    kFlashZ = 2,
    kCaptionZ = 4,
    kUnderfootZ = 5,
    kUnitZ = 10,
    kDustZ = 15,
    kMissileZ = 20,
    kBladeZ = 60,
};

/// The panel's tag, which keeps the meeting of the two sides to one.
enum Progress : int {
    kApart = 0,
    kMet = 999,
};

/// How the hit test knows a missile that decides the fight. It gets another tag once it has struck.
struct Decider {
    const char* name;
    int tag;
    int spentTag;
};

inline constexpr Decider kDecidingArrow{"arrow2", 996, 96};

/// The names and tags that tell one side's nodes from the other's.
struct Marks {
    const char* unit;     ///< followed by 0 for the unit itself, and by 1 and up for its after-images
    const char* counter;  ///< a text of the hit points, whose tag is the number that it counts down to
    int firstWeapon;      ///< the number in the name of the first thrown weapon, which only glances off
    Decider weapon;
    Decider blade;
};

/// One side of the fight in `fightRecord`. All that differs between left and right is here.
struct Side {
    static Side attacker();
    static Side defender();
    Side opponent() const { return defends ? attacker() : defender(); }

    /// 1 for the side that faces right, -1 for the other.
    float heading() const { return defends ? -1 : 1; }
    /// The x at that distance from the side's own edge of the panel.
    float fromEdge(float distance) const;
    /// Whether the unit's frames have to be mirrored to face the opponent.
    bool isMirrored() const { return (animation.flip == 1) != defends; }

    int style() const { return animation.way; }
    bool flies() const { return style() == STYLE_AIR; }
    bool isMounted() const;

    std::string frame(int number) const { return framePrefix + std::to_string(number) + ".png"; }
    std::string standingFrame() const { return frame(1); }
    std::vector<std::string> attackFrames() const;
    /// Of the standing unit as it is drawn.
    engine::Size bodySize() const;
    /// The y of the unit's centre when its feet are on the ground.
    float groundLine() const;

    std::string spriteName(int image = 0) const { return marks.unit + std::to_string(image); }
    /// Null when the unit is not on the panel.
    engine::Sprite* sprite(const engine::Node& panel) const { return panel.child<engine::Sprite>(spriteName()); }

    bool defends = false;
    Marks marks;
    int num = 0;
    int rank = 0;
    int damage = 0;  ///< that it takes
    bool knockedOut = false;
    bool critical = false;  ///< its own blow
    AnimRecord animation;
    std::string framePrefix;
};

}  // namespace GameEffect::closeUp
