#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>

#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/platform/font_loaders.h"
#include "engine/platform/sdl.h"

namespace engine {
namespace {

using FontHandle = sdl::Owned<TTF_Font, TTF_CloseFont>;

/// Far above the pack's font of Latin and Chinese, which is read whole; a larger file is refused unread.
constexpr size_t kLargestFontFile = size_t{64} << 20;

/// A TrueType file, shared by all sizes. It is measured once, so large that rounding to pixels does not matter,
/// which makes a layout the same in a window of any size.
class Face {
public:
    explicit Face(const std::filesystem::path& file)
        : bytes_(readFile(file, kLargestFontFile)), measuring_(open(file, bytes_)), drawing_(open(file, bytes_)) {
        TTF_SetFontHinting(measuring_.get(), TTF_HINTING_NONE);
        // Glyphs placed at whole pixels are kept once drawn, until the size changes; placed between pixels, each is
        // drawn from its outline again for every line, at four times the cost, and looks no different at these sizes.
        TTF_SetFontHinting(drawing_.get(), TTF_HINTING_LIGHT);
        TTF_SetFontKerning(drawing_.get(), 0);
    }

    static std::shared_ptr<Face> get(const std::filesystem::path& file) {
        static std::map<std::filesystem::path, std::weak_ptr<Face>> faces;
        std::shared_ptr<Face> face = faces[file].lock();
        if (!face) faces[file] = face = std::make_shared<Face>(file);
        return face;
    }

    float heightInEms() const { return static_cast<float>(TTF_FontHeight(measuring_.get())) / kMeasuringSize; }
    bool hasGlyph(char32_t character) const { return TTF_GlyphIsProvided32(measuring_.get(), character); }

    float advanceInEms(char32_t character) {
        const auto [entry, isNew] = advances_.try_emplace(character);
        if (isNew) TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
        return static_cast<float>(entry->second) / kMeasuringSize;
    }

    Image draw(const std::string& line, Point pixelsPerEm) {
        // At one point, the resolution alone sets the size, and each axis has its own.
        const auto dotsPerInch = [](float pixels) { return static_cast<unsigned>(std::lround(pixels * 72)); };
        if (pixelsPerEm.x < 1 || pixelsPerEm.y < 1) return {};
        const std::pair resolution{dotsPerInch(pixelsPerEm.x), dotsPerInch(pixelsPerEm.y)};
        // Setting the size empties the cache of rendered glyphs, even when the size stays the same.
        if (resolution != drawnAt_) {
            drawnAt_.reset();
            if (TTF_SetFontSizeDPI(drawing_.get(), 1, resolution.first, resolution.second) != 0) return {};
            drawnAt_ = resolution;
        }
        return sdl::toImage(sdl::Surface(TTF_RenderUTF8_Blended(drawing_.get(), line.c_str(), {255, 255, 255, 255})));
    }

private:
    static constexpr int kMeasuringSize = 256;

    static FontHandle open(const std::filesystem::path& file, std::string_view bytes) {
        if (!TTF_WasInit()) TTF_Init();
        FontHandle font(
            TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, kMeasuringSize));
        if (!font) throw FileError(file, "not a readable font");
        return font;
    }

    /// The whole file in memory: read from a file, every glyph would cost a few calls to the system. Mapped, it would
    /// end the game when a rebake of the pack rewrote the file under it.
    std::string bytes_;
    FontHandle measuring_;
    FontHandle drawing_;
    /// The resolution that `drawing_` is set to, if any.
    std::optional<std::pair<unsigned, unsigned>> drawnAt_;
    std::unordered_map<char32_t, int> advances_;
};

class OutlineFont : public Font {
public:
    OutlineFont(std::shared_ptr<Face> face, float size) : face_(std::move(face)), size_(size) {}

    float lineHeight() const override { return face_->heightInEms() * size_; }
    bool hasGlyph(char32_t character) const override { return face_->hasGlyph(character); }

protected:
    float advance(char32_t character) const override { return face_->advanceInEms(character) * size_; }
    Image draw(const std::string& line, Point pixelsPerUnit) const override {
        return face_->draw(line, pixelsPerUnit * size_);
    }

private:
    std::shared_ptr<Face> face_;
    float size_;
};

}  // namespace

std::shared_ptr<Font> loadOutlineFont(const std::string& name, float size) {
    return std::make_shared<OutlineFont>(Face::get(assets::path(name)), size);
}

}  // namespace engine
