#pragma once

#include <QByteArray>
#include <QSettings>

namespace platform {

// The text of an INI file that Qt's INI reader (QSettings::IniFormat) reads back as exactly these
// values: "Section/Name" keys, a section per line "[Section]", keys sorted within each section.
// Values of every type that reader yields are kept: text, lists of text, bytes, rectangles,
// sizes, points, other variants and invalid values.
//
// It writes what Qt's own INI writer would, but in time linear in the text: Qt's writer grows
// quadratically with a long non-ASCII value, and it cannot tell us whether the file was written
// whole.
QByteArray IniText(const QSettings::SettingsMap& values);

}  // namespace platform
