#include "battle/state.h"

BattleState battle{};
