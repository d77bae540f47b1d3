// The settings store's file: where it is, the plain text lines it holds, and its sections, made,
// found, kept and erased.

#include <gmock/gmock.h>

#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RegIniFileFixture.h"
#include "SettingsSeam.h"
#include "platform/RegIniFile.h"

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

using regini::ErrorOf;
using regini::kNoError;
using regini::RegIniFileTest;

namespace {

// --- Location -----------------------------------------------------------------------------------

TEST(RegIniFileLocation, SeamRedirectsTheFileAndEmptyGivesTheUsersOne) {
    // Kept so the end of the test can show that the seam put the earlier location back.
    const QString before = TRegIniFile::FileName();
    {
        // While alive, TemporarySettings redirects the store to its own file, and the file name
        // must follow it at once.
        TemporarySettings temporary;
        EXPECT_EQ(TRegIniFile::FileName(), temporary.FilePath());
        TRegIniFile reg;
        reg.WriteString("Player1", "PlayerName", "Quillo!");
        // The pending value reaches the redirected file, where the substring check finds it.
        reg.UpdateFile();
        EXPECT_THAT(temporary.ReadFile().toStdString(), ::testing::HasSubstr("PlayerName=Quillo!"));
    }
    // Leaving the scope restores the location that was in force before.
    EXPECT_EQ(TRegIniFile::FileName(), before);
    // Only the name of the user's file is looked at; nothing is written there.
    platform::SetSettingsLocation({});
    const QString userFile = TRegIniFile::FileName();
    // before ends with the fixed folder-and-file suffix, so chopping that many characters leaves
    // the directory that was in force, and it is set again.
    platform::SetSettingsLocation(before.chopped(QString("/Zendrel/Tumbix.conf").size()));
    EXPECT_EQ(userFile, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                            "/Zendrel/Tumbix.conf");
    // The user's file must be the one QSettings itself picks for native user settings of the same
    // organization and application, so both use one file.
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
    // The home given by the password database is what every case without a usable HOME must fall
    // back to.
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const QString home = QFile::decodeName(user->pw_dir);
    const QString before = TRegIniFile::FileName();
    const char* const variables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    // Each variable's value, or its absence, is saved so the loop's changes can be undone at the
    // end.
    std::vector<std::optional<QByteArray>> saved;
    for (const char* name : variables) {
        saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                        : std::nullopt);
    }
    // Each row sets HOME and both XDG variables and gives the expected config and data folders.
    // For example, HOME /own/home with a relative XDG path gives /own/home/.config and
    // /own/home/.local/share, while an absolute XDG /elsewhere is used as it stands for both. An
    // empty HOME counts as unset.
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
    // With the user location selected, FileName and DataFolder follow the environment rather than
    // a temporary file.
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
        // Restores each variable, unsetting those that were absent before the test.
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
        // The writes are in no particular order. The expected text shows sections and names sorted
        // alphabetically, booleans as 1 and 0, and one blank line between sections.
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
    // This locale groups digits and has its own minus sign, so any number formatted through the
    // default locale would show up in the file.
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
            // QString::number ignores the default locale, so these names match the std::to_string
            // names checked below.
            reg.WriteInteger("Numbers", "N" + QString::number(number), number);
        }
        reg.WriteBool("Numbers", "True", true);
        reg.WriteBool("Numbers", "False", false);
        reg.UpdateFile();
    }
    // Restored before the file is read, so later tests run under the former locale.
    QLocale::setDefault(previous);
    const std::string file = settings.ReadFile().toStdString();
    for (const auto& [number, text] : cases) {
        // The line feeds on both sides make each match a whole line, so a short value cannot be
        // found inside a longer one.
        EXPECT_THAT(file, ::testing::HasSubstr("\nN" + std::to_string(number) + "=" +
                                               text.toStdString() + "\n"));
    }
    EXPECT_THAT(file, ::testing::HasSubstr("\nTrue=1\n"));
    EXPECT_THAT(file, ::testing::HasSubstr("\nFalse=0\n"));
}

// --- Sections -----------------------------------------------------------------------------------

TEST_F(RegIniFileTest, CreateKeyMakesASectionHoldingAnEmptyDefaultValue) {
    {
        TRegIniFile reg;
        // CreateKey makes the section exist at once, before any save.
        EXPECT_FALSE(reg.KeyExists("RegCleared"));
        reg.CreateKey("RegCleared");
        EXPECT_TRUE(reg.KeyExists("RegCleared"));
        reg.UpdateFile();
    }
    const QByteArray created = settings.ReadFile();
    // A section made by CreateKey is stored with a single empty value named Default.
    EXPECT_EQ(created, "[RegCleared]\nDefault=\n");
    {
        TRegIniFile reg;
        EXPECT_TRUE(reg.KeyExists("RegCleared"));
        // An empty value name reads that Default value, which is empty, not the fallback.
        EXPECT_EQ(reg.ReadString("RegCleared", "", "absent"), "");
        reg.CreateKey("RegCleared");  // exists already: nothing changes
        reg.UpdateFile();
    }
    // The bytes are unchanged, so the second CreateKey and save neither added nor rewrote
    // anything.
    EXPECT_EQ(settings.ReadFile(), created);
}

TEST_F(RegIniFileTest, KeyExistsSeesSectionsWithOrWithoutValues) {
    // RegCleared and D\E hold no values; B\C and D\E use the backslash for nesting, so they also
    // make A/B, D and D/E exist.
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
    // Sections without values, written with no blank lines between them.
    settings.WriteFile("[RegCleared]\n[Player1]\n[Player10]\nScore=1\n");
    {
        TRegIniFile reg;
        reg.CreateKey("RegCleared");  // exists already
        reg.WriteInteger("Player2", "Score", 2);
        reg.UpdateFile();
    }
    // The save keeps the empty Player1 and RegCleared, sorts every section and puts a blank line
    // between them. RegCleared gets no Default line, because CreateKey on an existing key adds
    // nothing.
    EXPECT_EQ(settings.ReadFile(),
              "[Player1]\n\n[Player10]\nScore=1\n\n[Player2]\nScore=2\n\n[RegCleared]\n");
    {
        TRegIniFile reg;
        EXPECT_TRUE(reg.KeyExists("RegCleared"));
        // Erasing Player1 must leave Player10 alone, even though its name begins with Player1.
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
        // A value that is not plain text is refused with an error naming it, yet the save below
        // still keeps its text.
        EXPECT_EQ(ErrorOf([&] { reg.ReadInteger("Player1", "Score", 100); }),
                  "Invalid data type for 'Score'");
        // A quoted value with escaped quotes reads back without the quotes and the escapes.
        EXPECT_EQ(reg.ReadString("Player1", "PlayerName", ""), "Bo, \"the\" best");
        reg.WriteString("Player1", "When", "2-Feb-2002");
        reg.UpdateFile();
    }
    // Only the written line changes; the type-tagged, quoted and oddly spaced lines come back byte
    // for byte.
    EXPECT_EQ(settings.ReadFile(), others + "When=2-Feb-2002\n");
}

TEST_F(RegIniFileTest, EraseSectionRemovesItsValuesAndSubsectionsOnly) {
    // Sub\Deeper\X is nested under Player1 and must go with it; Player10 and Options must stay.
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
    // Player10 survives though its name starts with Player1, and the sections are saved sorted,
    // Options first.
    EXPECT_EQ(settings.ReadFile(), "[Options]\nEnableSound=0\n\n[Player10]\nScore=10\n");
}

TEST_F(RegIniFileTest, ErasingAMissingOrUnnamedSectionChangesNothing) {
    const QByteArray before = "[Player1]\nScore=5\n";
    settings.WriteFile(before);
    {
        TRegIniFile reg;
        // Erasing an absent section or an unnamed one raises nothing, and with no real change
        // pending the save leaves the bytes as they were.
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

}  // namespace
