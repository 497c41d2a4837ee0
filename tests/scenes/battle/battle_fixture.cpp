/*
 * Stages a small battle on an emptied board and plays it through the driver's taps. The
 * constructor gets past the opening and clears the field, the test then puts armies and events
 * straight into the game state, and `start` builds the scene over them. After that the helpers
 * chain: a unit is selected, a button pressed, a target tapped and the choice confirmed.
 */
#include "battle_fixture.h"

#include <algorithm>

void Skirmish::clearField() {
    GameLogic::clearGameData();
    GameLogic::set_SN(kFirstStage);
    game().stageCmds.clear();
    game().stageTroops.clear();
    game().stageProcs.clear();
    game().stageEvents.clear();
    // One element more than 32 * 24 = 768, so that 768 is still a valid index.
    game().terrain.assign(kBoard.width * kBoard.height + 1, TERRAIN_GRASS);
}

int Skirmish::add(const Army& army) {
    Record commander{{"role", army.role}, {"num", army.num},  {"lv", army.level},
                     {"gid", army.tile},  {"fac", army.side}, {"order", army.order},
                     {"wp", army.weapon}, {"ar", ITEM_NONE},  {"om", army.ornament}};
    TroopTable troops;
    for (int i = 0; i < army.troops; ++i) troops.emplace(0, Record{{"num", army.troopType}});
    return GameLogic::initArmy(kBoard.width, kBoard.height, game().terrain, 0, commander, troops);
}

int Skirmish::addSleeper(int tile, int role) {
    const int tag = add({.side = FACTION_ENEMY, .tile = tile, .num = CLASS_ROGUE, .role = role});
    field(tag, PROP_SLEEP) = 99;
    return tag;
}

BattleTest::BattleTest() {
    driver.skipOpening();
    GameEffect::settings::setPlayBattle(false);
    clearField();
}

void BattleTest::start() {
    game().battleOn = true;
    GameLogic::set_TN(1);
    engine::Director::getInstance().replaceScene(StageScene::createScene());
    driver.waitFor(play::Screen::Battle);
    ASSERT_TRUE(driver.waitForPlayer());
}

void BattleTest::press(std::string_view button) {
    const std::string command = "menu/" + std::string(button);
    driver.tap(driver.find(command) ? command : "sysMenu/" + std::string(button));
}

void BattleTest::command(int tag, std::string_view button) {
    driver.tapTile(tileOf(tag));
    press(button);
}

void BattleTest::attack(int attacker, int defender) {
    command(attacker, "fight");
    confirmOn(tileOf(defender));
}

void BattleTest::chooseSpell(int caster, int spell) {
    command(caster, "magic");
    driver.tap("magicInfo", spell);
}

void BattleTest::confirmOn(int tile) {
    driver.tapTile(tile);
    press("confirm");
}

void BattleTest::endTurn() {
    if (!driver.shows("sysMenu")) driver.tapTile(at(0, -4));
    press("turn");
    driver.answer(true);
}

bool BattleTest::reaches(int state, float seconds) {
    return waitUntil([state] { return game().opState == state; }, seconds);
}

void BattleTest::addEvent(int number, StageEvent event, std::initializer_list<ProcStep> steps) {
    event.set("sn", number);
    game().stageEvents[kFirstStage * 100 + number] = event;
    // Steps are numbered from one past this base: event 1 takes offsets 101 to 200 and event 2
    // begins at 201, so a script longer than 100 steps would run into the next event's.
    int id = kFirstStage * StageScene::kEventScript + number * 100;
    for (const ProcStep& step : steps) game().stageProcs[++id] = step;
}

bool BattleTest::hasFired(int number) {
    return game().stageEvents.at(kFirstStage * 100 + number)["done"] != 0;
}

void BattleTest::queue(std::initializer_list<ProcStep> steps) {
    for (const ProcStep& step : steps) game().procQueue.push_front(step);
}

bool BattleTest::heard(int sound) {
    wait();
    // Taking the list empties it, so a sound answers one question only, and the other sounds heard
    // up to then are dropped with it.
    return std::ranges::count(std::exchange(driver.sounds(), {}), GameEffect::getSound(sound)) > 0;
}
