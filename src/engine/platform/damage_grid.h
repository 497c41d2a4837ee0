#pragma once

#include <span>

#include "engine/platform/canvas.h"

namespace engine {

/// Which cells of the screen differ from one frame to the next. Each cell keeps a hash of the commands that touch it.
class DamageGrid {
public:
    /// The next frame will differ everywhere.
    void invalidate() { hashes_.clear(); }
    void update(const Canvas& frame, const PixelRect& screen) { update(frame.commands(), screen); }
    void update(std::span<const DrawCommand> commands, const PixelRect& screen);

    bool touchesDamage(const PixelRect& area) const;
    /// The damaged cells, joined along their rows.
    std::vector<PixelRect> damage() const;

private:
    static constexpr int kCellSide = 32;

    template <class Visit>
    void forCellsIn(const PixelRect& area, Visit visit) const;

    PixelRect screen_;
    int columns_ = 0;
    std::vector<uint64_t> hashes_;
    std::vector<bool> damaged_;
};

}  // namespace engine
