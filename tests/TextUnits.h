#pragma once

// Texts as UTF-16 code units, for the tests of what the settings file keeps unit for unit.

#include <QChar>
#include <QString>
#include <string>

inline std::u16string Units(const QString& text) {
    return text.toStdU16String();
}

inline QString Unit(char16_t unit) {
    return QString(QChar(unit));
}
