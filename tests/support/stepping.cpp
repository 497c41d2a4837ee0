/*
 * Drives the engine by hand for tests: game time passes only as whole frames inside wait(), and
 * touches go straight to the director. Taps, drags and waitUntil() let time pass through wait() as
 * well, so a function given to takeOverFrames() runs their frames too. That function is kept in a
 * static variable and outlives resetEngine(), until an empty one replaces it.
 */
#include "support/stepping.h"

#include <cmath>
#include <cstdlib>

#include "engine/io/assets.h"
#include "engine/io/configuration.h"
#include "engine/io/store.h"
#include "engine/platform/audio.h"

namespace support {

using namespace engine;

namespace {

std::function<void()>& frameOverride() {
    static std::function<void()> frame;
    return frame;
}

}  // namespace

void resetEngine(const std::filesystem::path& pack, const std::filesystem::path& storeFile) {
    Director::getInstance().reset();
    Director::getInstance().setView(View::offscreen(kScreen));
    audio::close();
    assets::setRoot(pack);
    configuration::clear();
    Store::getInstance().open(storeFile);
}

void takeOverFrames(std::function<void()> frame) {
    frameOverride() = std::move(frame);
}

void wait(float seconds) {
    // Rounds to the nearest frame: 0.1 seconds is 6 frames, and 0 becomes 1.
    for (long frame = std::max(std::lround(seconds / kFrame), 1L); frame > 0; --frame) {
        if (frameOverride()) {
            frameOverride()();
        } else {
            Director::getInstance().step(kFrame);
        }
    }
}

bool waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after each one, so if it already holds no
    // time passes, and with a limit of 0 it is tested just once.
    for (long frame = std::lround(seconds / kFrame); !condition(); --frame) {
        if (frame <= 0) return false;
        wait();
    }
    return true;
}

void tap(Point location) {
    Director::getInstance().touchBegan(location);
    wait();
    Director::getInstance().touchEnded(location);
    wait();
}

void tap(const Node& node) {
    tap(centerOf(node));
}

void drag(Point from, Point to) {
    constexpr int kMoves = 4;
    constexpr float kRest = 0.1f;
    Director::getInstance().touchBegan(from);
    for (int move = 1; move <= kMoves; ++move) {
        wait();
        Director::getInstance().touchMoved(from + (to - from) * (static_cast<float>(move) / kMoves));
    }
    wait(kRest);
    Director::getInstance().touchEnded(to);
    wait();
}

Point centerOf(const Node& node) {
    return node.toWorld()(node.size().center());
}

bool isShown(const Node* node) {
    return node && node->isVisible() && (!node->parent() || isShown(node->parent()));
}

Node* find(Node& root, std::string_view path) {
    const size_t slash = path.find('/');
    // Without a slash substr takes the whole path, which ends the recursion. "menu/fight" asks the
    // root for "menu" and that node for "fight".
    Node* child = root.child(path.substr(0, slash));
    return child && slash != std::string_view::npos ? find(*child, path.substr(slash + 1)) : child;
}

void screenshot(const std::string& name) {
    const char* folder = std::getenv("QUORVALENT_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    Director::getInstance().capture().savePng(std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace support
