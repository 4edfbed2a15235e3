/*
 * Makes a project's reference database from the player's game. It opens the game's databases,
 * imports them into SQL, proves that SQL loads as a reference database and only then replaces the
 * output file. A failure at any step returns false with a reason, and because the write comes
 * last, the output is left unchanged.
 */
#include "editor/game_import_command.h"

#include "platform/file.h"
#include "platform/file_ops.h"
#include "store/type_registry.h"
#include "vocabulary/reference.h"

namespace vela {

// The suffix is appended to the whole file name, after the symbolic link is resolved by RealPath.
std::filesystem::path ImportedReferencePath(const std::filesystem::path& projectPath) {
    std::filesystem::path path = ProjectFile::RealPath(projectPath);
    path += ".reference.sql";
    return path;
}

bool RunGameImport(const GameImportRequest& request, const ReferenceTexts& texts,
                   ImportResult& result, std::string& error, Registries* registries) {
    if (request.progress) request.progress(0, "打开游戏的数据库");
    std::string why;
    const std::unique_ptr<GameDatabases> game = GameDatabases::Open(request.sources, why);
    if (!game) {
        error = "无法导入游戏数据：" + why;
        return false;
    }
    // Strict exactly when there is no reference whose rows are kept.
    ImportOptions options{
        .strict = request.keep == nullptr, .keep = request.keep, .progress = request.progress};
    if (!ImportReference(*game, texts, options, result, why)) {
        error = "无法导入游戏数据（" + game->Describe() + "）：" + why;
        return false;
    }
    // What is written must read back as a reference database, or the project could not start.
    const std::unique_ptr<SqliteReference> check =
        SqliteReference::FromSql(result.sql, why, request.output.string());
    // When the caller passes no registries, the load is still made, into a scratch set that is
    // then dropped.
    Registries scratch;
    if (!check || !LoadReference(*check, registries ? *registries : scratch, why)) {
        error = "导入的游戏数据无法用作参考数据库：" + why;
        return false;
    }
    if (!fileops::ReplaceFile(request.output, result.sql, why)) {
        error = "无法写入 " + request.output.string() + "：" + why;
        return false;
    }
    return true;
}

}  // namespace vela
