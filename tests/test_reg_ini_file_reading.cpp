// What the settings store reads: defaults for what is missing, integers in strict decimal,
// booleans, values of other types refused, and any text written read back exactly, a file of an
// earlier version included.

#include <gmock/gmock.h>

#include <QStringDecoder>
#include <QStringList>
#include <climits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "RegIniFileFixture.h"
#include "SettingsSeam.h"
#include "TextUnits.h"
#include "platform/RegIniFile.h"

using namespace Qt::StringLiterals;
using regini::ErrorOf;
using regini::RegIniFileTest;

namespace {

// --- Reading ------------------------------------------------------------------------------------

TEST_F(RegIniFileTest, MissingFileSectionOrValueReadsTheDefault) {
    // A null QByteArray marks the case where no file is written, so it must come first, before any
    // WriteFile.
    const std::vector<std::pair<const char*, QByteArray>> files = {
        {"no file", {}},
        {"empty file", ""},
        {"other section", "[Player2]\nPlayerName=Ann\nScore=5\nEnableSound=0\n"},
        {"section without these values", "[Player1]\nName=Ann\nscore=5\n"},
    };
    for (const auto& [label, bytes] : files) {
        if (!bytes.isNull()) {
            settings.WriteFile(bytes);
        }
        const TRegIniFile reg;
        EXPECT_EQ(reg.ReadString("Player1", "PlayerName", "Quillo!"), "Quillo!") << label;
        EXPECT_EQ(reg.ReadInteger("Player1", "Score", 100), 100) << label;
        EXPECT_TRUE(reg.ReadBool("Player1", "EnableSound", true)) << label;
        // Both defaults are tried, so a missing value cannot pass by matching one of them by
        // chance.
        EXPECT_FALSE(reg.ReadBool("Player1", "EnableSound", false)) << label;
    }
}

TEST_F(RegIniFileTest, EmptyValueIsEmptyTextButNoInteger) {
    settings.WriteFile("[Player1]\nPlayerName=\nWhen=\"\"\nScore=\n");
    const TRegIniFile reg;
    EXPECT_EQ(reg.ReadString("Player1", "PlayerName", "Quillo!"), "");
    // A quoted empty string also reads as empty text.
    EXPECT_EQ(reg.ReadString("Player1", "When", "24-Apr-2003"), "");
    // An empty value is no integer, so the default comes back.
    EXPECT_EQ(reg.ReadInteger("Player1", "Score", 100), 100);
}

TEST_F(RegIniFileTest, IntegerTextsFollowStrictDecimal) {
    // Only an optional sign and ASCII digits within int range are taken; leading zeros and a plus
    // sign are allowed. Blanks, other digit sets, hex, exponents, separators and a lone sign give
    // the default 100, and so does 2147483648, one past INT_MAX.
    const std::vector<std::pair<QString, int>> cases = {
        {"-5", -5},
        {"0", 0},
        {"-0", 0},
        {"+7", 7},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", 100},
        {"-2147483649", 100},
        {"99999999999999999999", 100},
        {"abc", 100},
        {"", 100},
        {" 12", 100},
        {"12 ", 100},
        {"12x", 100},
        {"1.0", 100},
        {"1e3", 100},
        {"0x10", 100},
        {"$10", 100},
        {"1,000", 100},
        {"-", 100},
        {"+", 100},
        {"--1", 100},
        {u"\u0661\u0662"_s, 100},  // Arabic-Indic digits
        {u"\uFF11\uFF12"_s, 100},  // full-width digits
    };
    {
        TRegIniFile reg;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // Written as text through WriteString, so the exact characters reach the file.
            reg.WriteString("Numbers", "N" + QString::number(i), cases[i].first);
        }
        reg.UpdateFile();
    }
    const TRegIniFile reg;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(reg.ReadInteger("Numbers", "N" + QString::number(i), 100), cases[i].second)
            << cases[i].first.toStdString();
    }
}

TEST_F(RegIniFileTest, BooleansAreIntegersThatAreNotZero) {
    struct Case {
        const char* line;  // nullptr: no value
        bool withDefaultTrue;
        bool withDefaultFalse;
    };
    // Any integer other than 0 is true; text that is no integer, an empty value and a missing one
    // all give the default.
    const std::vector<Case> cases = {
        {"1", true, true},    {"0", false, false},   {"2", true, true}, {"-1", true, true},
        {"yes", true, false}, {"true", true, false}, {"", true, false}, {nullptr, true, false},
    };
    for (const Case& c : cases) {
        settings.WriteFile(c.line ? "[Options]\nEnableSound=" + QByteArray(c.line) + "\n"
                                  : "[Options]\n");
        const TRegIniFile reg;
        const char* label = c.line ? c.line : "missing";
        EXPECT_EQ(reg.ReadBool("Options", "EnableSound", true), c.withDefaultTrue) << label;
        EXPECT_EQ(reg.ReadBool("Options", "EnableSound", false), c.withDefaultFalse) << label;
    }
}

TEST_F(RegIniFileTest, ValuesOfOtherTypesRaiseInvalidDataType) {
    // Stored forms that are not plain text: comma lists and type-tagged values.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"list", "a, b"},
        {"list without blank", "1,2"},
        {"name with an unquoted comma", "Smith, John"},
        {"bytes", "@ByteArray(xyz)"},
        {"number", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)"},
        // Never decoded, even where it would give a text.
        {"text in a variant", "@Variant(\\0\\0\\0\\n\\0\\0\\0\\0\\x2\\0x)"},
        {"variant claiming gigabytes", "@Variant(\\0\\0\\0\\f\\0\\x7f\\xff\\xff\\xff)"},
        {"undecodable", "@Variant(\\0\\0\\x3\\x92\\0)"},
        {"date and time", "@DateTime(\\0\\0\\0\\x10\\0)"},
        {"invalid", "@Invalid()"},
        {"rectangle", "@Rect(1 2 3 4)"},
        {"size", "@Size(1 2)"},
        {"point", "@Point(1 2)"},
    };
    const std::string invalid = "Invalid data type for 'Score'";
    for (const auto& [label, stored] : cases) {
        settings.WriteFile("[Player1]\nPlayerName=Ann\nScore=" + stored + "\nWhen=1-Jan-2020\n");
        const TRegIniFile reg;
        // Each kind of read raises the same error naming the value, whatever type was asked for.
        EXPECT_EQ(ErrorOf([&] { reg.ReadString("Player1", "Score", "x"); }), invalid) << label;
        EXPECT_EQ(ErrorOf([&] { reg.ReadInteger("Player1", "Score", 100); }), invalid) << label;
        EXPECT_EQ(ErrorOf([&] { reg.ReadBool("Player1", "Score", true); }), invalid) << label;
        // The other values of the section stay readable.
        EXPECT_EQ(reg.ReadString("Player1", "PlayerName", "Quillo!"), "Ann") << label;
        EXPECT_EQ(reg.ReadString("Player1", "When", "24-Apr-2003"), "1-Jan-2020") << label;
    }
}

TEST_F(RegIniFileTest, ReplacedFileIsSeenByTheNextObject) {
    // Same size as before: each object reads the file afresh.
    settings.WriteFile("[Player1]\nScore=11\n");
    EXPECT_EQ(TRegIniFile().ReadInteger("Player1", "Score", 100), 11);
    settings.WriteFile("[Player1]\nScore=22\n");
    EXPECT_EQ(TRegIniFile().ReadInteger("Player1", "Score", 100), 22);
}

// --- Round trips --------------------------------------------------------------------------------

std::vector<std::pair<const char*, QString>> SampleTexts() {
    // Every control character from 1 to 31; NUL is tried on its own below.
    QString controls;
    for (char16_t unit = 1; unit < 0x20; ++unit) {
        controls += QChar(unit);
    }
    // Blanks, separators, quotes, a backslash, brackets, accented and combining characters and a
    // line feed; the 100,000 characters cycle through them.
    constexpr std::u16string_view kMix = u" a=,;\\\"[]\u00E9\u05D0\u0301\n";
    QString mixed;
    for (std::size_t i = 0; i < 100000; ++i) {
        mixed += QChar(kMix[i % kMix.size()]);
    }
    // Each pair is a label for failures and a text that could be taken for file syntax, a type
    // tag, an escape or broken UTF-16.
    return {
        {"empty", ""},
        {"blank", " "},
        {"leading blanks", "  lead"},
        {"trailing blanks", "trail  "},
        {"equals sign", "a=b"},
        {"section-like", "[Player1]"},
        {"brackets", "]["},
        {"comma", ","},
        {"list-like", "a, b"},
        {"semicolon", ";comment"},
        {"hash", "#comment"},
        {"backslashes", "\\a\\\\b\\"},
        {"quotes", "\"'\"\""},
        {"line breaks", "one\ntwo\r\nthree\rfour"},
        {"LF CR", "one\n\rtwo"},
        {"tab", "a\tb"},
        {"control characters", controls},
        {"control before hex digit", Unit(1) + "Fa9"},
        {"NUL", QString(QChar(0)) + "x" + QChar(0)},
        {"DEL", Unit(0x7F)},
        {"right to left", u"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627"_s},
        {"combining marks", u"e\u0301a\u0308\u0327"_s},
        {"outside the basic plane", u"\U0001F600\U00010000\U0010FFFF"_s},
        {"byte order mark first", Unit(0xFEFF) + "x"},
        {"byte order mark alone", Unit(0xFEFF)},
        {"byte order mark after escape", Unit(1) + Unit(0xFEFF)},
        {"escape character", Unit(0xFDD0) + "FEFF"},
        {"escape character alone", Unit(0xFDD0)},
        {"lone high surrogate", Unit(0xD800) + "x"},
        {"lone low surrogate", "x" + Unit(0xDC00)},
        {"reversed surrogates", Unit(0xDC00) + Unit(0xD800)},
        {"noncharacters", Unit(0xFFFE) + Unit(0xFFFF)},
        {"at sign", "@"},
        {"type-like", "@ByteArray(x)"},
        {"variant-like", "@Variant(\\0\\0\\0\\x2)"},
        {"string-like", "@String(x)"},
        {"percent", "%41%"},
        {"100,000 characters", mixed},
    };
}

TEST_F(RegIniFileTest, AnyTextReadsBackExactlyFromTheFile) {
    const auto texts = SampleTexts();
    {
        TRegIniFile reg;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            reg.WriteString("Texts", "T" + QString::number(i), texts[i].second);
        }
        reg.UpdateFile();
    }
    const QByteArray file = settings.ReadFile();
    // The file stays text: valid UTF-8 without NUL bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(file);
    EXPECT_FALSE(utf8.hasError());
    EXPECT_FALSE(file.contains('\0'));
    // The empty first text is stored as an empty value line.
    EXPECT_TRUE(decoded.contains("\nT0=\n"));
    // Read at a path this process never opened, so nothing can come from memory.
    TemporarySettings elsewhere;
    elsewhere.WriteFile(file);
    const TRegIniFile reg;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(Units(reg.ReadString("Texts", "T" + QString::number(i), "default")),
                  Units(texts[i].second))
            << texts[i].first;
    }
}

TEST_F(RegIniFileTest, AFileOfAnEarlierVersionReadsBackAndIsWrittenTheSame) {
    // The file of an earlier version is read, every text is written again, and the saved bytes
    // must equal the file read, so no stored text changes form.
    settings.WriteFile(kEarlierFile);
    const QStringList texts = EarlierTexts();
    {
        TRegIniFile reg;
        EXPECT_TRUE(reg.KeyExists("RegCleared"));
        for (qsizetype i = 0; i < texts.size(); ++i) {
            // Names are padded to two digits, such as T00 and T07.
            const QString name = QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0'));
            EXPECT_EQ(Units(reg.ReadString("Texts", name, "default")), Units(texts[i])) << i;
            reg.WriteString("Texts", name, texts[i]);
        }
        reg.UpdateFile();
    }
    EXPECT_EQ(settings.ReadFile(), kEarlierFile);
}

TEST_F(RegIniFileTest, OutsideTextResemblingAnEscapeIsKept) {
    // Text that looks like an escape, U+FDD0 followed by hex, but with lowercase letters or only
    // three digits, must be read as it stands.
    const QString lower = Unit(0xFDD0) + "feff";
    const QString shortHex = Unit(0xFDD0) + "FEF";
    settings.WriteFile(("[Texts]\nLower=" + lower + "\nShort=" + shortHex + "\n").toUtf8());
    const TRegIniFile reg;
    EXPECT_EQ(Units(reg.ReadString("Texts", "Lower", "")), Units(lower));
    EXPECT_EQ(Units(reg.ReadString("Texts", "Short", "")), Units(shortHex));
}

}  // namespace
