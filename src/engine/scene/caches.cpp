#include "engine/scene/caches.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <future>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/io/property_list.h"
#include "engine/platform/font.h"

namespace engine {
namespace {

struct Load {
    std::string name;
    std::future<Image> image;
    std::function<void()> done;
};

/// A picture that is decoded ahead, for a screen or a frame list to come.
struct Preload {
    std::string picture;
    std::future<Image> image;
    /// The frame list, read already, that the picture is for. Without one, the picture is kept for good.
    std::optional<std::pair<std::string, PropertyList>> sheet;
    /// Kept only until it is asked for.
    bool isPrepared = false;
};

/// A frame list that has been read, with the picture that its frames share.
struct Sheet {
    std::shared_ptr<Texture> texture;
    std::vector<std::string> frames;
};

struct Caches {
    std::map<std::string, std::weak_ptr<Texture>> textures;
    /// Files that did not decode. Frames have names of their own, so a missing frame does not count here.
    std::set<std::string> brokenFiles;
    std::vector<std::shared_ptr<Texture>> preloaded;
    /// Prepared pictures that have not been asked for yet.
    std::vector<std::shared_ptr<Texture>> prepared;
    std::vector<Load> loads;
    /// Decoded on other threads; nothing waits for them.
    std::vector<Preload> preloads;
    std::map<std::string, Sheet> sheets;
    std::unordered_map<std::string, SpriteFrame> frames;
    /// The frames of trimmed sheets, and the sheet to read again when one is asked for.
    std::unordered_map<std::string, std::string> trimmedFrames;
    std::map<std::string, std::shared_ptr<const Animation>> animations;
};

Caches& caches() {
    static Caches instance = [] {
#ifdef __GLIBC__
        // Pictures come and go with the scenes. Mapped apart from the heap, each gives its memory back when it goes,
        // and leaves no holes among the small blocks.
        constexpr int kLargestHeapBlock = 256 << 10;
        mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
        return Caches{};
    }();
    return instance;
}

template <class Decode>
std::shared_ptr<Texture> findOrDecode(const std::string& name, Decode decode) {
    std::weak_ptr<Texture>& known = caches().textures[name];
    std::shared_ptr<Texture> texture = known.lock();
    try {
        if (!texture && !caches().brokenFiles.contains(name)) known = texture = std::make_shared<Texture>(decode());
    } catch (const FileError& error) {
        caches().brokenFiles.insert(name);
        assets::reportMissed(name, error.what());
    }
    return texture;
}

/// Null unless something holds the picture.
std::shared_ptr<Texture> findShown(const std::string& name) {
    const auto known = caches().textures.find(name);
    return known == caches().textures.end() ? nullptr : known->second.lock();
}

void keep(std::shared_ptr<Texture> texture) {
    if (std::ranges::count(caches().preloaded, texture) == 0) caches().preloaded.push_back(std::move(texture));
}

std::future<Image> decodeAhead(const std::string& name) {
    return std::async(std::launch::async, Image::loadOnOwnThread, assets::path(name));
}

std::vector<Preload>::iterator findPreload(const std::string& picture) {
    return std::ranges::find(caches().preloads, picture, &Preload::picture);
}

bool isDecoded(const Preload& preload) {
    return preload.image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// The numbers of a text such as "{{0,0},{48,48}}", or nothing unless there are that many.
template <size_t count>
std::optional<std::array<float, count>> readNumbers(std::string_view text) {
    constexpr float kLargest = 1 << 15;
    std::array<float, count> numbers{};
    for (float& number : numbers) {
        text.remove_prefix(std::min(text.find_first_not_of("{}, "), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc{} || !(std::abs(number) <= kLargest)) return std::nullopt;
        text.remove_prefix(end - text.data());
    }
    return numbers;
}

/// Frame lists come in two common formats, which differ in the names of their keys.
std::optional<SpriteFrame> readFrame(const PropertyList& entry, const std::shared_ptr<Texture>& texture) {
    const auto field = [&](const char* older, const char* newer) {
        return entry[entry.has(older) ? older : newer].text;
    };
    const auto box = readNumbers<4>(field("frame", "textureRect"));
    if (!box) return std::nullopt;
    const auto [x, y, width, height] = *box;
    const auto [fullWidth, fullHeight] =
        readNumbers<2>(field("sourceSize", "spriteSourceSize")).value_or(std::array{width, height});
    const auto [right, up] = readNumbers<2>(field("offset", "spriteOffset")).value_or(std::array{0.0f, 0.0f});
    const bool rotated = field("rotated", "textureRotated") == "true";

    const Rect inTexture{x, y, rotated ? height : width, rotated ? width : height};
    if (width < 0 || height < 0 || fullWidth < width || fullHeight < height) return std::nullopt;
    if (texture && inTexture.intersection(Rect::of(texture->size())) != inTexture) return std::nullopt;
    const Rect trimmed{(fullWidth - width) / 2 + right, (fullHeight - height) / 2 - up, width, height};
    return SpriteFrame{texture, {fullWidth, fullHeight}, trimmed, {x, y}, rotated};
}

std::string pictureOf(const std::string& sheetName, const PropertyList& list) {
    const std::string& picture = list["metadata"]["textureFileName"].text;
    return picture.empty() ? std::filesystem::path(sheetName).replace_extension(".png").string()
                           : assets::beside(sheetName, picture);
}

void readSheet(const std::string& name, const PropertyList& list, Sheet& sheet) {
    sheet.texture = textureCache::get(pictureOf(name, list));
    for (const auto& [frameName, entry] : list["frames"].entries) {
        if (auto frame = readFrame(entry, sheet.texture)) {
            caches().frames.insert_or_assign(frameName, std::move(*frame));
            caches().trimmedFrames.erase(frameName);
            sheet.frames.push_back(frameName);
        } else {
            assets::reportMissed(frameName, "its entry in " + name + " is damaged");
        }
    }
}

/// Whether nothing but the caches holds the sheet's picture.
bool isUnused(const Sheet& sheet) {
    if (!sheet.texture || std::ranges::count(caches().preloaded, sheet.texture) > 0) return false;
    const auto sharesPicture = [&](const std::string& frame) {
        const auto known = caches().frames.find(frame);
        return known != caches().frames.end() && known->second.texture == sheet.texture;
    };
    return sheet.texture.use_count() == 1 + std::ranges::count_if(sheet.frames, sharesPicture);
}

void addReadSheet(const std::string& name, const PropertyList& list) {
    if (const auto [sheet, isNew] = caches().sheets.try_emplace(name); isNew) readSheet(name, list, sheet->second);
}

void completePreload(Preload& preload) {
    std::shared_ptr<Texture> texture = findOrDecode(preload.picture, [&] { return preload.image.get(); });
    if (preload.isPrepared) {
        if (texture) caches().prepared.push_back(std::move(texture));
        return;
    }
    if (!preload.sheet) return keep(texture);
    addReadSheet(preload.sheet->first, preload.sheet->second);
}

/// Reads the trimmed sheet that held the frame again.
void restoreFrame(const std::string& frameName) {
    if (const auto trimmed = caches().trimmedFrames.find(frameName); trimmed != caches().trimmedFrames.end()) {
        frameCache::addSheet(std::string(trimmed->second));
    }
}

}  // namespace

std::shared_ptr<Texture> textureCache::get(const std::string& name) {
    const auto pending = findPreload(name);
    if (pending == caches().preloads.end() || findShown(name)) {
        std::shared_ptr<Texture> texture = findOrDecode(name, [&] { return Image::load(assets::path(name)); });
        if (texture) std::erase(caches().prepared, texture);
        return texture;
    }
    // A picture that is being decoded ahead is waited for, not decoded twice.
    Preload ahead = std::move(*pending);
    caches().preloads.erase(pending);
    std::shared_ptr<Texture> texture = findOrDecode(name, [&] { return ahead.image.get(); });
    if (!ahead.sheet && !ahead.isPrepared) keep(texture);
    return texture;
}

void textureCache::loadAsync(const std::string& name, std::function<void()> done) {
    caches().loads.push_back({name, decodeAhead(name), std::move(done)});
}

void textureCache::preload(const std::string& name) {
    if (auto texture = findShown(name)) return keep(std::move(texture));
    if (const auto pending = findPreload(name); pending != caches().preloads.end()) {
        pending->isPrepared = false;
        return;
    }
    if (caches().brokenFiles.contains(name)) return;
    caches().preloads.push_back({name, decodeAhead(name), std::nullopt});
}

void textureCache::prepare(const std::string& name) {
    if (findShown(name) || caches().brokenFiles.contains(name) || findPreload(name) != caches().preloads.end()) return;
    caches().preloads.push_back({.picture = name, .image = decodeAhead(name), .isPrepared = true});
}

void textureCache::completeLoads() {
    for (Load& load : std::exchange(caches().loads, {})) {
        keep(findOrDecode(load.name, [&] { return load.image.get(); }));
        load.done();
    }
    // Completing one may ask for another picture, which may change the list.
    std::vector<Preload> decoded;
    for (auto preload = caches().preloads.begin(); preload != caches().preloads.end();) {
        if (!isDecoded(*preload)) {
            ++preload;
            continue;
        }
        decoded.push_back(std::move(*preload));
        preload = caches().preloads.erase(preload);
    }
    for (Preload& preload : decoded) completePreload(preload);
}

bool textureCache::isLoading() {
    return !caches().loads.empty() || !std::ranges::all_of(caches().preloads, &Preload::isPrepared);
}

void frameCache::addSheet(const std::string& name) {
    try {
        if (!caches().sheets.contains(name)) addReadSheet(name, PropertyList::load(name));
    } catch (const FileError& error) {
        caches().sheets.try_emplace(name);
        assets::reportMissed(name, error.what());
    }
}

void frameCache::preloadSheet(const std::string& name) {
    const auto isAsked = [&](const Preload& preload) { return preload.sheet && preload.sheet->first == name; };
    if (caches().sheets.contains(name) || std::ranges::any_of(caches().preloads, isAsked)) return;
    try {
        PropertyList list = PropertyList::load(name);
        std::string picture = pictureOf(name, list);
        if (!findShown(picture) && !caches().brokenFiles.contains(picture) &&
            findPreload(picture) == caches().preloads.end()) {
            caches().preloads.push_back({picture, decodeAhead(picture), std::pair{name, std::move(list)}});
        }
    } catch (const FileError&) {
        // Reported when the sheet is asked for.
    }
}

bool frameCache::hasSheet(const std::string& name) {
    return caches().sheets.contains(name);
}

bool frameCache::has(const std::string& frameName) {
    return caches().frames.contains(frameName) || caches().trimmedFrames.contains(frameName);
}

const SpriteFrame& frameCache::get(const std::string& frameName) {
    static const SpriteFrame blank;
    restoreFrame(frameName);
    const auto frame = caches().frames.find(frameName);
    if (frame != caches().frames.end()) return frame->second;
    assets::reportMissed(frameName, "no loaded sheet has such a frame");
    return blank;
}

std::shared_ptr<const Animation> animationCache::find(const std::string& name) {
    const auto animation = caches().animations.find(name);
    return animation == caches().animations.end() ? nullptr : animation->second;
}

void animationCache::add(const std::string& name, std::shared_ptr<const Animation> animation) {
    caches().animations[name] = std::move(animation);
}

void trimCaches() {
    caches().prepared.clear();
    std::erase_if(caches().animations, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::erase_if(caches().sheets, [](const auto& entry) {
        const auto& [name, sheet] = entry;
        if (!isUnused(sheet)) return false;
        for (const std::string& frame : sheet.frames) {
            const auto known = caches().frames.find(frame);
            if (known == caches().frames.end() || known->second.texture != sheet.texture) continue;
            caches().frames.erase(known);
            caches().trimmedFrames.insert_or_assign(frame, name);
        }
        return true;
    });
    std::erase_if(caches().textures, [](const auto& entry) { return entry.second.expired(); });
    Font::trimCache();
}

void releaseFreeMemory() {
#ifdef __GLIBC__
    // The pictures of a scene are large, and the heap would keep their pages.
    malloc_trim(0);
#endif
}

void clearCaches() {
    caches() = {};
    Font::clearCache();
}

}  // namespace engine
