#include "play/player.h"

#include <algorithm>
#include <iostream>

#include "logic/game_logic.h"
#include "play/quartermaster.h"
#include "play/veterans.h"

namespace play {
namespace {

constexpr int kSlot = kContinueSlot + 1;
/// So many tries are made from a suspended battle before the stage is started again.
constexpr int kTriesFromCheckpoint = 1;
/// For the stages that have no limit of their own.
constexpr int kMostTurns = 100;
/// How long the player looks at a screen before touching it.
constexpr float kGlance = 0.5f;

/// What has failed once is tried differently.
Temper anotherTemper(Session& session) {
    const auto between = [&](int lower, int upper) { return static_cast<float>(session.roll(lower, upper)) / 10; };
    return {.caution = between(3, 20), .vigilance = between(5, 40), .haste = between(5, 40)};
}

void arriveAt(Driver& driver, Screen screen) {
    driver.waitFor(screen);
    support::wait(kGlance);
}

}  // namespace

bool Player::playCampaign(int lastStage) {
    session_.launch();
    Driver& driver = session_.driver();
    arriveAt(driver, Screen::Title);
    driver.tap("menu/Easy");
    while (winStage()) {
        if (stage_ == kLastStage) {
            arriveAt(driver, Screen::Title);
            driver.startCampaign();
            prepare();
            driver.beginBattle();
            std::cout << "the ending was shown, and a new game has begun" << std::endl;
        }
        if (stage_ == lastStage) return true;
        saveAndGoOn();
    }
    return false;
}

bool Player::playStage(int stage) {
    join(stage);
    return winStage();
}

void Player::join(int stage) {
    stage_ = stage;
    session_.launch();
    session_.driver().skipOpening();
    saveVeterans(session_, stage, kSlot);
    session_.driver().load(kSlot);
}

void Player::prepare() {
    Driver& driver = session_.driver();
    if (GameLogic::getStageInfo(GameLogic::get_SN()).init == 0) {
        arriveAt(driver, Screen::Preparation);
        outfitArmy(session_);
    }
    driver.explore();
}

bool Player::winStage() {
    stage_ = GameLogic::get_SN();
    checkpoint_ = 0;
    doomedFrom_ = kMostTurns + 1;
    bool resumed = false;
    for (int attempt = 0;; ++attempt) {
        outcome_ = "stuck";
        decidedOnTurn_ = 0;
        if (!resumed) prepare();
        const bool won = fight(attempt == 0 ? Temper{} : anotherTemper(session_), resumed);
        outcome_ = won ? "won" : "lost";
        decidedOnTurn_ = session_.lastTurn();
        std::cout << verdict() << (won ? "" : " by " + causeOfDefeat()) << ", " << GameLogic::get_G() << " gold, "
                  << residentMemory() << " MiB" << std::endl;
        if (won || attempt == reloadsAllowed_) return won;

        ++reloads_;
        resumed = tryAgain();
    }
}

bool Player::tryAgain() {
    Driver& driver = session_.driver();
    // A battle lost in the turn in which it was suspended, or in the next, was lost already, and one lost from too
    // often may have been: from then on, battles are suspended before that turn.
    if (checkpoint_ > 0 && session_.lastTurn() <= checkpoint_ + 1) doomedFrom_ = checkpoint_;
    if (checkpoint_ > 0 && checkpoint_ < doomedFrom_ && triesFromCheckpoint_++ < kTriesFromCheckpoint) {
        std::cout << "  again from turn " << checkpoint_ << std::endl;
        driver.load(kContinueSlot);
        return true;
    }
    if (checkpoint_ > 0) doomedFrom_ = std::min(doomedFrom_, checkpoint_);
    checkpoint_ = 0;
    if (GameLogic::haveGame(kSlot)) {
        driver.load(kSlot);
    } else {
        driver.tap("menu/Easy");
    }
    return false;
}

bool Player::fight(Temper temper, bool resumed) {
    Hand hand(session_);
    if (resumed) session_.driver().waitFor(Screen::Battle);
    General general(session_, temper);
    const auto begin = [&] {
        if (resumed) return hand.settle();
        hand.showCloseUps(stage_ % 2 == 1);
        return general.deploy();
    };
    for (bool goesOn = begin(); goesOn; goesOn = general.playTurn()) {
        require(GameLogic::get_TN() <= kMostTurns, "neither side can end the battle");
        keepCheckpoint(hand, general);
    }
    support::waitUntil([&] { return session_.driver().screen() != Screen::None; });
    return session_.driver().screen() == Screen::Slots || session_.hasShownEnding();
}

void Player::keepCheckpoint(Hand& hand, const General& general) {
    const int turn = GameLogic::get_TN();
    if (turn <= checkpoint_ || turn >= doomedFrom_ || !general.standsWell()) return;
    hand.suspend();
    checkpoint_ = turn;
    triesFromCheckpoint_ = 0;
}

void Player::saveAndGoOn() {
    Driver& driver = session_.driver();
    arriveAt(driver, Screen::Slots);
    driver.tap("save" + std::to_string(kSlot));
    driver.tap("save");
    if (driver.shows("questionDialog")) driver.answer(true);
    const auto saved = GameLogic::getSlotSummary(kSlot);
    require(saved && saved->stage == stage_ + 1, "the army was not saved");
    driver.tap("next");
}

std::string Player::verdict() const {
    // After the ending a new game has begun, whose first turn is not the last stage's.
    const int turn = decidedOnTurn_ > 0 ? decidedOnTurn_ : session_.lastTurn();
    return "stage " + std::to_string(stage_) + ": " + outcome_ + " on turn " + std::to_string(turn);
}

}  // namespace play
