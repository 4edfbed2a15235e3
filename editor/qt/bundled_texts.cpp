/*
 * Copies each file named in kReferenceTextFiles from the reference_texts resource folder into
 * `texts.files`, keyed by its name. It stops at the first file that cannot be opened and returns
 * false; files read before that one stay in `texts`.
 */
#include "editor/qt/bundled_texts.h"

#include <QFile>

namespace vela {

bool LoadBundledReferenceTexts(ReferenceTexts& texts, std::string& error) {
    for (const std::string_view name : kReferenceTextFiles) {
        QFile file(QStringLiteral(":/reference_texts/") +
                   QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        if (!file.open(QIODevice::ReadOnly)) {
            error = "程序中缺少参考数据的文字表 " + std::string(name);
            return false;
        }
        const QByteArray text = file.readAll();
        // A name that is already present is overwritten.
        texts.files[std::string(name)] =
            std::string(text.constData(), static_cast<std::size_t>(text.size()));
    }
    return true;
}

}  // namespace vela
