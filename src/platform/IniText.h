#pragma once

#include <QByteArray>
#include <QString>

#include "platform/IniReader.h"

namespace platform {

// The text of an INI file that ReadIni reads back as these contents: a line "[Section]" before
// the keys of each section, keys sorted within each, each value's raw text as it stands, and a
// line "[Section]" alone for each section without values. Written in time linear in the text.
QByteArray IniText(const TIniContents& contents);

// A value that reads as exactly this text. It is written as Qt's own INI writer writes a string
// (so Qt's reader reads it the same), except that a U+FEFF and a lone surrogate, which Qt's
// reader would lose, are escapes.
TIniValue IniValue(const QString& text);

}  // namespace platform
