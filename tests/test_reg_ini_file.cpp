#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SettingsSeam.h"
#include "TextUnits.h"
#include "platform/RegIniFile.h"

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const std::string kNoError = "no error";

// The message of the store error that action raises.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ERegistryException& error) {
        return error.Message().toStdString();
    }
    return kNoError;
}

// Texts compare as their code units, which failures show one by one.
class RegIniFileTest : public ::testing::Test {
protected:
    TemporarySettings settings;
};

// --- Location -----------------------------------------------------------------------------------

TEST(RegIniFileLocation, SeamRedirectsTheFileAndEmptyGivesTheUsersOne) {
    const QString before = TRegIniFile::FileName();
    {
        TemporarySettings temporary;
        EXPECT_EQ(TRegIniFile::FileName(), temporary.FilePath());
        TRegIniFile reg;
        reg.WriteString("Player1", "PlayerName", "Quillo!");
        reg.UpdateFile();
        EXPECT_THAT(temporary.ReadFile().toStdString(), ::testing::HasSubstr("PlayerName=Quillo!"));
    }
    EXPECT_EQ(TRegIniFile::FileName(), before);
    // Only the name of the user's file is looked at; nothing is written there.
    platform::SetSettingsLocation({});
    const QString userFile = TRegIniFile::FileName();
    platform::SetSettingsLocation(before.chopped(QString("/Zendrel/Tumbix.conf").size()));
    EXPECT_EQ(userFile, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                            "/Zendrel/Tumbix.conf");
    EXPECT_EQ(
        userFile,
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Zendrel", "Tumbix").fileName());
    EXPECT_EQ(TRegIniFile::FileName(), before);
}

#ifdef Q_OS_UNIX
// A session without HOME (a service, a job of cron) still keeps the settings file and the game in
// progress in the user's home, the one the password database gives, and never at the root of the
// file system; a relative XDG variable is ignored, as the base directories' rules say.
TEST(RegIniFileLocation, WithoutHomeBothFoldersAreInTheHomeOfThePasswordDatabase) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const QString home = QFile::decodeName(user->pw_dir);
    const QString before = TRegIniFile::FileName();
    const char* const variables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    std::vector<std::optional<QByteArray>> saved;
    for (const char* name : variables) {
        saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                        : std::nullopt);
    }
    const struct {
        const char* home;  // nullptr: unset
        const char* xdg;   // both XDG_CONFIG_HOME and XDG_DATA_HOME
        QString config;
        QString data;
    } cases[] = {
        {nullptr, nullptr, home + "/.config", home + "/.local/share"},
        {"", "", home + "/.config", home + "/.local/share"},
        {nullptr, "relative", home + "/.config", home + "/.local/share"},
        {"/own/home", "relative", "/own/home/.config", "/own/home/.local/share"},
        {nullptr, "/elsewhere", "/elsewhere", "/elsewhere"},
        {"/own/home", nullptr, "/own/home/.config", "/own/home/.local/share"},
    };
    platform::SetSettingsLocation({});
    for (const auto& c : cases) {
        const auto put = [](const char* name, const char* value) {
            if (value) {
                qputenv(name, value);
            } else {
                qunsetenv(name);
            }
        };
        put("HOME", c.home);
        put("XDG_CONFIG_HOME", c.xdg);
        put("XDG_DATA_HOME", c.xdg);
        SCOPED_TRACE(std::string(c.home ? c.home : "no HOME") + ", " +
                     (c.xdg ? c.xdg : "no XDG variables"));
        // Only the names are looked at; nothing is written there.
        EXPECT_EQ(TRegIniFile::FileName(), c.config + "/Zendrel/Tumbix.conf");
        EXPECT_EQ(platform::DataFolder(), c.data + "/Zendrel/Tumbix");
    }
    for (size_t i = 0; i < saved.size(); ++i) {
        saved[i] ? qputenv(variables[i], *saved[i]) : qunsetenv(variables[i]);
    }
    platform::SetSettingsLocation(before.chopped(QString("/Zendrel/Tumbix.conf").size()));
    EXPECT_EQ(TRegIniFile::FileName(), before);
}
#endif

// --- Stored form --------------------------------------------------------------------------------

TEST_F(RegIniFileTest, ValuesAreStoredAsPlainTextLines) {
    {
        TRegIniFile reg;
        reg.WriteBool("Options", "EnableSound", true);
        reg.WriteBool("Options", "EnableMagic", false);
        reg.WriteInteger("Options", "MagicFreq", 97);
        reg.WriteInteger("Options", "NumbColours", 7);
        reg.WriteString("Player1", "PlayerName", "Quillo!");
        reg.WriteString("Player1", "When", "24-Apr-2003");
        reg.WriteInteger("Player1", "Score", 100);
        reg.UpdateFile();
    }
    EXPECT_EQ(settings.ReadFile(),
              "[Options]\nEnableMagic=0\nEnableSound=1\nMagicFreq=97\nNumbColours=7\n\n"
              "[Player1]\nPlayerName=Quillo!\nScore=100\nWhen=24-Apr-2003\n");
}

TEST_F(RegIniFileTest, NumbersAreWrittenInPlainDecimal) {
    // A locale that groups digits and has its own minus sign must not leak into the stored text.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const std::vector<std::pair<int, QByteArray>> cases = {
        {0, "0"},
        {7, "7"},
        {-5, "-5"},
        {1234567, "1234567"},
        {INT_MAX, "2147483647"},
        {INT_MIN, "-2147483648"},
    };
    {
        TRegIniFile reg;
        for (const auto& [number, text] : cases) {
            reg.WriteInteger("Numbers", "N" + QString::number(number), number);
        }
        reg.WriteBool("Numbers", "True", true);
        reg.WriteBool("Numbers", "False", false);
        reg.UpdateFile();
    }
    QLocale::setDefault(previous);
    const std::string file = settings.ReadFile().toStdString();
    for (const auto& [number, text] : cases) {
        EXPECT_THAT(file, ::testing::HasSubstr("\nN" + std::to_string(number) + "=" +
                                               text.toStdString() + "\n"));
    }
    EXPECT_THAT(file, ::testing::HasSubstr("\nTrue=1\n"));
    EXPECT_THAT(file, ::testing::HasSubstr("\nFalse=0\n"));
}

// --- Reading ------------------------------------------------------------------------------------

TEST_F(RegIniFileTest, MissingFileSectionOrValueReadsTheDefault) {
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
        EXPECT_FALSE(reg.ReadBool("Player1", "EnableSound", false)) << label;
    }
}

TEST_F(RegIniFileTest, EmptyValueIsEmptyTextButNoInteger) {
    settings.WriteFile("[Player1]\nPlayerName=\nWhen=\"\"\nScore=\n");
    const TRegIniFile reg;
    EXPECT_EQ(reg.ReadString("Player1", "PlayerName", "Quillo!"), "");
    EXPECT_EQ(reg.ReadString("Player1", "When", "24-Apr-2003"), "");
    EXPECT_EQ(reg.ReadInteger("Player1", "Score", 100), 100);
}

TEST_F(RegIniFileTest, IntegerTextsFollowStrictDecimal) {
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
    QString controls;
    for (char16_t unit = 1; unit < 0x20; ++unit) {
        controls += QChar(unit);
    }
    constexpr std::u16string_view kMix = u" a=,;\\\"[]\u00E9\u05D0\u0301\n";
    QString mixed;
    for (std::size_t i = 0; i < 100000; ++i) {
        mixed += QChar(kMix[i % kMix.size()]);
    }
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
    settings.WriteFile(kEarlierFile);
    const QStringList texts = EarlierTexts();
    {
        TRegIniFile reg;
        EXPECT_TRUE(reg.KeyExists("RegCleared"));
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QString name = QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0'));
            EXPECT_EQ(Units(reg.ReadString("Texts", name, "default")), Units(texts[i])) << i;
            reg.WriteString("Texts", name, texts[i]);
        }
        reg.UpdateFile();
    }
    EXPECT_EQ(settings.ReadFile(), kEarlierFile);
}

TEST_F(RegIniFileTest, OutsideTextResemblingAnEscapeIsKept) {
    const QString lower = Unit(0xFDD0) + "feff";
    const QString shortHex = Unit(0xFDD0) + "FEF";
    settings.WriteFile(("[Texts]\nLower=" + lower + "\nShort=" + shortHex + "\n").toUtf8());
    const TRegIniFile reg;
    EXPECT_EQ(Units(reg.ReadString("Texts", "Lower", "")), Units(lower));
    EXPECT_EQ(Units(reg.ReadString("Texts", "Short", "")), Units(shortHex));
}

// --- Sections -----------------------------------------------------------------------------------

TEST_F(RegIniFileTest, CreateKeyMakesASectionHoldingAnEmptyDefaultValue) {
    {
        TRegIniFile reg;
        EXPECT_FALSE(reg.KeyExists("RegCleared"));
        reg.CreateKey("RegCleared");
        EXPECT_TRUE(reg.KeyExists("RegCleared"));
        reg.UpdateFile();
    }
    const QByteArray created = settings.ReadFile();
    EXPECT_EQ(created, "[RegCleared]\nDefault=\n");
    {
        TRegIniFile reg;
        EXPECT_TRUE(reg.KeyExists("RegCleared"));
        EXPECT_EQ(reg.ReadString("RegCleared", "", "absent"), "");
        reg.CreateKey("RegCleared");  // exists already: nothing changes
        reg.UpdateFile();
    }
    EXPECT_EQ(settings.ReadFile(), created);
}

TEST_F(RegIniFileTest, KeyExistsSeesSectionsWithOrWithoutValues) {
    settings.WriteFile(
        "[General]\nPlayer3=1\n\n[Player1]\nScore=1\n\n[RegCleared]\n\n[A]\nB\\C=1\n\n"
        "[D\\E]\n");
    const TRegIniFile reg;
    // A section without values is a subkey without values, as the marker "RegCleared" may be.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"Player1", true},  {"player1", false}, {"Player2", false},   {"Score", false},
        {"Player3", false}, {"A", true},        {"A/B", true},        {"A\\B", true},
        {"A/C", false},     {"", true},         {"RegCleared", true}, {"regcleared", false},
        {"D", true},        {"D/E", true},      {"D/E/F", false},
    };
    for (const auto& [name, exists] : cases) {
        EXPECT_EQ(reg.KeyExists(name), exists) << name;
    }
}

TEST_F(RegIniFileTest, SectionsWithoutValuesAreKeptUntilErased) {
    settings.WriteFile("[RegCleared]\n[Player1]\n[Player10]\nScore=1\n");
    {
        TRegIniFile reg;
        reg.CreateKey("RegCleared");  // exists already
        reg.WriteInteger("Player2", "Score", 2);
        reg.UpdateFile();
    }
    EXPECT_EQ(settings.ReadFile(),
              "[Player1]\n\n[Player10]\nScore=1\n\n[Player2]\nScore=2\n\n[RegCleared]\n");
    {
        TRegIniFile reg;
        EXPECT_TRUE(reg.KeyExists("RegCleared"));
        reg.EraseSection("Player1");
        EXPECT_FALSE(reg.KeyExists("Player1"));
        EXPECT_TRUE(reg.KeyExists("Player10"));
        reg.UpdateFile();
    }
    EXPECT_EQ(settings.ReadFile(), "[Player10]\nScore=1\n\n[Player2]\nScore=2\n\n[RegCleared]\n");
}

TEST_F(RegIniFileTest, ValuesItDoesNotWriteKeepTheirTextThroughASave) {
    // Everything but the one value written stands as it stood, whatever it reads as.
    const QByteArray others =
        "[Extra]\nBytes=@ByteArray(\\0\\x1)\nList=Smith,  "
        "John\nNumber=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)"
        "\nQuoted= \"a;b\"  \nSpaced=  x  \n\n"
        "[Player1]\nPlayerName=\"Bo, \\\"the\\\" best\"\nScore=@Invalid()\n";
    settings.WriteFile(others + "When=1-Jan-2001\n");
    {
        TRegIniFile reg;
        EXPECT_EQ(ErrorOf([&] { reg.ReadInteger("Player1", "Score", 100); }),
                  "Invalid data type for 'Score'");
        EXPECT_EQ(reg.ReadString("Player1", "PlayerName", ""), "Bo, \"the\" best");
        reg.WriteString("Player1", "When", "2-Feb-2002");
        reg.UpdateFile();
    }
    EXPECT_EQ(settings.ReadFile(), others + "When=2-Feb-2002\n");
}

TEST_F(RegIniFileTest, EraseSectionRemovesItsValuesAndSubsectionsOnly) {
    settings.WriteFile(
        "[Player1]\nPlayerName=Ann\nScore=5\nSub\\Deeper\\X=1\n\n"
        "[Player10]\nScore=10\n\n[Options]\nEnableSound=0\n");
    {
        TRegIniFile reg;
        reg.EraseSection("Player1");
        EXPECT_FALSE(reg.KeyExists("Player1"));
        EXPECT_EQ(reg.ReadString("Player1", "PlayerName", "Quillo!"), "Quillo!");
        reg.UpdateFile();
    }
    EXPECT_EQ(settings.ReadFile(), "[Options]\nEnableSound=0\n\n[Player10]\nScore=10\n");
}

TEST_F(RegIniFileTest, ErasingAMissingOrUnnamedSectionChangesNothing) {
    const QByteArray before = "[Player1]\nScore=5\n";
    settings.WriteFile(before);
    {
        TRegIniFile reg;
        EXPECT_EQ(ErrorOf([&] {
                      reg.EraseSection("Player2");
                      reg.EraseSection("");
                      reg.UpdateFile();
                  }),
                  kNoError);
        EXPECT_EQ(reg.ReadInteger("Player1", "Score", 100), 5);
    }
    EXPECT_EQ(settings.ReadFile(), before);
}

TEST_F(RegIniFileTest, ChangesAreSavedWhenTheObjectGoesAwayWithoutUpdateFile) {
    { TRegIniFile().WriteInteger("Player1", "Score", 42); }
    EXPECT_EQ(settings.ReadFile(), "[Player1]\nScore=42\n");
}

// --- Damaged and hostile files ------------------------------------------------------------------

TEST_F(RegIniFileTest, BinaryGarbageYieldsWhatCanBeReadAndIsOverwritten) {
    const QByteArray garbage = Garbage(64 * 1024, 2003);
    ASSERT_TRUE(garbage.contains('\0'));
    for (const QByteArray& bytes : {garbage, "[Options]\nEnableSound=0\n" + garbage}) {
        settings.WriteFile(bytes);
        TRegIniFile reg;
        const bool intactFirst = bytes.startsWith("[Options]");
        EXPECT_EQ(reg.ReadBool("Options", "EnableSound", true), !intactFirst);
        EXPECT_EQ(reg.ReadString("Player1", "PlayerName", "Quillo!"), "Quillo!");
        EXPECT_EQ(reg.ReadInteger("Player1", "Score", 100), 100);
        EXPECT_FALSE(reg.KeyExists("RegCleared"));
        // The damage found must not be taken for a failed save.
        reg.WriteInteger("Player1", "Score", 77);
        EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), kNoError);
        EXPECT_EQ(TRegIniFile().ReadInteger("Player1", "Score", 100), 77);
    }
}

TEST_F(RegIniFileTest, DamagedLinesLoseOnlyWhatTheyHold) {
    struct Case {
        const char* label;
        QByteArray file;
        int score;
        QString name;
    };
    const std::vector<Case> cases = {
        {"CR LF line ends", "[Player1]\r\nPlayerName=Ann\r\nScore=5\r\n", 5, "Ann"},
        {"byte order mark", "\xEF\xBB\xBF[Player1]\nPlayerName=Ann\nScore=5\n", 5, "Ann"},
        {"invalid UTF-8",
         "[Player1]\nPlayerName=A\xFF\xC0"
         "B\nScore=5\n",
         5, u"A\uFFFD\uFFFDB"_s},
        {"line without equals sign", "[Player1]\nrubbish\nPlayerName=Ann\nScore=5\n", 5, "Ann"},
        {"unclosed section name", "[Player1\nPlayerName=Ann\nScore=5\n", 5, "Ann"},
        {"Score -5 and abc", "[Player1]\nPlayerName=abc\nScore=-5\n", -5, "abc"},
        {"Score abc", "[Player1]\nPlayerName=-5\nScore=abc\n", 100, "-5"},
    };
    for (const Case& c : cases) {
        settings.WriteFile(c.file);
        const TRegIniFile reg;
        EXPECT_EQ(reg.ReadInteger("Player1", "Score", 100), c.score) << c.label;
        EXPECT_EQ(Units(reg.ReadString("Player1", "PlayerName", "Quillo!")), Units(c.name))
            << c.label;
    }
}

TEST_F(RegIniFileTest, MegabyteValueReadsWhole) {
    QByteArray big;
    for (int i = 0; i < 512 * 1024; ++i) {
        big += i % 2 ? "x" : "\xC3\xA9";  // x and é
    }
    settings.WriteFile("[Player1]\nPlayerName=" + big + "\nScore=5\n");
    const TRegIniFile reg;
    EXPECT_EQ(reg.ReadString("Player1", "PlayerName", ""), QString::fromUtf8(big));
    EXPECT_EQ(reg.ReadInteger("Player1", "Score", 100), 5);
}

// Something other than a file where the file should be: nothing to read, no save possible.
void ExpectNothingReadAndNoSave() {
    TRegIniFile reg;
    EXPECT_EQ(reg.ReadString("Player1", "PlayerName", "Quillo!"), "Quillo!");
    EXPECT_EQ(reg.ReadInteger("Player1", "Score", 100), 100);
    EXPECT_TRUE(reg.ReadBool("Options", "EnableSound", true));
    EXPECT_FALSE(reg.KeyExists("Player1"));
    EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), kNoError);
    reg.WriteString("Player1", "PlayerName", "Ann");
    reg.WriteInteger("Player1", "Score", 5);
    EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), "Failed to set data for 'PlayerName'");
}

TEST_F(RegIniFileTest, DirectoryWhereTheFileShouldBe) {
    ASSERT_TRUE(QDir().mkpath(settings.FilePath()));
    ExpectNothingReadAndNoSave();
    EXPECT_TRUE(QFileInfo(settings.FilePath()).isDir());
}

#ifdef Q_OS_UNIX
TEST_F(RegIniFileTest, PipeWhereTheFileShouldBeDoesNotBlock) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings.FilePath()).path()));
    ASSERT_EQ(mkfifo(QFile::encodeName(settings.FilePath()).constData(), 0600), 0);
    ExpectNothingReadAndNoSave();
}
#endif

#ifdef Q_OS_UNIX
// Whatever stands at the file's place and cannot be read as the game's own file is not read, and
// never written over.
TEST_F(RegIniFileTest, WhatCannotBeReadIsNeverWrittenOver) {
    ForEachUnreadable(ExpectNothingReadAndNoSave);
}
#endif

TEST_F(RegIniFileTest, TheLargestFilesTheStoreTakesAreReadWhole) {
    const QByteArray head = "[Player1]\nScore=5\nPlayerName=";
    const QByteArray longest(TRegIniFile::kMostBytes - head.size() - 1, 'x');
    const QByteArray lines =
        "[Player1]\nScore=5\n" + QByteArray(TRegIniFile::kMostLines - 2, '\n') + "PlayerName=x";
    for (const QByteArray& file : {head + longest + '\n', lines}) {
        settings.WriteFile(file);
        const TRegIniFile reg;
        EXPECT_EQ(reg.ReadInteger("Player1", "Score", 100), 5);
        EXPECT_EQ(reg.ReadString("Player1", "PlayerName", "").size(),
                  file == lines ? 1 : longest.size());
    }
}

// Lines end in a line feed, a carriage return and a line feed, or a carriage return alone: the
// store takes as many lines of each kind, and refuses one more.
TEST_F(RegIniFileTest, TheMostLinesAreCountedByTheirEndsOfEveryKind) {
    for (const QByteArray& end : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
        SCOPED_TRACE(end == "\n" ? "LF" : end == "\r" ? "CR" : "CRLF");
        for (const qsizetype lines : {TRegIniFile::kMostLines, TRegIniFile::kMostLines + 1}) {
            SCOPED_TRACE(lines);
            QByteArray file = "[Player1]" + end + "Score=5" + end;
            file += end.repeated(lines - 3) + "PlayerName=x" + end;
            settings.WriteFile(file);
            if (lines > TRegIniFile::kMostLines) {
                ExpectNothingReadAndNoSave();
                EXPECT_EQ(settings.ReadFile(), file);
                continue;
            }
            TRegIniFile reg;
            EXPECT_EQ(reg.ReadInteger("Player1", "Score", 100), 5);
            EXPECT_EQ(reg.ReadString("Player1", "PlayerName", ""), "x");
        }
    }
}

// --- Save failures ------------------------------------------------------------------------------

TEST_F(RegIniFileTest, UnwritablePlaceFailsNamingTheFirstChange) {
    struct Case {
        const char* label;
        std::function<void(TRegIniFile&)> changes;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"values",
         [](TRegIniFile& reg) {
             reg.WriteString("Player1", "PlayerName", "Ann");
             reg.WriteString("Player1", "When", "1-Jan-2020");
             reg.WriteInteger("Player1", "Score", 5);
         },
         "Failed to set data for 'PlayerName'"},
        {"key first",
         [](TRegIniFile& reg) {
             reg.CreateKey("RegCleared");
             reg.WriteBool("Options", "EnableSound", true);
         },
         "Failed to create key RegCleared"},
        {"erasure first",
         [](TRegIniFile& reg) {
             reg.EraseSection("Player1");
             reg.WriteBool("Options", "EnableSound", true);
         },
         "Failed to set data for 'EnableSound'"},
        {"erasure only", [](TRegIniFile& reg) { reg.EraseSection("Player1"); }, kNoError},
        {"reading only",
         [](TRegIniFile& reg) { reg.ReadString("Player1", "PlayerName", "Quillo!"); }, kNoError},
    };
    const QByteArray good = "[Player1]\nPlayerName=Bob\n";
    settings.WriteFile(good);
    // The store's directory would have to be made below a plain file.
    const QString blocked = settings.Directory() + "/plain-file";
    QFile plain(blocked);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    platform::SetSettingsLocation(blocked);
    for (const Case& c : cases) {
        TRegIniFile reg;
        c.changes(reg);
        EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), c.error) << c.label;
    }
    EXPECT_EQ(QFileInfo(blocked).size(), 0);
    EXPECT_EQ(settings.ReadFile(), good);
}

#ifdef Q_OS_UNIX
const QString kBig(200000, u'x');

TEST_F(RegIniFileTest, FailedSaveLeavesThePreviousFileWhole) {
    const QByteArray good = "[Player1]\nPlayerName=Ann\nScore=5\n";
    settings.WriteFile(good);
    {
        TRegIniFile reg;
        reg.WriteString("Player1", "When", "1-Jan-2020");
        reg.WriteInteger("Player1", "Score", 6);
        {
            FileSizeLimit nothing(0);
            EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), "Failed to set data for 'When'");
        }
        EXPECT_EQ(settings.ReadFile(), good);
        EXPECT_THAT(
            QDir(QFileInfo(settings.FilePath()).path()).entryList(QDir::Files | QDir::Hidden),
            ::testing::ElementsAre("Tumbix.conf"));
        // The changes stay: once saving works again, the next save takes them along.
        reg.WriteString("Player2", "PlayerName", "Bob");
        EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), kNoError);
    }
    EXPECT_EQ(settings.ReadFile(),
              "[Player1]\nPlayerName=Ann\nScore=6\nWhen=1-Jan-2020\n\n[Player2]\nPlayerName=Bob\n");
}

// One object from start-up to shutdown: a save that failed at start-up does not stand for the
// one at shutdown, whose message names its own first change, and nothing is written behind it.
TEST_F(RegIniFileTest, EachFailedSaveNamesTheFirstChangeSinceTheOneBefore) {
    const QByteArray good = "[Player1]\nPlayerName=Ann\n";
    settings.WriteFile(good);
    {
        TRegIniFile reg;
        {
            FileSizeLimit nothing(0);
            reg.CreateKey("RegCleared");
            EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), "Failed to create key RegCleared");
            reg.WriteString("Player1", "PlayerName", "Bob");
            reg.WriteString("Options", "NumbColours", "5");
            EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), "Failed to set data for 'PlayerName'");
            EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), "Failed to set data for 'PlayerName'");
        }
        EXPECT_EQ(settings.ReadFile(), good);
    }
    // Its going leaves a failed save failed.
    EXPECT_EQ(settings.ReadFile(), good);
}

TEST_F(RegIniFileTest, SaveCutShortKeepsThePreviousFile) {
    const QByteArray good = "[Player1]\nPlayerName=Ann\n";
    settings.WriteFile(good);
    {
        TRegIniFile reg;
        reg.WriteString("Player1", "When", kBig);
        FileSizeLimit limit(64 * 1024);
        EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), "Failed to set data for 'When'");
    }
    EXPECT_EQ(settings.ReadFile(), good);
    EXPECT_THAT(QDir(QFileInfo(settings.FilePath()).path()).entryList(QDir::Files | QDir::Hidden),
                ::testing::ElementsAre("Tumbix.conf"));
}

TEST_F(RegIniFileTest, DamagedFileDoesNotHideAFailedSave) {
    const QByteArray damaged = Garbage(1024, 2003) + "\n[Player1]\nScore=5\n";
    settings.WriteFile(damaged);
    TRegIniFile reg;
    EXPECT_FALSE(reg.KeyExists("RegCleared"));  // reads the whole file
    reg.WriteInteger("Player1", "Score", 6);
    {
        FileSizeLimit nothing(0);
        EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), "Failed to set data for 'Score'");
    }
    EXPECT_EQ(settings.ReadFile(), damaged);
}
#endif

}  // namespace
