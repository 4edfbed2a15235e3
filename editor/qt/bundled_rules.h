// The game's rules built into the program (data/game_rules.txt as a Qt resource).
#pragma once

#include <optional>
#include <string>

#include "vocabulary/game_rules.h"

namespace vela {

// The bundled rules; nullopt with the reason when they are missing or damaged.
std::optional<GameRules> LoadBundledGameRules(std::string& error);

}  // namespace vela
