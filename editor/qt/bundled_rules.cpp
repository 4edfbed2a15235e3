/*
 * Reads the game rules file from the root of the Qt resources and parses it with GameRules::Parse.
 * A file that cannot be opened gives nullopt and a message naming it; parse failures report
 * through the same `error` string.
 */
#include "editor/qt/bundled_rules.h"

#include <QFile>

namespace vela {

std::optional<GameRules> LoadBundledGameRules(std::string& error) {
    const QString path =
        QStringLiteral(":/") + QString::fromLatin1(kGameRulesFile.data(), kGameRulesFile.size());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "程序中缺少游戏规则数据 " + std::string(kGameRulesFile);
        return std::nullopt;
    }
    const QByteArray text = file.readAll();
    // The view points into `text`, which lives until Parse returns.
    return GameRules::Parse(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())), error);
}

}  // namespace vela
