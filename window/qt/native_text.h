#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace orvante {

// Box texts are UTF-16 on both sides, so these copy code units unchanged.
inline QString QStringFromText(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string TextFromQString(const QString& text) {
    return text.toStdU16String();
}

inline QString QStringFromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace orvante
