/*
 * Handles what follows when a commander gains experience or changes its class. awardExperience
 * opens the class list through showUpGrade, and confirmClassChange applies the choice. The list
 * node itself holds the pending choice: its tag is the commander, its user object the chosen
 * class. opState tells the two ways in apart: after a level-up the battle returns to the state on
 * phaseStack, while a change by item ends the commander's turn.
 */
#include "effects/animations.h"
#include "effects/item_panels.h"
#include "effects/sound.h"
#include "effects/style.h"
#include "effects/text.h"
#include "effects/unit_panels.h"
#include "effects/widgets.h"
#include "logic/help.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;

namespace {

// The width is that of three tabs, 3 * 184 = 552.
constexpr engine::Size kListSize{552, 432};
constexpr engine::Size kTabSize{184, 48};

// clang-format off
/// What a commander takes from its new class. Hit points, level and equipment stay, and so does the built-in weapon.
constexpr std::pair<int, int CmdRecord::*> kClassFields[] = {
    {PROP_NUM, &CmdRecord::num}, {PROP_CTG,  &CmdRecord::ctg},  {PROP_PLV,  &CmdRecord::plv},
    {PROP_AT,  &CmdRecord::at},  {PROP_DF,   &CmdRecord::df},   {PROP_A,    &CmdRecord::a},   {PROP_D, &CmdRecord::d},
    {PROP_HR,  &CmdRecord::hr},  {PROP_FR,   &CmdRecord::fr},   {PROP_CR,   &CmdRecord::cr},
    {PROP_LR,  &CmdRecord::lr},  {PROP_WR,   &CmdRecord::wr},   {PROP_MV,   &CmdRecord::mv},
    {PROP_MM,  &CmdRecord::mm},  {PROP_XSEQ, &CmdRecord::xseq}, {PROP_YSEQ, &CmdRecord::yseq},
};
// clang-format on

std::vector<int> classesOnOffer(const UnitRecord& commander, bool byRole) {
    std::vector<int> classes;
    if (byRole) {
        classes = Help::lookUp(game().roleLevelList, {commander[PROP_ROLE], commander[PROP_PLV]});
        // The table lists the classes of the same role and class level, the present one among
        // them, which would be no change.
        std::erase(classes, commander[PROP_NUM]);
    } else {
        for (const auto& [from, to] : Help::entriesOf(game().promoteTo, commander[PROP_NUM])) classes.push_back(to);
    }
    return classes;
}

engine::Ref<Node> createTabTitle(int num) {
    auto title = engine::Layout::create(kTabSize);
    const float middle = kTabSize.height / 2;
    // A commander made up for the purpose lends the class its standing picture.
    title->add(engine::ImageView::fromFrame(standingFrame(GameLogic::createCMD(GameLogic::getClass(num)))),
               {.at = Point{middle, middle}});
    const auto name = engine::Text::create(GameEffect::getCommanderName(num), GameLogic::fontSize);
    // The picture takes a square as wide as the tab is high, which leaves 184 - 48 - 6 = 130 for
    // the name.
    title->add(GameEffect::leftAligned(GameEffect::fitted(name, kTabSize.width - kTabSize.height - 6)),
               {.at = Point{kTabSize.height, middle}});
    return title;
}

void changeClass(const Node& layer, int tag, int num) {
    UnitRecord& commander = GameLogic::unit(tag);
    for (const auto& [field, source] : kClassFields) commander[field] = GameLogic::getClass(num).*source;
    // The class values must be in place first, because these totals are worked out from the unit's
    // record. Movement and way of moving are thus written twice, and the second value stands.
    // Magic points are filled up to the new maximum.
    commander[PROP_MV] = GameLogic::getMaxMV(tag);
    commander[PROP_RNG] = GameLogic::getMaxRNG(tag);
    commander[PROP_MM] = GameLogic::getMM(tag);
    commander[PROP_MP] = GameLogic::getMaxMP(tag);

    if (engine::Sprite* sprite = GameEffect::getSPbyTag(layer, tag)) {
        // The idle action is stopped first, as it could otherwise go on replacing the frame set
        // here.
        sprite->stopAction(GameEffect::kIdleAction);
        sprite->setFrame(standingFrame(commander));
    }
}

// The ornament is used up and so is the turn. The states on the stack are dropped, because control
// goes straight back to the player.
void finishWyrd(const Node& layer, int tag) {
    hidePicking(layer);
    GameLogic::setPty(tag, PROP_OM, ITEM_NONE);
    GameLogic::setPty(tag, PROP_ACT, 1);
    game().phaseStack.clear();
    game().opState = OP_IDLE;
}

void resumeAfterLevelUp(const Node& layer) {
    // The saved state is looked at before popState takes it off the stack. Anything above OP_IDLE
    // means that the level-up did not interrupt the player's free choice.
    if (previousState() > OP_IDLE) showSystemMenu(layer);
    // A fight or a cast that is still closing moves the state on itself.
    game().opState = isActionPlaying(layer) ? OP_BLOCKED : popState();
}

void announce(const std::map<int, int>& levels, int level, const char* kind) {
    for (const auto& [ability, from] : levels) {
        // Only abilities learned at exactly this level are announced: at level 5 an entry of 5 is,
        // while 4 and 6 are not. Level 1 stays silent, so a commander's first abilities bring no
        // message.
        if (from == level && level != 1) game().msgQueue.push_front({kind, ability});
    }
}

}  // namespace

// The class list comes up only if a change is due and there is a class to choose; otherwise the
// state stays untouched. The new abilities are those of the present class, since the change waits
// for the player's confirmation.
void StageScene::awardExperience(Node& layer, int tag, int experience) {
    const LevelUp result = GameLogic::upGrade(tag, experience);
    if (result.classChange && showUpGrade(layer, tag, false)) {
        // A fight or a cast has left the state to return to on the stack; once it has closed, that is the present one.
        if (!isActionPlaying(layer)) game().phaseStack.push_back(game().opState);
        game().opState = OP_LEVELUP_PROMOTE;
    }
    if (result.levelled) {
        GameEffect::showLevelUp(layer, tileOf(tag));
        showNewAbility(tag);
    }
}

// Returns whether the list was opened. On false only the refusal sound has been played, and the
// caller must not move to a promotion state, since there would be no list to confirm.
bool StageScene::showUpGrade(Node& layer, int tag, bool byRole) {
    const std::vector<int> classes = classesOnOffer(GameLogic::unit(tag), byRole);
    if (classes.empty()) {
        GameEffect::playSound(SOUND_REFUSED);
        return false;
    }
    bindProList(layer, tag, classes);
    disableCommands(layer);
    // Comes after disableCommands, so that confirming is the command left to the player.
    enable(layer, {kConfirm});
    return true;
}

void StageScene::bindProList(Node& layer, int tag, const std::vector<int>& classes) {
    showUnitMenu(layer);
    bindRoleInfo(layer, &GameLogic::unit(tag), GameEffect::PanelStyle::Battle);
    layer.removeChild(kClassList);
    Node& list = *layer.add(engine::Layout::create(kListSize, GameEffect::kWindowSkin),
                            {.name = kClassList, .tag = tag, .at = Point{kFieldLeft, kFieldBottom}, .z = kListZ});
    std::vector<GameEffect::Tab> tabs;
    for (int num : classes) tabs.push_back({num, createTabTitle(num), GameEffect::bindProInfo(layer, num)});
    GameEffect::createTabList(list, tabs);
}

void StageScene::confirmClassChange(Node& layer) {
    const Node* list = layer.child(kClassList);
    // Nothing happens as long as there is no list or no class has been chosen in it.
    if (!list || !list->userObject()) return;
    // Commander and choice are read from the list before it is removed, for they are kept nowhere
    // else.
    const int tag = list->tag();
    changeClass(layer, tag, list->userObject()->tag());
    layer.removeChild(kClassList);
    disableCommands(layer);
    if (game().opState == OP_ITEM_PROMOTE) {
        finishWyrd(layer, tag);
    } else {
        resumeAfterLevelUp(layer);
    }
    // The panel is rebuilt last, so that it shows the new class and, after a change by item, the
    // ornament gone.
    bindRoleInfo(layer, &GameLogic::unit(tag), GameEffect::PanelStyle::Battle);
}

// Class and level are taken from the record as it stands, so it has to be called after the level
// has been raised.
void StageScene::showNewAbility(int tag) {
    const UnitRecord& commander = GameLogic::unit(tag);
    announce(Help::lookUp(game().proMagic, commander[PROP_NUM]), commander[PROP_LV], TipMessage::kSpell);
    announce(Help::lookUp(game().proTroops, commander[PROP_NUM]), commander[PROP_LV], TipMessage::kTroop);
}
