/*
 * Turns a frame's commands into pixels, either in `memory_` or on the SDL texture `picture_`. A
 * render fits the picture to the screen, blackens the damaged areas, leaves out commands that
 * later ones hide and draws the rest in order. In memory, the processor tries each command first;
 * what it declines goes through `picture_` and is read back, so `memory_` is what counts between
 * commands. The SDL drawing relies on `picture_` being the render target. When damage is given and
 * the processor can draw the last shake, the picture beneath that shake is kept between frames.
 */
#include "engine/platform/renderer.h"

#include <algorithm>
#include <random>
#include <vector>

#include "engine/platform/cpu_drawing.h"

namespace engine {
namespace {

std::vector<SDL_Vertex> shakenCorners(const GridShake& shake, const PixelRect& area, const PixelRect& screen) {
    // The offsets depend on the seed alone, so drawing the same shake again moves its corners the
    // same way.
    std::minstd_rand random(shake.seed);
    std::uniform_real_distribution<float> offset(-shake.range, shake.range);
    std::vector<SDL_Vertex> corners;
    for (int row = 0; row <= shake.rows; ++row) {
        for (int column = 0; column <= shake.columns; ++column) {
            // Multiplying before dividing spreads the rounding and ends exactly at the far edge: a
            // width of 100 in 3 columns gives 0, 33, 66 and 100.
            const SDL_FPoint rest{static_cast<float>(area.x + area.width * column / shake.columns),
                                  static_cast<float>(area.y + area.height * row / shake.rows)};
            // Corners on the border stay at rest, so the shaken area keeps its outline and leaves
            // no gaps at its edges.
            const bool inner = row > 0 && row < shake.rows && column > 0 && column < shake.columns;
            // The texture coordinates come from the resting place, so each corner carries the
            // pixel it had there to where it is moved. Only inner corners use up random numbers, x
            // before y.
            corners.push_back(
                {inner ? SDL_FPoint{rest.x + offset(random), rest.y + offset(random)} : rest,
                 {255, 255, 255, 255},
                 {rest.x / static_cast<float>(screen.width), rest.y / static_cast<float>(screen.height)}});
        }
    }
    return corners;
}

std::vector<int> cellTriangles(const GridShake& shake) {
    std::vector<int> indices;
    for (int row = 0; row < shake.rows; ++row) {
        for (int column = 0; column < shake.columns; ++column) {
            // Corners are numbered row by row, one more to a row than there are columns. With 2
            // columns, the cell at row 1, column 0 has top 3 and bottom 6, and its triangles are
            // 3, 4, 6 and 4, 7, 6.
            const int top = row * (shake.columns + 1) + column;
            const int bottom = top + shake.columns + 1;
            indices.insert(indices.end(), {top, top + 1, bottom, top + 1, bottom + 1, bottom});
        }
    }
    return indices;
}

/// The cells of a frame that commands drawn later hide, each of them wholly.
class Cover {
public:
    // Sizes round up, so that a narrower cell at the edge is counted: a width of 100 gives 115 /
    // 16 = 7 columns, the last 4 pixels wide.
    explicit Cover(const PixelRect& screen)
        : screen_(screen),
          columns_((screen.width + kCell - 1) / kCell),
          hidden_(static_cast<size_t>(columns_) * ((screen.height + kCell - 1) / kCell)) {}

    // The area must lie within the screen, since cells are looked up without a check. It rounds
    // outwards: every cell that the area so much as touches has to be hidden. An empty area shows
    // nothing and so counts as hidden.
    bool hides(const PixelRect& area) const {
        if (area.empty()) return true;
        for (int row = area.y / kCell; row <= (area.y + area.height - 1) / kCell; ++row) {
            for (int column = area.x / kCell; column <= (area.x + area.width - 1) / kCell; ++column) {
                if (!hidden_[row * columns_ + column]) return false;
            }
        }
        return true;
    }

    void add(const PixelRect& area) {
        // The cells inside it, those at the screen's edges cut to the screen.
        const auto inside = [](int start, int end, int length) {
            // Rounds inwards, as a cell covered in part still shows what is below: 10 to 40 gives
            // cell 1 alone. An end at the screen's edge rounds up instead, so on a width of 100
            // the cut cell 6 counts.
            return std::pair{(start + kCell - 1) / kCell, end == length ? (end + kCell - 1) / kCell : end / kCell};
        };
        const auto [left, right] = inside(area.x, area.x + area.width, screen_.width);
        const auto [top, bottom] = inside(area.y, area.y + area.height, screen_.height);
        // An area may hold no whole cell: 5 to 12 gives left 1 and right 0, and `std::fill` must
        // not get a reversed range. For rows, the loop simply does not run.
        if (left >= right) return;
        for (int row = top; row < bottom; ++row) {
            std::fill(hidden_.begin() + row * columns_ + left, hidden_.begin() + row * columns_ + right, true);
        }
    }

    void clear() { std::fill(hidden_.begin(), hidden_.end(), false); }

private:
    static constexpr int kCell = 16;

    PixelRect screen_;
    int columns_;
    std::vector<bool> hidden_;
};

}  // namespace

Renderer Renderer::software(bool throughSdl) {
    static const std::shared_ptr<SDL_Renderer> renderer = [] {
        // It only ever draws on textures, but SDL wants a surface to start from.
        const std::shared_ptr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, sdl::kPixelFormat),
                                                   SDL_FreeSurface);
        // The deleter holds the surface, which the renderer draws on, and so keeps it alive until
        // the renderer is destroyed.
        return std::shared_ptr<SDL_Renderer>(SDL_CreateSoftwareRenderer(surface.get()),
                                             [surface](SDL_Renderer* owned) { SDL_DestroyRenderer(owned); });
    }();
    Renderer software(renderer);
    software.inMemory_ = !throughSdl;
    return software;
}

void Renderer::render(const Canvas& frame, const PixelRect& screen, const DamageGrid* damage) {
    // This comes before the target is set, because it may replace `picture_`.
    resize(screen);
    SDL_SetRenderTarget(renderer_.get(), picture_.get());
    // Without damage the whole frame is drawn from the start, shake or not.
    if (damage && renderShaken(frame, screen)) return;
    // Once the shaking stops, nothing needs what was under it.
    if (unshakenKept_) unshakenPicture_ = {};
    unshakenKept_ = false;
    drawAll(frame.commands(), damage);
}

void Renderer::drawAll(std::span<const DrawCommand> commands, const DamageGrid* damage) {
    // Outside the damage nothing needs to be right, so what is drawn in memory stays within it.
    const std::vector<PixelRect> damaged = damage ? damage->damage() : std::vector{screen_};
    // Starting from black keeps the last frame from showing through translucent commands.
    for (const PixelRect& area : damaged) draw({.target = area, .paint = {kBlack}, .covered = area}, {&area, 1});
    const std::vector<bool> hidden = hiddenCommands(commands);
    for (size_t index = 0; index < commands.size(); ++index) {
        const DrawCommand& command = commands[index];
        if (!hidden[index] && (!damage || damage->touchesDamage(command.covered))) draw(command, damaged);
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

bool Renderer::renderShaken(const Canvas& frame, const PixelRect& screen) {
    const std::span<const DrawCommand> commands = frame.commands();
    // The search runs from the end, so an earlier shake counts as part of what lies under the last
    // one.
    const auto last = std::ranges::find_if(commands.rbegin(), commands.rend(), &DrawCommand::isShake);
    if (!inMemory_ || last == commands.rend() || !shakesOnProcessor(*last)) return false;
    const DrawCommand& shake = *last;
    // Turns the reverse position into an index: with 5 commands and the shake at index 2, `rend()
    // - last` is 3, less 1 is 2.
    const size_t index = static_cast<size_t>(commands.rend() - last) - 1;

    // What lies under the shake is drawn on the picture kept, where it changed.
    if (!unshakenKept_ || unshakenPicture_.width != memory_.width || unshakenPicture_.height != memory_.height) {
        unshakenPicture_ = Image::blank(memory_.width, memory_.height);
        unshakenDamage_.invalidate();
    }
    // Only the commands under the shake go to this grid, so it follows the kept picture and not
    // the frame as a whole.
    unshakenDamage_.update(commands.first(index), screen);
    // `drawAll` writes to `memory_`, so the two pictures trade places while it runs. The second
    // swap must follow before anything else is drawn.
    std::swap(memory_, unshakenPicture_);
    drawAll(commands.first(index), &unshakenDamage_);
    std::swap(memory_, unshakenPicture_);
    unshakenKept_ = true;

    // Both pictures have the same size by now, so the copy fits. It fills in what the shake leaves
    // alone and wipes the last frame's shake and all that lay above it.
    std::ranges::copy(unshakenPicture_.pixels, memory_.pixels.begin());
    const std::vector<SDL_Vertex> corners = shakenCorners(shake.shake, shake.target, screen_);
    const std::vector<int> triangles = cellTriangles(shake.shake);
    // The cells read from the kept picture and write to the other, so no cell picks up pixels that
    // another has already moved.
    if (!shakeOnProcessor(corners, triangles,
                          {unshakenPicture_.pixels.data(), memory_.width, memory_.width, memory_.height},
                          {memory_.pixels.data(), memory_.width, memory_.width, memory_.height}, shake.covered)) {
        draw(shake, {&screen_, 1});
    }
    const std::span<const DrawCommand> above = commands.subspan(index + 1);
    // The entries count from the first command above the shake, not from the start of the frame.
    // These commands are drawn over the whole screen, since the copy has replaced all of it.
    const std::vector<bool> hidden = hiddenCommands(above);
    for (size_t at = 0; at < above.size(); ++at) {
        if (!hidden[at]) draw(above[at], {&screen_, 1});
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    return true;
}

std::vector<bool> Renderer::hiddenCommands(std::span<const DrawCommand> commands) {
    std::vector<bool> hidden(commands.size());
    // SDL draws every command, so that it shows what each gives.
    if (!inMemory_) return hidden;
    Cover cover(screen_);
    // Goes from the topmost command down, so the cover holds only what is drawn later. Testing
    // before the decrement lets the unsigned index stop at 0 without wrapping round.
    for (size_t index = commands.size(); index-- > 0;) {
        const DrawCommand& command = commands[index];
        // A shake moves what was drawn before it, and so shows some of what those after it hide.
        if (command.isShake()) {
            cover.clear();
            continue;
        }
        const PixelRect area = command.covered.intersection(screen_);
        // Tested before the command joins the cover, or it would hide itself. One that lies wholly
        // off the screen has an empty area and is left out as well.
        hidden[index] = cover.hides(area);
        const PixelArea<const uint32_t> picture =
            command.texture ? command.texture->pixelsOnSoftware(renderer_) : PixelArea<const uint32_t>{};
        // A hidden command adds nothing, as all its cells are in the cover already.
        if (!hidden[index] && hidesBelow(command, picture, screen_.width, screen_.height)) cover.add(area);
    }
    return hidden;
}

void Renderer::resize(const PixelRect& screen) {
    // An unchanged size keeps the pixels, which a render with damage builds on.
    if (picture_ && screen == screen_) return;
    screen_ = screen;
    picture_ = sdl::createTexture(renderer_, SDL_TEXTUREACCESS_TARGET, screen.width, screen.height);
    // `drawShake` makes it again, at the new size, when it next needs it.
    unshaken_.reset();
    if (inMemory_) memory_ = Image::blank(screen.width, screen.height);
}

void Renderer::draw(const DrawCommand& command, std::span<const PixelRect> within) {
    // SDL draws the command's whole covered area here; `within` limits only the drawing by the
    // processor.
    if (!inMemory_) return drawWithSdl(command);
    if (command.isShake() && shakeInMemory(command)) return;
    const PixelArea<const uint32_t> picture =
        command.texture ? command.texture->pixelsOnSoftware(renderer_) : PixelArea<const uint32_t>{};
    const PixelArea<uint32_t> frame{memory_.pixels.data(), memory_.width, memory_.width, memory_.height};
    if (drawOnProcessor(command, picture, frame, within)) return;

    // SDL draws on its own picture, which is brought up to date where the command may change it, and then read back.
    const PixelRect area = (command.isShake() ? screen_ : command.covered).intersection(screen_);
    if (area.empty()) return;
    // Rows are stepped by the width of the whole picture, so both the upload and the reading back
    // touch only this rectangle of `memory_`.
    uint32_t* corner = &memory_.at(area.x, area.y);
    const int pitch = memory_.width * sdl::kBytesPerPixel;
    const SDL_Rect rect = sdl::toSdl(area);
    // Commands that the processor drew are missing from SDL's picture until this copies them over.
    SDL_UpdateTexture(picture_.get(), &rect, corner, pitch);
    drawWithSdl(command);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_RenderReadPixels(renderer_.get(), &rect, sdl::kPixelFormat, corner, pitch);
}

void Renderer::drawWithSdl(const DrawCommand& command) {
    // The target may be larger than the covered area; the clip keeps the drawing inside the
    // latter.
    const SDL_Rect clip = sdl::toSdl(command.covered);
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    if (command.texture) {
        drawTexture(command);
    } else if (command.isShake()) {
        drawShake(command);
    } else {
        drawRectangle(command);
    }
}

void Renderer::drawTexture(const DrawCommand& command) {
    // SDL turns or reduces a piece of a picture apart from the rest, so a piece alone does, without moving a whole
    // sheet to SDL. One that it cuts to a clip depends on where the piece lies in the picture.
    PixelRect piece = command.source;
    // Both sides must shrink: 100 by 50 drawn at 50 by 50 does not count as reduced and keeps hard
    // pixels.
    const bool reduced = command.target.width < piece.width && command.target.height < piece.height;
    SDL_Texture* texture =
        inMemory_ && (command.angle != 0 || reduced) ? command.texture->uploadPiece(renderer_, piece) : nullptr;
    if (texture) {
        // The uploaded texture holds the piece alone, so the source now starts at its corner and
        // not at its place in the sheet.
        piece = {0, 0, piece.width, piece.height};
    } else {
        texture = command.texture->upload(renderer_);
    }
    if (!texture) return;
    const auto [color, opacity] = command.paint;
    // These settings stay with the texture, which other commands may share, so they are set anew
    // for each one.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(opacity));
    SDL_SetTextureBlendMode(texture, covers(command) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

    // Enlarged pictures keep their hard pixels; reduced ones would lose whole lines without smoothing.
    const SDL_ScaleMode wanted = reduced ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (SDL_ScaleMode mode; SDL_GetTextureScaleMode(texture, &mode) == 0 && mode != wanted) {
        // SDL may still hold queued copies of this texture; they have to be drawn before the mode
        // changes under them.
        SDL_RenderFlush(renderer_.get());
        SDL_SetTextureScaleMode(texture, wanted);
    }

    const SDL_Rect source = sdl::toSdl(piece);
    const SDL_Rect target = sdl::toSdl(command.target);
    const int flip = (command.flipX ? SDL_FLIP_HORIZONTAL : 0) | (command.flipY ? SDL_FLIP_VERTICAL : 0);
    // Without a given centre, SDL turns the picture clockwise, in degrees, about the middle of the
    // target.
    SDL_RenderCopyEx(renderer_.get(), texture, &source, &target, command.angle, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
}

void Renderer::drawRectangle(const DrawCommand& command) {
    const auto [color, opacity] = command.paint;
    const SDL_Rect target = sdl::toSdl(command.target);
    SDL_SetRenderDrawBlendMode(renderer_.get(), opacity == kOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, static_cast<Uint8>(opacity));
    SDL_RenderFillRect(renderer_.get(), &target);
}

void Renderer::drawShake(const DrawCommand& command) {
    // What was drawn so far, which the cells then show out of place. Kept from one shake to the next, it is cleared
    // first, so that it holds what a new texture would.
    if (!unshaken_) unshaken_ = sdl::createTexture(renderer_, SDL_TEXTUREACCESS_TARGET, screen_.width, screen_.height);
    // Without the texture the shake is skipped, and the picture stays as drawn so far.
    if (!unshaken_) return;
    // A texture cannot be read while it is the target, so the picture is first copied to a second
    // one.
    SDL_SetRenderTarget(renderer_.get(), unshaken_.get());
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), picture_.get(), nullptr, nullptr);
    // The target has to be `picture_` again before the cells are drawn, and for the commands that
    // follow.
    SDL_SetRenderTarget(renderer_.get(), picture_.get());

    const std::vector<SDL_Vertex> corners = shakenCorners(command.shake, command.target, screen_);
    const std::vector<int> triangles = cellTriangles(command.shake);
    SDL_RenderGeometry(renderer_.get(), unshaken_.get(), corners.data(), static_cast<int>(corners.size()),
                       triangles.data(), static_cast<int>(triangles.size()));
}

bool Renderer::shakesOnProcessor(const DrawCommand& command) const {
    // SDL gives other pixels to a grid that reaches beyond the picture, or whose corners may come near enough to fold
    // a cell over.
    const GridShake& shake = command.shake;
    // Neighbouring corners can each move by the range towards one another, which leaves at least
    // twice the range and 2 pixels more between them. A range of 3 asks for cells of 14: a width
    // of 100 passes with 7 columns, but 8 give 12 and are refused.
    const float leastCell = 4 * shake.range + 2;
    return shake.rows > 0 && command.target.intersection(screen_) == command.target &&
           static_cast<float>(command.target.width / shake.columns) >= leastCell &&
           static_cast<float>(command.target.height / shake.rows) >= leastCell;
}

bool Renderer::shakeInMemory(const DrawCommand& command) {
    // Nothing has been changed at this point, so `draw` can go on to its other ways.
    if (!shakesOnProcessor(command)) return false;
    // What was drawn so far, which the cells then show out of place.
    const std::vector<uint32_t> unshaken = memory_.pixels;
    const std::vector<SDL_Vertex> corners = shakenCorners(command.shake, command.target, screen_);
    const std::vector<int> triangles = cellTriangles(command.shake);
    return shakeOnProcessor(corners, triangles, {unshaken.data(), memory_.width, memory_.width, memory_.height},
                            {memory_.pixels.data(), memory_.width, memory_.width, memory_.height}, command.covered);
}

void Renderer::copyTo(SDL_Surface& surface, const PixelRect& area) {
    // Cut to both the surface and the picture, so that neither is read or written beyond its end.
    const SDL_Rect rect = sdl::toSdl(area.intersection({0, 0, surface.w, surface.h}).intersection(screen_));
    if (SDL_RectEmpty(&rect)) return;
    // The pitch counts bytes, not pixels: at 4 bytes a pixel and a pitch of 400, (10, 2) lies 2 *
    // 400 + 10 * 4 = 840 bytes in.
    auto* corner =
        static_cast<uint8_t*>(surface.pixels) + rect.y * surface.pitch + rect.x * surface.format->BytesPerPixel;
    if (inMemory_) {
        SDL_ConvertPixels(rect.w, rect.h, sdl::kPixelFormat, &memory_.at(rect.x, rect.y),
                          memory_.width * sdl::kBytesPerPixel, surface.format->format, corner, surface.pitch);
    } else {
        // SDL reads from the current target, which is `picture_` after `render` but the window
        // after `show`.
        SDL_RenderReadPixels(renderer_.get(), &rect, surface.format->format, corner, surface.pitch);
    }
}

Image Renderer::read() {
    if (inMemory_) return memory_;
    Image image = Image::blank(screen_.width, screen_.height);
    SDL_RenderReadPixels(renderer_.get(), nullptr, sdl::kPixelFormat, image.pixels.data(),
                         image.width * sdl::kBytesPerPixel);
    return image;
}

void Renderer::show() {
    // No target means the window. It stays set afterwards, and the next `render` turns back to
    // `picture_`.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    // The whole picture is copied each time, since SDL does not promise to keep the window's
    // contents after presenting. It comes from `picture_`, never from `memory_`.
    SDL_RenderCopy(renderer_.get(), picture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace engine
