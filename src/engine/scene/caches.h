#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/sprite_frame.h"

/// Picture files, by asset name. A texture is shared while anything uses it.
namespace engine::textureCache {

/// Null, and reported as missed, when the file is missing or damaged.
std::shared_ptr<Texture> get(const std::string& name);

/// Decodes the file on another thread and keeps it for good. The call-back comes on the main thread in a later frame,
/// in the order of the requests, and also when the load failed.
void loadAsync(const std::string& name, std::function<void()> done);

/// Keeps the picture for good, for a screen to come. Unless something shows it already, it is decoded on another
/// thread and taken in the first frame after that; nothing waits for it, but `get` waits rather than decode it twice.
void preload(const std::string& name);

/// Decodes the picture on another thread, for something that shows it shortly. It is held until `get` asks for it, or
/// until the caches are trimmed; `get` waits for it rather than decode it twice.
void prepare(const std::string& name);

/// The director's share: completes the loads that were asked for before this frame, and the preloads that are done.
void completeLoads();
/// Prepared pictures do not count: nothing shows them before it asks for them.
bool isLoading();

}  // namespace engine::textureCache

/// The frames of all loaded frame lists, by frame name: a name space apart from that of files.
namespace engine::frameCache {

/// Loads a frame list such as "icons.plist", unless it is loaded. A damaged one is reported and counts as loaded.
void addSheet(const std::string& name);
bool hasSheet(const std::string& name);
/// Reads the frame list at once and decodes its picture on another thread, for frames that are shown shortly. The
/// sheet is added in the first frame after the picture is decoded; asked for sooner, it waits for the decoding.
void preloadSheet(const std::string& name);

bool has(const std::string& frameName);
/// A blank frame, reported as missed, when there is none of that name.
const SpriteFrame& get(const std::string& frameName);

}  // namespace engine::frameCache

namespace engine::animationCache {

/// Null when there is none.
std::shared_ptr<const Animation> find(const std::string& name);
void add(const std::string& name, std::shared_ptr<const Animation> animation);

}  // namespace engine::animationCache

namespace engine {

/// Drops the frame lists, animations and rendered lines of text whose pictures nothing else holds, except the preloaded
/// sheets. A frame of a dropped list is read again when it is asked for.
void trimCaches();
/// Gives the pages that the heap holds free back to the system.
void releaseFreeMemory();

/// Empties all three caches and that of the fonts, and drops the loads under way.
void clearCaches();

}  // namespace engine
