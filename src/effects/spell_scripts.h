#pragma once

#include <optional>
#include <vector>

#include "effects/animations.h"
#include "effects/sound.h"
#include "effects/spells.h"

/// What each spell looks and sounds like. All times count from the start of the spell.
namespace GameEffect {

struct SpellSound {
    SOUND sound = SOUND_REFUSED;
    float start = 0;
    int count = 1;
    float interval = 0;
};

struct SpellPicture {
    enum Place { kTarget, kArea, kUnits, kFriends };

    Place place = kTarget;
    Clip clip;
    Staging staging;
    engine::Point offset;  ///< from the tile's centre
    int count = 1;
    float interval = 0;
};

/// Sprites that spiral in on the target.
struct SpellSparks {
    struct Spark {
        const char* name = "";
        int phase = 0;  ///< in steps of the spiral, 200 to a turn
    };

    std::vector<Spark> sparks;
    Clip clip;
    /// With a frame of the clip, the sparks show only that and are kept for the next cast. Without, they play the clip.
    const char* frame = nullptr;
    float scale = 0.5f;
};

struct SpellQuake {
    float start = 0;
    Shake shake;
    int count = 1;
};

struct SpellScript {
    enum Flourish {
        kNone,
        kSeal,       ///< the spell's seal turns on the darkened map
        kCataclysm,  ///< the screen heaves, and blasts go off all over the area
    };

    MagicDelay delay{0, 0.45f};
    std::vector<SpellSound> sounds;
    std::vector<SpellPicture> pictures;
    SpellSparks sparks;
    std::optional<SpellQuake> quake;
    std::optional<float> vibration;  ///< when the device starts to vibrate
    Flourish flourish = kNone;
};

/// A spell that shows nothing has an empty script.
const SpellScript& getSpellScript(int spell);

}  // namespace GameEffect
