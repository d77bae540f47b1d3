// Settings files that the store reads in part: each value that cannot be read shown and costing
// only itself, and damaged or hostile files that never crash the game and yield what can be read.

#include <gmock/gmock.h>

#include <QDir>
#include <functional>
#include <string>
#include <vector>

#include "SettingsSeam.h"
#include "StoreFixture.h"
#include "uMain.h"

using settingsstore::DefaultTexts;
using settingsstore::Entry;
using settingsstore::EntryOf;
using settingsstore::kDefaultEntry;
using settingsstore::kDefaultOptions;
using settingsstore::kMarker;
using settingsstore::Store;
using settingsstore::StoredOptionsOf;
using settingsstore::StoredTexts;
using settingsstore::Texts;
using testing::IsEmpty;

namespace {

// --- Values that cannot be read ---

TEST_F(Store, EachUnreadableValueIsShownAndCostsOnlyItself) {
    // A good file as the store writes it, with a value the game does not read.
    settings.WriteFile("[Extra]\nKept=\"x, y\"\n");
    // Every value is set away from its default, so a damaged value that falls back shows in the
    // saved file. For example, player 15 gets "P15", "15-Jan-2001" and 915, which the edits below
    // look for.
    Run([](TfrmMain& frm) {
        for (int n = 1; n <= 30; ++n) {
            frm.FBest[n - 1] = {QStringLiteral("P%1").arg(n), QStringLiteral("%1-Jan-2001").arg(n),
                                900 + n};
        }
        frm.FSoundOn = false;
        frm.FMagicOn = true;
        frm.FMagicFreq = 97;
        frm.FNumColours = 5;
        frm.FBallSymbols = true;
        frm.FZoom = 3;
    });
    // The saved file also keeps the unread [Extra] key, since the last case finds its line in it.
    const QByteArray good = settings.ReadFile();
    // A line of the good file, the damaged line put in its place, and the line the next save
    // writes there.
    struct Edit {
        // The line as the good file has it, searched for between newlines.
        QByteArray line;
        QByteArray damaged;
        // Where this is not the damaged text, it is the default: "Quillo!", 100, "24-Apr-2003",
        // MagicFreq 0, 7 colours, sound 1, magic 0, symbols 0, zoom 1.
        QByteArray saved;
    };
    // The start-up message expected for each value that comes back with an unreadable type.
    const auto invalid = [](const char* name) {
        return "Invalid data type for '" + std::string(name) + "'";
    };
    // The explicit length keeps the NUL; a plain C string would stop before it.
    const QByteArray nul("\0", 1);
    const struct {
        const char* label;
        std::vector<Edit> edits;
        // These are the messages at start-up in order. Cases that have none fall back without a
        // message.
        std::vector<std::string> messages;
    } cases[] = {
        {"a list from an unquoted comma",
         {{"PlayerName=P15", "PlayerName=Smith, John", "PlayerName=Quillo!"}},
         {invalid("PlayerName")}},
        {"a variant of a number",
         {{"Score=915", "Score=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)", "Score=100"}},
         {invalid("Score")}},
        {"a variant of a text",
         {{"When=15-Jan-2001", "When=@Variant(\\0\\0\\0\\n\\0\\0\\0\\0\\x2\\0x)",
           "When=24-Apr-2003"}},
         {invalid("When")}},
        {"a byte array",
         {{"MagicFreq=97", "MagicFreq=@ByteArray(97)", "MagicFreq=0"}},
         {invalid("MagicFreq")}},
        {"a number too long for its kind", {{"Score=915", "Score=99999999999", "Score=100"}}, {}},
        {"a number below 32 bits",
         {{"NumbColours=5", "NumbColours=-2147483649", "NumbColours=7"}},
         {}},
        {"a NUL inside a number", {{"Score=915", "Score=9" + nul + "15", "Score=100"}}, {}},
        {"a NUL inside a name",
         {{"PlayerName=P15", "PlayerName=Ann" + nul + "Lee",
           "PlayerName=Ann\xEF\xB7\x90"
           "0000Lee"}},
         {}},
        {"an escaped NUL inside a name",
         {{"PlayerName=P15", "PlayerName=Ann\\0Lee",
           "PlayerName=Ann\xEF\xB7\x90"
           "0000Lee"}},
         {}},
        {"a list holding a NUL",
         {{"PlayerName=P15", "PlayerName=a\\0b, c", "PlayerName=Quillo!"}},
         {invalid("PlayerName")}},
        {"the invalid value",
         {{"NumbColours=5", "NumbColours=@Invalid()", "NumbColours=7"}},
         {invalid("NumbColours")}},
        {"a rectangle",
         {{"EnableSound=0", "EnableSound=@Rect(1 2 3 4)", "EnableSound=1"}},
         {invalid("EnableSound")}},
        {"a size",
         {{"EnableMagic=1", "EnableMagic=@Size(1 2)", "EnableMagic=0"}},
         {invalid("EnableMagic")}},
        {"a byte array for the symbols",
         {{"BallSymbols=1", "BallSymbols=@ByteArray(1)", "BallSymbols=0"}},
         {invalid("BallSymbols")}},
        {"symbols that are no number", {{"BallSymbols=1", "BallSymbols=on", "BallSymbols=0"}}, {}},
        {"a byte array for the zoom",
         {{"Zoom=3", "Zoom=@ByteArray(3)", "Zoom=1"}},
         {invalid("Zoom")}},
        {"a zoom that is no number", {{"Zoom=3", "Zoom=large", "Zoom=1"}}, {}},
        {"a zoom that is no whole number", {{"Zoom=3", "Zoom=2.5", "Zoom=1"}}, {}},
        {"a zoom of 0", {{"Zoom=3", "Zoom=0", "Zoom=1"}}, {}},
        {"a negative zoom", {{"Zoom=3", "Zoom=-2", "Zoom=1"}}, {}},
        {"a point",
         {{"When=15-Jan-2001", "When=@Point(1 2)", "When=24-Apr-2003"}},
         {invalid("When")}},
        {"a date and time",
         {{"When=15-Jan-2001", "When=@DateTime(x)", "When=24-Apr-2003"}},
         {invalid("When")}},
        {"a quoted comma is text",
         {{"PlayerName=P15", "PlayerName=\"Bo, \\\"the\\\" best\"",
           "PlayerName=\"Bo, \\\"the\\\" best\""}},
         {}},
        {"an earlier form of text",
         {{"PlayerName=P15", "PlayerName=@String(Ann)", "PlayerName=Ann"}},
         {}},
        {"a value the game does not read",
         {{"Kept=\"x, y\"", "Kept=@Variant(\\0\\0\\0\\x7f\\0) , z",
           "Kept=@Variant(\\0\\0\\0\\x7f\\0) , z"}},
         {}},
        {"several, each in its own place",
         {{"PlayerName=P1", "PlayerName=a,b", "PlayerName=Quillo!"},
          {"Score=930", "Score=@ByteArray(930)", "Score=100"},
          {"NumbColours=5", "NumbColours=@Invalid()", "NumbColours=7"}},
         {invalid("PlayerName"), invalid("Score"), invalid("NumbColours")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QByteArray damaged = good;
        QByteArray expected = good;
        for (const Edit& edit : c.edits) {
            // Wrapping the line in newlines matches it only as a whole line, so "Score=915" cannot
            // hit "Score=9150". The count check makes each edit land on exactly one line.
            const QByteArray line = '\n' + edit.line + '\n';
            ASSERT_EQ(good.count(line), 1) << edit.line.toStdString();
            damaged.replace(line, '\n' + edit.damaged + '\n');
            expected.replace(line, '\n' + edit.saved + '\n');
        }
        settings.WriteFile(damaged);
        // This run changes nothing, so its save shows exactly what was loaded.
        const Messages seen = Run();
        EXPECT_EQ(seen.atStart, c.messages);
        EXPECT_THAT(seen.atShutdown, IsEmpty());
        // The save writes what was loaded: every other value is as it was, the damaged ones are
        // their defaults.
        EXPECT_EQ(settings.ReadFile().toStdString(), expected.toStdString());
    }
}

// --- Hostile files ---

TEST_F(Store, DamagedOrHostileFilesNeverCrashAndYieldWhatCanBeRead) {
    // A 1 MiB name of plain ASCII, so fromLatin1 below rebuilds the same text.
    const QByteArray megabyteName(1 << 20, 'n');
    const struct {
        const char* label;
        QByteArray file;  // empty with directory: a directory stands where the file should be
        bool directory;
        std::function<void(const TfrmMain&)> check;
        // Only the directory case expects messages.
        std::vector<std::string> atStart = {};
        std::vector<std::string> atShutdown = {};
    } cases[] = {
        {"binary garbage after the values",
         kMarker + "[Player1]\nPlayerName=Ann\nScore=5\n" + Garbage(64 * 1024, 1903), false,
         [](const TfrmMain& frm) {
             // The missing date falls back to "24-Apr-2003" while the name and score are read.
             EXPECT_EQ(EntryOf(frm, 1), (Entry{"Ann", "24-Apr-2003", 5}));
         }},
        {"binary garbage only", Garbage(64 * 1024, 1903), false,
         [](const TfrmMain& frm) {
             EXPECT_EQ(EntryOf(frm, 1), kDefaultEntry);
             EXPECT_EQ(StoredOptionsOf(frm), kDefaultOptions);
         }},
        {"scores that are no numbers",
         kMarker + "[Player1]\nScore=abc\n[Player2]\nScore=-5\n[Player3]\nScore=\n"
                   "[Player4]\nScore=5x\n[Player5]\nScore=99999999999\n",
         false,
         [](const TfrmMain& frm) {
             // "abc", an empty value, "5x" and a value past 32 bits all give the default 100; only
             // -5 is read.
             EXPECT_EQ(frm.FBest[0].Score, 100);
             EXPECT_EQ(frm.FBest[1].Score, -5);
             EXPECT_EQ(frm.FBest[2].Score, 100);
             EXPECT_EQ(frm.FBest[3].Score, 100);
             EXPECT_EQ(frm.FBest[4].Score, 100);
         }},
        {"empty and missing names",
         kMarker + "[Player1]\nPlayerName=\nScore=5\n[Player2]\nScore=6\n", false,
         [](const TfrmMain& frm) {
             EXPECT_EQ(EntryOf(frm, 1), (Entry{"", "24-Apr-2003", 5}));
             EXPECT_EQ(EntryOf(frm, 2), (Entry{"Quillo!", "24-Apr-2003", 6}));
         }},
        {"flags that are no numbers",
         kMarker + "[Options]\nEnableSound=yes\nEnableMagic=yes\nBallSymbols=yes\n", false,
         [](const TfrmMain& frm) {
             // Flags that are no numbers take their defaults: sound on, magic and symbols off.
             EXPECT_TRUE(frm.FSoundOn);
             EXPECT_FALSE(frm.FMagicOn);
             EXPECT_FALSE(frm.FBallSymbols);
         }},
        {"flags that are other numbers",
         kMarker + "[Options]\nEnableSound=2\nEnableMagic=-1\nBallSymbols=2\n", false,
         [](const TfrmMain& frm) {
             // Any non-zero number counts as on, -1 included.
             EXPECT_TRUE(frm.FSoundOn);
             EXPECT_TRUE(frm.FMagicOn);
             EXPECT_TRUE(frm.FBallSymbols);
         }},
        {"too many colours and an odd threshold",
         kMarker + "[Options]\nNumbColours=12\nMagicFreq=50\n", false,
         [](const TfrmMain& frm) {
             // Colour counts end up in 4..7: 12 gives 7, and the lowest int gives 4. A threshold
             // of 50 is kept.
             EXPECT_EQ(frm.FNumColours, 7);
             EXPECT_EQ(frm.FMagicFreq, 50);
         }},
        {"too few colours", kMarker + "[Options]\nNumbColours=-2147483648\n", false,
         [](const TfrmMain& frm) { EXPECT_EQ(frm.FNumColours, 4); }},
        {"a name of a megabyte", kMarker + "[Player7]\nPlayerName=" + megabyteName + "\nScore=7\n",
         false,
         [&](const TfrmMain& frm) {
             EXPECT_EQ(frm.FBest[6].PlayerName, QString::fromLatin1(megabyteName));
             EXPECT_EQ(frm.FBest[6].Score, 7);
         }},
        {"missing sections", kMarker + "[Player2]\nPlayerName=Two\n", false,
         [](const TfrmMain& frm) {
             EXPECT_EQ(EntryOf(frm, 1), kDefaultEntry);
             EXPECT_EQ(EntryOf(frm, 2), (Entry{"Two", "24-Apr-2003", 100}));
             EXPECT_EQ(StoredOptionsOf(frm), kDefaultOptions);
         }},
        {"a directory where the file should be",
         {},
         true,
         [](const TfrmMain& frm) {
             EXPECT_EQ(EntryOf(frm, 1), kDefaultEntry);
             EXPECT_EQ(StoredOptionsOf(frm), kDefaultOptions);
         },
         {"Failed to create key RegCleared"},
         {"Failed to set data for 'PlayerName'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets its own temporary settings file, so no case sees another's leftovers.
        TemporarySettings own;
        if (c.directory) {
            // A directory at the file's path leaves the store able neither to read nor to write
            // the file.
            ASSERT_TRUE(QDir().mkpath(own.FilePath()));
        } else {
            own.WriteFile(c.file);
        }
        // Clearing the recorded messages makes Errors() report only this case.
        messages.requests.clear();
        {
            // The block makes the window's destruction, and with it the shutdown save, happen
            // before the shutdown messages are checked.
            TfrmMain frm;
            EXPECT_EQ(Errors(), c.atStart);
            c.check(frm);
            // A new game must take the colour count that was read and keep it within 4..7.
            frm.ResetGame();  // the colours read reach a game
            EXPECT_EQ(frm.FColours, frm.FNumColours);
            EXPECT_GE(frm.FColours, 4);
            EXPECT_LE(frm.FColours, 7);
        }
        EXPECT_EQ(Errors(), c.atShutdown);
        // The directory case is skipped, since there is no file to read back.
        if (!c.directory) {
            // Every value is stored again, whatever the damage.
            const Texts texts = StoredTexts(own.ReadFile());
            // Each default key must appear exactly once, however damaged the file was.
            for (const auto& [name, text] : DefaultTexts()) {
                EXPECT_EQ(texts.count(name), 1u) << name;
            }
        }
    }
}

}  // namespace
