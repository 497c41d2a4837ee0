#pragma once

#include <map>
#include <string>

#include "maps/painting.h"

namespace bake {

/// The pictures of `maps/props/`, by name.
class Props {
public:
    explicit Props(const std::filesystem::path& sources);

    /// Throws if there is no such picture.
    const Image& at(const std::string& name) const;

private:
    std::map<std::string, Image> pictures_;
};

/// One of the tile's pictures, standing on its lower edge. A picture two tiles wide takes a square of four tiles.
void paintProp(Painting& painting, const Props& props, int column, int row);

/// A few of the tile's pictures, lying anywhere in it.
void paintStrewn(Painting& painting, const Props& props, int column, int row);

/// A fence or a track: the tile's first picture leads west and east, its second north and south.
void paintLine(Painting& painting, const Props& props, int column, int row);

}  // namespace bake
