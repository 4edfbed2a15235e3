// "导入游戏数据…" and `vela --import-game`: the player's own game made into the reference database
// a project uses from then on, kept beside its vela.dat.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "vocabulary/game_import.h"

namespace vela {

class Registries;

// "vela.dat" -> "vela.dat.reference.sql" in the same folder (beside the real file when the
// project file is a symbolic link): the reference an import made for the project, which every
// later start of the project reads unless --reference names another.
std::filesystem::path ImportedReferencePath(const std::filesystem::path& projectPath);

struct GameImportRequest {
    std::vector<std::filesystem::path> sources;
    std::filesystem::path output;
    // The reference whose rows stay first in every table (the one the project uses now);
    // nullptr for the bundled reference's own regeneration, which is strict as well.
    ReferenceDatabase* keep = nullptr;
    std::function<void(int percent, std::string_view step)> progress;
};

// Imports the game's databases, checks that the result reads as a reference database (into
// `registries` when given) and only then writes it to the output, through a temporary file
// renamed over it: on any failure the file there before stays as it was. False with the reason.
bool RunGameImport(const GameImportRequest& request, const ReferenceTexts& texts,
                   ImportResult& result, std::string& error, Registries* registries = nullptr);

}  // namespace vela
