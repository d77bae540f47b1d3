// Damaged and hostile settings files, which yield what can be read and are never written over
// when they cannot be read, and saves that fail, which leave the previous file whole and name the
// first change.

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <string>
#include <vector>

#include "RegIniFileFixture.h"
#include "SettingsSeam.h"
#include "TextUnits.h"
#include "platform/RegIniFile.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;
using regini::ErrorOf;
using regini::kNoError;
using regini::RegIniFileTest;

namespace {

// --- Damaged and hostile files ------------------------------------------------------------------

TEST_F(RegIniFileTest, BinaryGarbageYieldsWhatCanBeReadAndIsOverwritten) {
    const QByteArray garbage = Garbage(64 * 1024, 2003);
    // A NUL byte makes sure the garbage cannot pass as a text file.
    ASSERT_TRUE(garbage.contains('\0'));
    for (const QByteArray& bytes : {garbage, "[Options]\nEnableSound=0\n" + garbage}) {
        settings.WriteFile(bytes);
        TRegIniFile reg;
        // When a readable section comes before the garbage, EnableSound=0 is still found, so
        // ReadBool with default true gives false; garbage alone gives the default.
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
    // Each case gives the Score and PlayerName that must survive the damage. For example, the
    // bytes FF and C0 each become U+FFFD between A and B; Score=abc falls back to 100, while
    // PlayerName=-5 stays text.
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
        // 262,144 single-byte x and 262,144 two-byte é give 786,432 bytes in 524,288 characters.
        big += i % 2 ? "x" : "\xC3\xA9";  // x and é
    }
    settings.WriteFile("[Player1]\nPlayerName=" + big + "\nScore=5\n");
    const TRegIniFile reg;
    // The whole value must decode, and the line after it must still be found.
    EXPECT_EQ(reg.ReadString("Player1", "PlayerName", ""), QString::fromUtf8(big));
    EXPECT_EQ(reg.ReadInteger("Player1", "Score", 100), 5);
}

// Something other than a file where the file should be: nothing to read, no save possible.
void ExpectNothingReadAndNoSave() {
    // Over something that is not a file, every read gives its default, no section exists, and a
    // save with nothing pending raises no error.
    TRegIniFile reg;
    EXPECT_EQ(reg.ReadString("Player1", "PlayerName", "Quillo!"), "Quillo!");
    EXPECT_EQ(reg.ReadInteger("Player1", "Score", 100), 100);
    EXPECT_TRUE(reg.ReadBool("Options", "EnableSound", true));
    EXPECT_FALSE(reg.KeyExists("Player1"));
    EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), kNoError);
    reg.WriteString("Player1", "PlayerName", "Ann");
    reg.WriteInteger("Player1", "Score", 5);
    // Once there are changes, the save fails and the message names the first change made,
    // PlayerName, not the later Score.
    EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), "Failed to set data for 'PlayerName'");
}

TEST_F(RegIniFileTest, DirectoryWhereTheFileShouldBe) {
    // mkpath makes a folder at the file's own path.
    ASSERT_TRUE(QDir().mkpath(settings.FilePath()));
    ExpectNothingReadAndNoSave();
    // The folder is still a folder after the failed save.
    EXPECT_TRUE(QFileInfo(settings.FilePath()).isDir());
}

#ifdef Q_OS_UNIX
TEST_F(RegIniFileTest, PipeWhereTheFileShouldBeDoesNotBlock) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings.FilePath()).path()));
    // A named pipe at the file's path: an open for reading normally waits for a writer, and the
    // test checks that the store gets past it and behaves as for any non-file.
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
    // Sized so that head, value and the final line feed come to exactly kMostBytes.
    const QByteArray longest(TRegIniFile::kMostBytes - head.size() - 1, 'x');
    const QByteArray lines =
        "[Player1]\nScore=5\n" + QByteArray(TRegIniFile::kMostLines - 2, '\n') + "PlayerName=x";
    for (const QByteArray& file : {head + longest + '\n', lines}) {
        settings.WriteFile(file);
        const TRegIniFile reg;
        EXPECT_EQ(reg.ReadInteger("Player1", "Score", 100), 5);
        // The many-line file holds a one-character value; the other holds the long one.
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
            // Two ends, then lines − 3, then one more give exactly lines ends of the kind under
            // test.
            file += end.repeated(lines - 3) + "PlayerName=x" + end;
            settings.WriteFile(file);
            // One end over the limit: nothing is read, no save happens, and the file stays byte
            // for byte as written.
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
    // The good file stays at the old location; only the new location is blocked.
    const QByteArray good = "[Player1]\nPlayerName=Bob\n";
    settings.WriteFile(good);
    // The store's directory would have to be made below a plain file.
    const QString blocked = settings.Directory() + "/plain-file";
    QFile plain(blocked);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Points the store at a directory path that is a plain file, so no save can make its folder.
    platform::SetSettingsLocation(blocked);
    for (const Case& c : cases) {
        TRegIniFile reg;
        c.changes(reg);
        // An erasure of an absent section is no change, so erasure first names the later
        // EnableSound and erasure alone fails nothing, like a read alone.
        EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), c.error) << c.label;
    }
    // The plain file is still empty, and the file at the old location is untouched.
    EXPECT_EQ(QFileInfo(blocked).size(), 0);
    EXPECT_EQ(settings.ReadFile(), good);
}

#ifdef Q_OS_UNIX
// 200,000 characters, far beyond the 64 KiB limit set further down.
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
            // With the limit at zero the save fails and names When, the first change made.
            EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), "Failed to set data for 'When'");
        }
        EXPECT_EQ(settings.ReadFile(), good);
        // No temporary file is left beside the settings file.
        EXPECT_THAT(
            QDir(QFileInfo(settings.FilePath()).path()).entryList(QDir::Files | QDir::Hidden),
            ::testing::ElementsAre("Tumbix.conf"));
        // The changes stay: once saving works again, the next save takes them along.
        reg.WriteString("Player2", "PlayerName", "Bob");
        // The earlier changes stayed pending, so this save writes Score=6 and When along with
        // Player2.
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
            // The first failed save names the key it could not create.
            EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), "Failed to create key RegCleared");
            reg.WriteString("Player1", "PlayerName", "Bob");
            reg.WriteString("Options", "NumbColours", "5");
            // The second failed save names PlayerName, the first change since the failure before,
            // not the key again.
            EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), "Failed to set data for 'PlayerName'");
            // Trying again with no new change names the same first change.
            EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), "Failed to set data for 'PlayerName'");
        }
        // Nothing reached the file while the limit held.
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
        // The limit is declared after the object, so it goes first at the closing brace, and the
        // object's going must still leave the failed save failed.
        FileSizeLimit limit(64 * 1024);
        // The 64 KiB limit cuts the save short partway through the 200,000-character value.
        EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), "Failed to set data for 'When'");
    }
    EXPECT_EQ(settings.ReadFile(), good);
    EXPECT_THAT(QDir(QFileInfo(settings.FilePath()).path()).entryList(QDir::Files | QDir::Hidden),
                ::testing::ElementsAre("Tumbix.conf"));
}

TEST_F(RegIniFileTest, DamagedFileDoesNotHideAFailedSave) {
    // Damaged bytes come first, with a readable section after them.
    const QByteArray damaged = Garbage(1024, 2003) + "\n[Player1]\nScore=5\n";
    settings.WriteFile(damaged);
    TRegIniFile reg;
    EXPECT_FALSE(reg.KeyExists("RegCleared"));  // reads the whole file
    reg.WriteInteger("Player1", "Score", 6);
    {
        FileSizeLimit nothing(0);
        // The save must fail and name Score; the damage found on loading must not be reported in
        // its place or cover the failure.
        EXPECT_EQ(ErrorOf([&] { reg.UpdateFile(); }), "Failed to set data for 'Score'");
    }
    // The damaged file is left exactly as it was.
    EXPECT_EQ(settings.ReadFile(), damaged);
}
#endif

}  // namespace
