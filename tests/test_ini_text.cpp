// The settings file's text: ReadIni reads it as Qt's INI reader does, but values only as text,
// and IniText writes it so that ReadIni reads back the same.

#include <gmock/gmock.h>

#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>
#include <string>
#include <vector>

#include "SettingsSeam.h"
#include "TextUnits.h"
#include "platform/IniReader.h"
#include "platform/IniText.h"

using namespace Qt::StringLiterals;
using platform::TIniContents;
using platform::TIniKind;
using platform::TIniValue;

namespace {

// What Qt's INI reader makes of the bytes, read from a file of its own so that nothing comes from
// Qt's copies of files in memory.
QSettings::SettingsMap QtReading(const QByteArray& text) {
    // The count keeps growing over the whole run, so no two calls use the same path. QSettings
    // then cannot answer from what it read earlier for that path.
    static int files = 0;
    const QTemporaryDir directory;
    const QString path = directory.filePath(QString::number(++files) + ".conf");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    // The file is closed so that all of its bytes are written before QSettings opens the path.
    file.close();
    const QSettings settings(path, QSettings::IniFormat);
    QSettings::SettingsMap values;
    for (const QString& key : settings.allKeys()) {
        values.insert(key, settings.value(key));
    }
    return values;
}

// Keys become UTF-16 unit strings, so a failing comparison prints them unit by unit.
std::vector<std::u16string> Keys(const QStringList& keys) {
    std::vector<std::u16string> units;
    for (const QString& key : keys) {
        units.push_back(Units(key));
    }
    return units;
}

// Qt lists a key with an empty part as it stands but looks keys up only in their normal form.
bool IsNormal(const QString& key) {
    // For example, "a//b" and "/a" lose their empty parts and no longer match themselves, so they
    // are not normal. The empty key is never normal.
    return !key.isEmpty() && key.split(u'/', Qt::SkipEmptyParts).join(u'/') == key;
}

// Qt's reader and ours find the same keys; where Qt can look a key up, ours reads text where Qt
// reads text, the same text, and no text where Qt reads a value of another type. Qt decodes
// "@Variant(...)" and "@DateTime(...)", which may give any type; ours never decodes them.
void ExpectReadAsQtReadsIt(const QByteArray& file) {
    const QSettings::SettingsMap qt = QtReading(file);
    const TIniContents ours = platform::ReadIni(file);
    EXPECT_EQ(Keys(ours.Values.keys()), Keys(qt.keys()));
    for (auto entry = qt.cbegin(); entry != qt.cend(); ++entry) {
        const TIniValue value = ours.Values.value(entry.key());
        // Two kinds of key are skipped: keys Qt cannot look up, and typed forms that Qt decodes to
        // a value of any type.
        if (!IsNormal(entry.key()) ||
            (value.Kind == TIniKind::Object &&
             (value.Text.startsWith(u"@Variant(") || value.Text.startsWith(u"@DateTime(")))) {
            continue;
        }
        // A quoted or plain value reaches Qt as a QString; a list or a decoded typed form does
        // not. Our reader must mark Text in exactly the same cases.
        const bool qtText = entry.value().typeId() == QMetaType::QString;
        EXPECT_EQ(value.Kind == TIniKind::Text, qtText) << entry.key().toStdString();
        if (qtText) {
            EXPECT_EQ(Units(value.Text), Units(entry.value().toString()))
                << entry.key().toStdString();
        }
    }
}

// Every section that exists: those named, and those that hold a value.
QSet<QString> ExistingSections(const TIniContents& contents) {
    // Sections are named in the file by their headers, even when the section holds no value.
    QSet<QString> sections = contents.Sections;
    for (const QString& key : contents.Values.keys()) {
        // Each slash ends one section, so "a/b/c" adds both "a" and "a/b".
        for (qsizetype slash = key.indexOf(u'/'); slash >= 0;
             slash = key.indexOf(u'/', slash + 1)) {
            sections.insert(key.first(slash));
        }
    }
    return sections;
}

// Written and read again, the contents are the same: every value with its raw text and its
// reading, and every section.
void ExpectRoundTrip(const TIniContents& contents) {
    const TIniContents again = platform::ReadIni(platform::IniText(contents));
    EXPECT_EQ(Keys(again.Values.keys()), Keys(contents.Values.keys()));
    for (auto entry = contents.Values.cbegin(); entry != contents.Values.cend(); ++entry) {
        const TIniValue value = again.Values.value(entry.key());
        // Raw is compared too, so a value read from a file is written back with its original text
        // rather than re-encoded.
        EXPECT_EQ(value.Raw.toStdString(), entry.value().Raw.toStdString())
            << entry.key().toStdString();
        EXPECT_EQ(value.Kind, entry.value().Kind) << entry.key().toStdString();
        EXPECT_EQ(Units(value.Text), Units(entry.value().Text)) << entry.key().toStdString();
    }
    // The two sides may differ in which sections they name outright and which only a key implies,
    // so both are compared through the sections that exist.
    EXPECT_EQ(ExistingSections(again), ExistingSections(contents));
}

// Files of every construct of the format, and damaged ones.
std::vector<std::pair<const char*, QByteArray>> Files() {
    // Entries that hold a NUL byte use the _ba literal, which keeps the bytes after the NUL. A
    // plain char pointer would end the array there.
    std::vector<std::pair<const char*, QByteArray>> files = {
        {"an earlier version's file", kEarlierFile},
        {"keys without a name", "[a]\n=x\nb=1\n \t=y\n"},
        {"keys in UTF-8 and escaped", "[a]\n\xC3\xA9=x\n%C3%A9=y\n%U00e9K=z\nK\xC3\xA9=w\n"},
        {"odd key escapes", "[a]\n%zz=1\n%U12=2\n%U+123=3\n% 41=4\n%0x=5\n%-1=6\nx%41=7\n"},
        {"section names", "[x%41]\nk=1\n[%U0041b]\nk=2\n[a\\\\b]\nk=3\n[ab]c\nk=4\n[\tq\t]\nk=5\n"},
        {"section in UTF-8", "[\xC3\xA9]\nk=1\n"},
        {"empty section names", "[]\nk=1\n[ ]\nl=2\n"},
        {"General", "k=1\n[General]\nl=2\n[%general]\nm=3\n[GENERAL]\nn=4\n[a]\nk=3"},
        {"a section twice", "[a]\nk=x\n[b]\nk=y\n[a]\nk=z\n"},
        {"sections giving the same key", "[a/b]\nc=1\n[a]\nb\\c=2\n"},
        {"the same, other order", "[a]\nb\\c=2\n[a/b]\nc=1\n"},
        {"byte order marks",
         "\xEF\xBB\xBF[a]\nk=\xEF\xBB\xBFx\nl=a\\n\xEF\xBB\xBFx\nm=\xEF\xBB\xBF\n"
         "n=\\n\xEF\xBB\xBFx\no=\"\xEF\xBB\xBFx\"\np= \xEF\xBB\xBFx\n"
         "\xEF\xBB\xBFq=1\n"},
        {"quotes and blanks", "[a]\nk=\"abc\"  def  \nl= \" x \" \nm=a\tb\t \t\nn=\va\v\n"},
        {"typed forms",
         "[a]\nk=@Rect(1 2)\nl=@Rect(a b c d)\nm=@Size(1 2)\nn=@String(x)\no=@@x\np=@Invalid()\n"
         "q=@foo\nr=@Rect(1 2 3 4\ns=@Rect(1)2 3 4)\nt=@Point(12)\nu=@Variant(abc\n"
         "v=@DateTime(x)\nw=@String(a\nx=@ByteArray(\xC3\xA9)\ny=@Invalid() \nz= @@x\n"
         "A=@Size( )\nB=@String()\nC=\"@Invalid()\"\n"},
        {"escapes",
         "[a]\nk=\\x\nl=\\xg\nm=\\q\nn=\\101\no=\\x41\\x4142\np=\\x110041\n"
         "q=\\0\\0\\1\nr=\\777\ns=\\?\\'\\a\\b\\f\\v\nt=x\\x41  \nu=x  \\x41\n"},
        {"escaped line breaks",
         "[a]\nk=\\\r\nx\nl=\\\n\ry\nm=\\\r\rz\nn=abc  \\\no=  x \n[b]\np=1\\\n[c]\nq=2\n"},
        {"comments", "[a]\nk=v ; comment\nl=\"v ; q\" ; c\n;m=1\n  ;n=2\nn2=3 ;\n[b];c\nk=1\n"},
        {"line ends", "[a]\rk=1\rl=2\r\n\r\nm=3\n\rn=4"},
        {"unclosed section name", "[\nk=1\n[a\nl=2\n"},
        {"quotes across lines", "[a\"b\n]x\"]\nk=1\nl=\"x\ny\"\nm=1\n"},
        {"blanks before a line", "[a]\n\v[b]\nk=1\n\f[c]\nl=1\n\v;x=1\n\x00[d]\nm=1\n"_ba},
        {"lists", "[a]\nk=1,\nl=,\nm=\"a,b\"\nn=a\\,b\no=a\",b\"\np=Smith, John\nq=a\0b, c\n"_ba},
        {"UTF-8 cut by escapes",
         "[a]\nk=\xC3\\n\xA9\nl=\xC3\nm=\xFF\xC0x\xE2\x82\nn=\"\xC3\"\xA9\n"},
        {"unclosed quote at the end", "[a]\nk=\"x\n[b]\nm=1\n"},
        {"escape at the end", "[a]\nk=x  \\"},
        {"escaped return at the end", "[a]\nk=x\\\r"},
        {"quote and escape at the end", "[a]\nk=\" x\\"},
        {"typed values",
         "\xEF\xBB\xBF[RegCleared]\r\nDefault=\r\n\r\n[Player2]\r\nPlayerName=\"Bo, \\\"the\\\" "
         "best\"\r\nScore=@Variant(\\0\\0\\0\\x2\\0\\0\\x1\\xf4)\r\nWhen=a, b\r\n[Player3]\r\n"
         "PlayerName=@ByteArray(Cy)\r\nScore=+0042\r\n[%50layer4]\r\nPlayerName=D\\u00e9\r\n"
         ";comment\r\n[Options]\r\nNumbColours=@Invalid()\r\nEnableSound\\x=1\r\n"},
    };
    for (quint32 seed = 1; seed <= 4; ++seed) {
        // Four garbage files of 4096 bytes each are added, one for each seed.
        files.emplace_back("garbage", Garbage(4096, seed));
    }
    return files;
}

// Lines made of the format's tokens in a fixed pseudo-random order: many more files of the kind
// above.
std::vector<QByteArray> TokenFiles() {
    // Several tokens are longer than one character, so typed forms, escapes and byte order marks
    // come up whole much more often than in random bytes.
    const std::vector<QByteArray> tokens = {
        "[",        "]",          "=", "\"", ",",    ";",    "\\",           "\n",      "\r",
        " ",        "\t",         "a", "B",  "%",    "%U",   "41",           "00e9",    "\\x",
        "\\0",      "7",          "@", "@@", "(",    ")",    "@Rect(",       "@Size(",  "@Point(",
        "@String(", "@Invalid()", "x", "\v", "\xC3", "\xA9", "\xEF\xBB\xBF", "General", "%general",
        "\\n",      "\\\n"};
    std::vector<QByteArray> files;
    // A fixed start makes every run build the same 300 files.
    quint32 state = 2003;
    for (int file = 0; file < 300; ++file) {
        QByteArray bytes;
        // Lengths cycle from 1 to 40 tokens: file 0 has one token, file 39 has forty, and file 40
        // has one again.
        const int length = 1 + file % 40;
        for (int i = 0; i < length; ++i) {
            // This is a linear congruential step that wraps modulo 2^32 in quint32. Taking the
            // high bits with >>16 avoids the short cycles of the low bits.
            state = state * 1664525u + 1013904223u;
            bytes += tokens[(state >> 16) % tokens.size()];
        }
        files.push_back(bytes);
    }
    return files;
}

TEST(IniReader, ReadsAsQtsReaderReads) {
    for (const auto& [label, file] : Files()) {
        SCOPED_TRACE(label);
        ExpectReadAsQtReadsIt(file);
    }
    for (const QByteArray& file : TokenFiles()) {
        // Percent-encoding makes the control bytes and non-ASCII bytes printable in a failure
        // message.
        SCOPED_TRACE(file.toPercentEncoding().toStdString());
        ExpectReadAsQtReadsIt(file);
    }
}

TEST(IniReader, TypedValuesAndListsAreNoText) {
    const TIniContents contents = platform::ReadIni(
        "[a]\nName=Smith, John\nNumber=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
        "Huge=@Variant(\\0\\0\\0\\b\\x7f\\xff\\xff\\xff)\nBytes=@ByteArray(\\0\\x1)\n"
        "Text=@String(x)\nAt=@@Variant(x)\nQuoted=\"Smith, John\"\n");
    const auto kind = [&](const char* key) { return contents.Values.value(key).Kind; };
    // An unquoted comma makes a list, even in a name.
    EXPECT_EQ(kind("a/Name"), TIniKind::List);
    EXPECT_EQ(kind("a/Number"), TIniKind::Object);
    EXPECT_EQ(kind("a/Huge"), TIniKind::Object);
    EXPECT_EQ(kind("a/Bytes"), TIniKind::Object);
    // The Object keeps its text with the escapes decoded, one unit per escape, but the Variant
    // form itself is left undecoded.
    EXPECT_EQ(contents.Values.value("a/Huge").Text, u"@Variant(\0\0\0\b\x7f\xff\xff\xff)"_s);
    // @String(x) reads as the text x, and a doubled @ reads as a literal @. Quotes keep the comma
    // as text.
    for (const auto& [key, text] : {std::pair{"a/Text", "x"}, std::pair{"a/At", "@Variant(x)"},
                                    std::pair{"a/Quoted", "Smith, John"}}) {
        EXPECT_EQ(kind(key), TIniKind::Text) << key;
        EXPECT_EQ(contents.Values.value(key).Text, text) << key;
    }
}

TEST(IniReader, RawTextIsKeptAndClosedSoThatALineMayFollow) {
    // Raw is the value's file text, closed where the file ends too early. An open quote gets its
    // closing quote, and a final lone backslash becomes backslash-x, which adds no text. An
    // escaped return gets a line feed. Without this closing, the next written line would be read
    // into the value.
    const struct {
        const char* label;
        QByteArray file;
        QByteArray raw;
        QString text;
    } cases[] = {
        {"plain", "k= a, \"b\" ;c\n", " a, \"b\" ", ""},
        {"across lines", "k=\"x\ny\"\n", "\"x\ny\"", "x\ny"},
        {"continued", "k=x\\\ny\n", "x\\\ny", "xy"},
        {"quote", "k=\"x ", "\"x \"", "x "},
        {"escape", "k=x  \\", "x  \\x", "x  "},
        {"escape in quotes", "k=\"x\\", "\"x\\x\"", "x"},
        {"escaped return", "k=x\\\r", "x\\\r\n", "x"},
        {"escaped line feed", "k=x\\\n", "x\\\n", "x"},
        {"escaped return before a return", "k=x\\\r\r", "x\\\r\n", "x"},
        {"escaped return before a comment", "k=x\\\r;c\n", "x\\\r\n", "x"},
        {"escaped return in quotes", "k=\"x\\\r", "\"x\\\r\n\"", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const TIniContents contents = platform::ReadIni(c.file);
        const TIniValue value = contents.Values.value("k");
        EXPECT_EQ(value.Raw.toStdString(), c.raw.toStdString());
        // An empty text means the case checks Raw alone; the plain case is a list, so it has no
        // single text.
        if (!c.text.isEmpty()) {
            EXPECT_EQ(value.Kind, TIniKind::Text);
            EXPECT_EQ(Units(value.Text), Units(c.text));
        }
        // The closed text reads the same with another line after it.
        TIniContents followed = contents;
        followed.Values.insert("l", platform::IniValue("after"));
        const TIniContents again = platform::ReadIni(platform::IniText(followed));
        // The whole value must match: Raw, Kind and Text.
        EXPECT_EQ(again.Values.value("k"), value);
        EXPECT_EQ(again.Values.value("l").Text, "after");
    }
}

TEST(IniReader, SectionsWithoutValuesAreNamed) {
    // [A\\B] names A/B and [%general] names general. [General] and [] name no section. The comment
    // line adds no key.
    const TIniContents contents = platform::ReadIni(
        "[RegCleared]\n[A\\B]\n;x=1\n[General]\n[%general]\n[]\n[Player1]\nScore=1\n[C]\n");
    EXPECT_EQ(contents.Sections, (QSet<QString>{"RegCleared", "A/B", "general", "Player1", "C"}));
    // Sections come out sorted, with uppercase before lowercase. A section with no values is
    // written as its header and a blank line, but the last one has no blank line after it. A
    // section that is named and also holds a value is written once. The general section is written
    // escaped, so it is not read as the file's top level.
    EXPECT_EQ(platform::IniText(contents),
              "[A\\B]\n\n[C]\n\n[Player1]\nScore=1\n\n[RegCleared]\n\n[%general]\n");
}

TEST(IniReader, WhatIsReadIsWrittenBackTheSame) {
    for (const auto& [label, file] : Files()) {
        SCOPED_TRACE(label);
        const TIniContents contents = platform::ReadIni(file);
        ExpectRoundTrip(contents);
        // Each text written anew by the store's writer reads back the same.
        TIniContents rewritten = contents;
        // IniValue builds a fresh Raw from the text alone, so the original file's form is dropped.
        // The second round trip then tests the writer's own encoding.
        for (TIniValue& value : rewritten.Values) {
            if (value.Kind == TIniKind::Text) {
                value = platform::IniValue(value.Text);
            }
        }
        ExpectRoundTrip(rewritten);
    }
    for (const QByteArray& file : TokenFiles()) {
        SCOPED_TRACE(file.toPercentEncoding().toStdString());
        // A token file is only read and written back; the rewritten form is already covered by the
        // fixed files.
        ExpectRoundTrip(platform::ReadIni(file));
    }
}

// --- Writing ---

TEST(IniText, EveryTextReadsBackThroughOursAndQtsReader) {
    // Every unit from NUL to 0x7F is included, controls among them.
    QString everyAscii;
    for (char16_t unit = 0; unit < 0x80; ++unit) {
        everyAscii += QChar(unit);
    }
    // Several cases put hex digits after a NUL or a control. They check that the escape written
    // for such a unit does not take in the digits that follow it.
    const std::vector<std::pair<const char*, QString>> texts = {
        {"plain", "Ann"},
        {"empty", ""},
        {"every ASCII character", everyAscii},
        {"NUL before hex digits", QString(QChar(0)) + "ab12"},
        {"control before hex digits", Unit(1) + "Fa9"},
        {"blanks at the ends", "  both  "},
        {"tabs at the ends", "\tboth\t"},
        {"separators", "a=b;c,d"},
        {"quotes", "\"x\""},
        {"at sign", "@"},
        {"typed forms", "@Invalid()"},
        {"variant", "@Variant(\\0\\0\\0\\x2)"},
        {"string form", "@String(x)"},
        {"non-ASCII", u"\u00E9\u05D0\u0301\u4E2D\U0001F600\uFFFF"_s},
        {"byte order mark first", Unit(0xFEFF) + "x"},
        {"byte order mark after an escape", "\n" + Unit(0xFEFF)},
        {"lone surrogates", Unit(0xD800) + "a" + Unit(0xDC00) + Unit(0xDBFF)},
        {"surrogates in a row", Unit(0xD800) + Unit(0xD800) + Unit(0xDC00) + Unit(0xDC00)},
        {"line breaks", "one\ntwo\r\nthree\rfour\n\r"},
    };
    TIniContents all;
    for (const auto& [label, text] : texts) {
        SCOPED_TRACE(label);
        // Each text is checked alone first, in a file with one key and no named sections.
        const TIniContents one{{{"Texts/T", platform::IniValue(text)}}, {}};
        const QByteArray file = platform::IniText(one);
        EXPECT_EQ(platform::ReadIni(file).Values, one.Values);
        const QSettings::SettingsMap qt = QtReading(file);
        // Qt must read the value back as a single QString, not as a list or a typed value.
        EXPECT_EQ(qt.value("Texts/T").typeId(), QMetaType::QString);
        EXPECT_EQ(Units(qt.value("Texts/T").toString()), Units(text));
        // Keys are numbered by the map's size so far, giving Texts/0, Texts/1 and so on, so each
        // text keeps its own key.
        all.Values.insert(QStringLiteral("Texts/%1").arg(all.Values.size()),
                          platform::IniValue(text));
    }
    // All together in one file: no value runs into another.
    EXPECT_EQ(platform::ReadIni(platform::IniText(all)).Values, all.Values);
}

TEST(IniText, KeysOfEveryFormReadBack) {
    TIniContents contents;
    for (const QString& key :
         QStringList{u"Odd section=[]/Key %\u00E9\u4E2D; x\"\\"_s, "Outer/Inner/Deep", "Loose",
                     "General/Name", "general/name", "/Lead", "Trail/", "Two//Slashes", "",
                     "[Section]/;Comment", "Blank / Key "}) {
        contents.Values.insert(key, platform::IniValue("v"));
    }
    // The named sections include one that a key also names ("general"), a nested one, and one
    // ending in a slash.
    contents.Sections = {"Empty", "general", "Nested/Empty", u"\u00E9/"_s};
    ExpectRoundTrip(contents);
    // Reading back gives the written headers: the part of each key before its first slash, where
    // that part is not empty, plus every named section. "Outer/Inner" does not appear, and "/Lead"
    // gives no section.
    EXPECT_EQ(platform::ReadIni(platform::IniText(contents)).Sections,
              (QSet<QString>{"Odd section=[]", "Outer", "General", "general", "Trail", "Two",
                             "[Section]", "Blank ", "Empty", "Nested/Empty", u"\u00E9/"_s}));
}

TEST(IniText, LaysOutSectionsOfSortedKeysWithRawTexts) {
    // A value is given as Raw, Kind and Text. The list's Raw "a, b " is written as it stands,
    // trailing blank and all.
    const TIniContents contents{{{"Player2/PlayerName", platform::IniValue("Bob")},
                                 {"Options/EnableSound", platform::IniValue("1")},
                                 {"Player2/Score", {"a, b ", TIniKind::List, {}}},
                                 {"Options/EnableMagic", platform::IniValue(" 0")}},
                                {"RegCleared", "Options"}};
    // Keys are sorted within each section and the sections are sorted. The text " 0" is quoted to
    // keep its leading blank. Options is both named and filled, yet is written once.
    EXPECT_EQ(platform::IniText(contents),
              "[Options]\nEnableMagic=\" 0\"\nEnableSound=1\n\n[Player2]\nPlayerName=Bob\n"
              "Score=a, b \n\n[RegCleared]\n");
    // Empty contents give an empty file, with no header and no line end.
    EXPECT_EQ(platform::IniText({}), "");
}

}  // namespace
