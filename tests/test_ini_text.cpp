#include <gmock/gmock.h>

#include <QDateTime>
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QVariant>
#include <vector>

#include "platform/IniText.h"

using namespace Qt::StringLiterals;

namespace {

// What Qt's INI reader makes of the bytes, read from a file of its own so that nothing comes from
// Qt's copies of files in memory.
QSettings::SettingsMap ReadBack(const QByteArray& text) {
    static int files = 0;
    const QTemporaryDir directory;
    const QString path = directory.filePath(QString::number(++files) + ".conf");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    const QSettings settings(path, QSettings::IniFormat);
    QSettings::SettingsMap values;
    for (const QString& key : settings.allKeys()) {
        values.insert(key, settings.value(key));
    }
    return values;
}

struct Case {
    const char* label;
    QString key;
    QVariant value;
};

std::vector<Case> Cases() {
    QString everyAscii;
    for (char16_t unit = 0; unit < 0x80; ++unit) {
        everyAscii += QChar(unit);
    }
    return {
        {"plain", "Player1/PlayerName", "Ann"},
        {"empty", "RegCleared/Default", ""},
        {"every ASCII character", "Texts/Ascii", everyAscii},
        {"NUL before hex digits", "Texts/Nul", QString(QChar(0)) + "ab12"},
        {"control before hex digits", "Texts/Control", QString(QChar(1)) + "Fa9"},
        {"blanks at the ends", "Texts/Blanks", "  both  "},
        {"separators", "Texts/Separators", "a=b;c,d"},
        {"at sign", "Texts/At", "@Invalid()"},
        {"non-ASCII", "Texts/Unicode", u"\u00E9\u05D0\u0301\u4E2D\U0001F600\uFFFF"_s},
        {"key with odd characters", u"Odd section=[]/Key %\u00E9\u4E2D; x"_s, "v"},
        {"nested key", "Outer/Inner/Deep", "v"},
        {"key outside any section", "Loose", "v"},
        {"section named General", "General/Name", "v"},
        {"list", "Lists/Two", QStringList{"a, b", "@c"}},
        {"empty list", "Lists/Empty", QStringList{}},
        {"invalid", "Other/Invalid", QVariant()},
        {"bytes", "Other/Bytes", QByteArray("\x00\x01\x7F\x80\xFF,=;\"", 10)},
        {"rectangle", "Other/Rect", QRect(1, -2, 30, 40)},
        {"size", "Other/Size", QSize(3, 4)},
        {"point", "Other/Point", QPoint(-5, 6)},
        {"number", "Other/Number", 42},
        {"date", "Other/Date", QDate(2003, 4, 24)},
    };
}

TEST(IniText, QtsReaderReadsBackEveryValueOfEveryType) {
    QSettings::SettingsMap all;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.label);
        const QSettings::SettingsMap one{{c.key, c.value}};
        const QSettings::SettingsMap read = ReadBack(platform::IniText(one));
        ASSERT_EQ(read.size(), 1);
        EXPECT_EQ(read.firstKey().toStdU16String(), c.key.toStdU16String());
        // An empty list and the invalid value are the same thing to the reader.
        const QVariant expected =
            c.value.typeId() == QMetaType::QStringList && c.value.toStringList().isEmpty()
                ? QVariant()
                : c.value;
        EXPECT_EQ(read.first(), expected) << read.first().toString().toStdString();
        all.insert(c.key, expected);
    }
    // All together in one file: no value runs into another.
    EXPECT_EQ(ReadBack(platform::IniText(all)), all);
}

TEST(IniText, LaysOutSectionsOfSortedKeys) {
    const QSettings::SettingsMap values{{"Player2/PlayerName", "Bob"},
                                        {"Options/EnableSound", "1"},
                                        {"Player2/Score", "5"},
                                        {"Options/EnableMagic", "0"}};
    EXPECT_EQ(platform::IniText(values),
              "[Options]\nEnableMagic=0\nEnableSound=1\n\n[Player2]\nPlayerName=Bob\nScore=5\n");
    EXPECT_EQ(platform::IniText({}), "");
}

}  // namespace
