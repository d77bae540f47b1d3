// The settings store's errors: each one shown, the loads that only a failed wipe skips, the one
// save at shutdown that a full disk cuts short at any byte, and a file that cannot be read, kept
// as it is.

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "SettingsSeam.h"
#include "StoreFixture.h"
#include "uMain.h"

using settingsstore::Entry;
using settingsstore::EntryOf;
using settingsstore::kDefaultEntry;
using settingsstore::kDefaultOptions;
using settingsstore::kMarker;
using settingsstore::Store;
using settingsstore::StoredOptions;
using settingsstore::StoredOptionsOf;
using settingsstore::StoredTexts;
using settingsstore::Texts;
using testing::ElementsAre;

namespace {

// --- Errors, and the loads a failed wipe skips ---

TEST_F(Store, EachErrorIsShownAndOnlyAFailedWipeSkipsTheLoads) {
    const QByteArray options =
        "[Options]\nEnableSound=0\nEnableMagic=1\nMagicFreq=97\nNumbColours=5\n";
    const QByteArray players =
        "[Player1]\nPlayerName=P1\nScore=901\nWhen=1-Jan-2001\n"
        "[Player2]\nPlayerName=P2\nScore=902\nWhen=2-Jan-2001\n"
        "[Player3]\nPlayerName=P3\nScore=903\nWhen=3-Jan-2001\n"
        "[Player4]\nPlayerName=P4\nScore=904\nWhen=4-Jan-2001\n";
    const QByteArray number = "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)";
    const Entry p1{"P1", "1-Jan-2001", 901};
    const Entry p2{"P2", "2-Jan-2001", 902};
    const Entry p4{"P4", "4-Jan-2001", 904};
    const StoredOptions stored{false, true, 97, 5};
    const struct {
        const char* label;
        QByteArray file;
        bool blockSaving;
        std::vector<std::string> atStart;
        std::vector<std::string> atShutdown;
        std::array<Entry, 4> entries;  // entries 1 to 4 as read
        StoredOptions read;
    } cases[] = {
        {"a number for a score",
         kMarker + options + QByteArray(players).replace("Score=903", "Score=" + number),
         false,
         {"Invalid data type for 'Score'"},
         {},
         {p1, p2, Entry{"P3", "3-Jan-2001", 100}, p4},
         stored},
        {"bytes for the first name",
         kMarker + options +
             QByteArray(players).replace("PlayerName=P1", "PlayerName=@ByteArray(P1)"),
         false,
         {"Invalid data type for 'PlayerName'"},
         {},
         {Entry{"Quillo!", "1-Jan-2001", 901}, p2, Entry{"P3", "3-Jan-2001", 903}, p4},
         stored},
        {"a number for the magic threshold",
         kMarker + QByteArray(options).replace("MagicFreq=97", "MagicFreq=" + number) + players,
         false,
         {"Invalid data type for 'MagicFreq'"},
         {},
         {p1, p2, Entry{"P3", "3-Jan-2001", 903}, p4},
         {false, true, 0, 5}},
        {"no marker and a place that cannot be saved",
         options + players,
         true,
         {"Failed to create key RegCleared"},
         {"Failed to set data for 'PlayerName'"},
         {kDefaultEntry, kDefaultEntry, kDefaultEntry, kDefaultEntry},
         kDefaultOptions},
        {"a place that cannot be saved",
         kMarker + options + players,
         true,
         {},
         {"Failed to set data for 'PlayerName'"},
         {p1, p2, Entry{"P3", "3-Jan-2001", 903}, p4},
         stored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
#ifndef Q_OS_UNIX
        if (c.blockSaving) {
            continue;  // no way to fill the disk for one process only
        }
#endif
        TemporarySettings own;
        const auto written = [&] {
            QFile file(own.FilePath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        own.WriteFile(c.file);
        messages.requests.clear();
        std::vector<std::string> atStart;
        {
            // The file reads, but nothing can be saved, as on a full disk.
#ifdef Q_OS_UNIX
            std::optional<FileSizeLimit> full;
            if (c.blockSaving) {
                full.emplace(0);
            }
#endif
            TfrmMain frm;
            atStart = Errors();
            for (int n = 1; n <= 4; ++n) {
                EXPECT_EQ(EntryOf(frm, n), c.entries[n - 1]) << n;
            }
            for (int n = 5; n <= 30; ++n) {
                EXPECT_EQ(EntryOf(frm, n), kDefaultEntry) << n;
            }
            EXPECT_EQ(StoredOptionsOf(frm), c.read);
            frm.FNumColours = 6;  // a change that a failed save would have to report
        }
        EXPECT_EQ(atStart, c.atStart);
        // One message at most at shutdown: the records and the options are saved at once.
        EXPECT_EQ(Errors(), c.atShutdown);
        if (c.blockSaving) {
            EXPECT_EQ(written(), c.file);
        } else {
            EXPECT_EQ(StoredTexts(written()).at("Options/NumbColours"), "6");
        }
    }
}

// --- One save at shutdown ---

// The records and the options changed in a run reach the file in one replacement: a save cut short
// at any byte (a full disk) leaves the old file whole, reported once; one that can finish writes
// the new file whole.
TEST_F(Store, ASaveCutShortAnywhereLeavesTheOldFileWhole) {
    settings.WriteFile(kMarker + "[Custom]\nMine=1\n[Options]\nNumbColours=5\nEnableSound=0\n" +
                       "[Player1]\nPlayerName=Old\nScore=7\nWhen=1-Jan-2001\n");
    const QByteArray old = settings.ReadFile();
    const auto change = [](TfrmMain& frm) {
        frm.FBest[0] = {QStringLiteral("New"), QStringLiteral("2-Feb-2002"), 8};
        frm.FBest[29].PlayerName = QStringLiteral("Last");
        frm.FNumColours = 6;
        frm.FSoundOn = true;
    };
    // The file that a save which can finish writes.
    QByteArray written;
    {
        TemporarySettings own;
        own.WriteFile(old);
        Run(change);
        written = own.ReadFile();
    }
    ASSERT_NE(written, old);
    const Texts texts = StoredTexts(written);
    EXPECT_EQ(texts.at("Player1/PlayerName"), "New");
    EXPECT_EQ(texts.at("Player30/PlayerName"), "Last");
    EXPECT_EQ(texts.at("Options/NumbColours"), "6");
    EXPECT_EQ(texts.at("Custom/Mine"), "1");
#ifdef Q_OS_UNIX
    std::vector<rlim_t> limits = {0, 1, rlim_t(written.size() - 1), rlim_t(written.size()),
                                  rlim_t(2 * written.size())};
    for (rlim_t limit = 97; limit < rlim_t(written.size()); limit += 97) {
        limits.push_back(limit);
    }
    for (const rlim_t limit : limits) {
        SCOPED_TRACE(testing::Message() << "files limited to " << limit << " bytes");
        settings.WriteFile(old);
        std::optional<bool> whole;
        std::optional<FileSizeLimit> full;
        const Messages seen = Run([&](TfrmMain& frm) {
            QObject::connect(&frm, &TfrmMain::Saved, [&whole](bool w) { whole = w; });
            change(frm);
            full.emplace(limit);
        });
        full.reset();
        const bool fits = limit >= rlim_t(written.size());
        EXPECT_EQ(whole, fits);
        EXPECT_EQ(settings.ReadFile(), fits ? written : old);
        EXPECT_EQ(seen.atShutdown,
                  fits ? std::vector<std::string>{}
                       : std::vector<std::string>{"Failed to set data for 'PlayerName'"});
        EXPECT_THAT(
            QDir(QFileInfo(settings.FilePath()).path()).entryList(QDir::Files | QDir::Hidden),
            ElementsAre("Tumbix.conf"));
    }
#endif
}

#ifdef Q_OS_UNIX
// A file that is there but cannot be read as the game's own shows the two boxes of a store that
// cannot save (the wipe at start-up, the save at shutdown), leaves the game at its defaults, and
// stands after the run exactly as before it.
TEST_F(Store, AFileThatCannotBeReadIsKeptAsItIsWithTwoBoxes) {
    ForEachUnreadable([this] {
        std::optional<bool> whole;
        const Messages seen = Run([&](TfrmMain& frm) {
            QObject::connect(&frm, &TfrmMain::Saved, [&whole](bool w) { whole = w; });
            EXPECT_EQ(EntryOf(frm, 1), kDefaultEntry);
            EXPECT_EQ(StoredOptionsOf(frm), kDefaultOptions);
            frm.FBest[0].PlayerName = QStringLiteral("New");
        });
        EXPECT_THAT(seen.atStart, ElementsAre("Failed to create key RegCleared"));
        EXPECT_THAT(seen.atShutdown, ElementsAre("Failed to set data for 'PlayerName'"));
        EXPECT_EQ(whole, false);
    });
}
#endif

}  // namespace
