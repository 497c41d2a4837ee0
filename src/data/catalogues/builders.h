#pragma once

class GameLogic;

/// The steps of GameLogic's builders that have a file of their own.
namespace catalogues {

void fillCharacters(GameLogic* game);
void fillItems(GameLogic* game);
void fillTerrainNames(GameLogic* game);
void fillTerrainRules(GameLogic* game);

}  // namespace catalogues
