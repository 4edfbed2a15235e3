// Text crosses into Qt only here: UTF-8 bytes on our side, QString on Qt's.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace vela {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace vela
