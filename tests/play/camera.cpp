/*
 * Decides on every tick whether the game shows something worth a picture, and takes it once the
 * subject has stayed for its delay. The subject is worked out anew from the driver and the game
 * each time; the camera itself remembers just the last subject, its countdown and the last turn
 * shown.
 */
#include "play/camera.h"

#include <limits>

#include "effects/close_up.h"
#include "logic/game_logic.h"

namespace play {
namespace {

// An infinite countdown stays infinite however much is subtracted, so such a subject is taken
// once.
constexpr float kNever = std::numeric_limits<float>::infinity();

struct Subject {
    std::string name;
    float delay = 0;
    float interval = kNever;
};

std::string padded(int number, size_t digits) {
    const std::string text = std::to_string(number);
    // The minimum keeps the unsigned subtraction from wrapping: 7 in two digits gives 07, and 123
    // stays 123.
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

/// Nameless while there is nothing new to see.
Subject findSubject(const Driver& driver, int shownTurn) {
    const Screen screen = driver.screen();
    if (screen == Screen::None) return {};
    if (screen == Screen::Opening) return {"opening", 1, 4};
    if (screen != Screen::Battle) return {nameOf(screen), 0.2f};
    // The order matters: the ending, close-ups and promotions take precedence over the turn
    // picture.
    if (driver.showsEnding()) return {"ending", 3, 10};
    if (driver.shows(GameEffect::kCloseUpName)) return {"close-up", 1};
    if (GameLogic::getInstance()->opState == OP_LEVELUP_PROMOTE) return {"promotion"};
    if (GameLogic::get_TN() == shownTurn || !driver.awaitsPlayer()) return {};
    return {"turn-" + padded(GameLogic::get_TN(), 2)};
}

}  // namespace

Camera::Camera(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (!folder_.empty()) std::filesystem::create_directories(folder_);
}

void Camera::watch(const Driver& driver, float seconds) {
    const Subject subject = findSubject(driver, shownTurn_);
    // A change of subject restarts the wait, so something that vanishes before its delay is never
    // taken.
    if (subject.name != subject_) countdown_ = subject.delay;
    subject_ = subject.name;
    if (subject_.empty() || (countdown_ -= seconds) > 0) return;

    shoot(subject_);
    countdown_ = subject.interval;
    // Any picture in battle marks the turn as shown. Leaving battle resets it to -1, so that an
    // equal turn number in the next battle is not skipped.
    shownTurn_ = driver.screen() == Screen::Battle ? GameLogic::get_TN() : -1;
}

void Camera::shoot(const std::string& subject) {
    engine::Director& director = engine::Director::getInstance();
    // Without a folder the frame is still drawn, but nothing is saved or counted.
    if (folder_.empty()) {
        director.draw();
        return;
    }
    const std::string name = padded(++pictures_, 5) + "-stage-" + padded(GameLogic::get_SN(), 2) + "-" + subject;
    director.capture().savePng(folder_ / (name + ".png"));
}

}  // namespace play
