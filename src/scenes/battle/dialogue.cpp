/*
 * Shows the lines of a stage script and the last words of the fallen, and sets how long each
 * stays. Both public methods leave through endStepAfter on every path, even when nothing is shown,
 * so that the script can go on. With dialogue switched off, a short pause takes the place of the
 * text.
 */
#include "effects/settings.h"
#include "effects/text.h"
#include "effects/widgets.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;

namespace {

constexpr float kLineSecondsPerByte = 0.064f;
constexpr float kLastWordsSecondsPerByte = 0.032f;
constexpr float kReadingPause = 0.64f;
constexpr int kDyingFace = 2;

void speak(Node& layer, const UnitRecord& speaker, int face, const std::string& text) {
    const int role = speaker[PROP_ROLE];
    // The name of a named role takes precedence over the commander's own.
    const std::string name =
        isNamedRole(role) ? GameEffect::getRoleName(role) : GameEffect::getCommanderName(speaker[PROP_NUM]);
    GameEffect::showDialog(layer, GameLogic::getFace(speaker, face), name, text);
}

void endStepAfter(Node& layer, float seconds) {
    GameEffect::getDialogPanel(layer).run(act::sequence({act::delay(seconds), act::hide(), endOfStep()}));
}

// Counts bytes, not characters, so text in a multi-byte encoding stays longer per character. A
// script line of 50 bytes gets 50 * 0.064 + 0.64 = 3.84 seconds, last words of that length 2.24.
float readingTime(const std::string& text, float secondsPerByte) {
    return static_cast<float>(text.size()) * secondsPerByte + kReadingPause;
}

/// A voice from beyond the map: it shows its class and no more, and needs no unit.
bool isStranger(const ProcStep& line) {
    return line["init"] != 0 && line["type"] == REF_STAGE && game().stageCmds.contains(line["num"]);
}

}  // namespace

void StageScene::showDialog(Node& layer, const ProcStep& line) {
    const int tag = findSubject(line);
    // A subject that was found must be alive; without one, only a stranger may speak.
    const bool canSpeak = tag == kNone ? isStranger(line) : GameLogic::isAlive(tag);
    if (!canSpeak) return endStepAfter(layer, 0);
    if (!GameEffect::settings::playDialog()) return endStepAfter(layer, kBriefStep);

    const std::string text = GameEffect::getLocalText(std::to_string(line["dialog"]));
    if (isStranger(line)) {
        // Two lookups: the line's "num" finds the stage's record, and that record's "num" finds
        // the class.
        const CmdRecord& strangersClass = GameLogic::getClass(game().stageCmds.at(line["num"])["num"]);
        speak(layer, GameLogic::createCMD(strangersClass), line["face"], text);
    } else if (line["init"] == 0) {
        speak(layer, GameLogic::unit(tag), line["face"], text);
        if (isStanding(tag)) setFocus(layer, tileOf(tag), true);
    }
    endStepAfter(layer, readingTime(text, kLineSecondsPerByte));
}

void StageScene::showLastWords(Node& layer, int tag) {
    if (!GameEffect::settings::playDialog()) return endStepAfter(layer, kBriefStep);
    // The English text has the key after the default one: 41 for 40.
    const int key = GameLogic::getLastDialog(tag) + (GameEffect::settings::isEnglish() ? 1 : 0);
    const std::string text = GameEffect::getDialog(std::to_string(key));
    speak(layer, GameLogic::unit(tag), kDyingFace, text);
    endStepAfter(layer, readingTime(text, kLastWordsSecondsPerByte));
}
