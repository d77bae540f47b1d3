#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QSet>
#include <QString>

namespace platform {

// What the text of an INI value reads as.
enum class TIniKind {
    Text,    // a string
    List,    // strings separated by commas outside quotes
    Object,  // a typed value: "@Variant(...)", "@ByteArray(...)", "@Rect(...)", "@Invalid()"...
};

// One value of an INI file.
struct TIniValue {
    // The text after '=' as the file holds it; a value that the end of the file cut off inside
    // quotes or an escape is closed, so that a line may follow it.
    QByteArray Raw;
    TIniKind Kind = TIniKind::Text;
    // For Text, the string; for Object, the typed form as written ("@Variant(...)"); else empty.
    QString Text;

    bool operator==(const TIniValue&) const = default;
};

// The values of an INI file by "Section/Name", and every section it names, those without values
// too.
struct TIniContents {
    QMap<QString, TIniValue> Values;
    QSet<QString> Sections;

    bool operator==(const TIniContents&) const = default;
};

// Reads an INI file laid out as Qt's INI format lays it out (QSettings::IniFormat): its lines,
// comments, sections, keys with their %XX escapes, and for each value Qt's quoting and escapes of
// a string, and which key wins where two give the same, all as Qt's reader takes them; any bytes
// at all give some contents. Values are only ever read as text: a typed value is marked as such,
// never decoded.
TIniContents ReadIni(QByteArrayView data);

}  // namespace platform
