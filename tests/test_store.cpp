// The settings store of the main window: what a run reads at start-up and writes at shutdown, the
// options added to the four the game always had, and the one-time wipe.

#include <gmock/gmock.h>

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "uMain.h"

using settingsstore::DefaultTexts;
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
using testing::IsEmpty;

namespace {

// --- Round trip ---

TEST_F(Store, FirstStartCreatesTheMarkerReadsEveryDefaultAndWritesThemAtShutdown) {
    Texts atStart;
    const Messages seen = Run([&](TfrmMain& frm) {
        atStart = StoredTexts(settings.ReadFile());
        for (int n = 1; n <= 30; ++n) {
            EXPECT_EQ(EntryOf(frm, n), kDefaultEntry) << n;
        }
        EXPECT_EQ(StoredOptionsOf(frm), kDefaultOptions);
    });
    EXPECT_THAT(seen.atStart, IsEmpty());
    EXPECT_THAT(seen.atShutdown, IsEmpty());
    EXPECT_EQ(atStart, (Texts{{"RegCleared/Default", ""}}));
    EXPECT_EQ(StoredTexts(settings.ReadFile()), DefaultTexts());

    // A run that changes nothing writes every value again with the same text.
    const QByteArray first = settings.ReadFile();
    EXPECT_THAT(Run().atShutdown, IsEmpty());
    EXPECT_EQ(settings.ReadFile(), first);
}

TEST_F(Store, WhatARunLeavesTheNextReadsBackExactly) {
    const std::vector<QString> names = {
        QString(),
        QStringLiteral("   "),
        QStringLiteral(" Ann  Lee "),
        QStringLiteral("Zoë Ångström 日本語 🎲"),
        QStringLiteral("a=b; [c] \"d\" \\e #f, g"),
        QStringLiteral("@ByteArray(x)"),
        QStringLiteral("tab\tand\nnew line"),
        QString(4 * 1024, u'é'),  // long enough to cross any short buffer, quick enough under ASan
    };
    const StoredOptions options{false, true, 97, 5, true};
    Run([&](TfrmMain& frm) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            frm.FBest[i] = {names[i], QStringLiteral("%1-May-2004").arg(i + 1), -5 + qint32(i)};
        }
        frm.FBest[29] = {QStringLiteral("Last"), QStringLiteral("31-Dec-2099"), 2147483647};
        frm.FBest[28].Score = -2147483647 - 1;
        frm.FSoundOn = options.sound;
        frm.FMagicOn = options.magic;
        frm.FMagicFreq = options.freq;
        frm.FNumColours = options.colours;
        frm.FBallSymbols = options.symbols;
    });
    const QByteArray written = settings.ReadFile();
    const Texts texts = StoredTexts(written);
    EXPECT_EQ(texts.at("Options/EnableSound"), "0");
    EXPECT_EQ(texts.at("Options/EnableMagic"), "1");
    EXPECT_EQ(texts.at("Options/MagicFreq"), "97");
    EXPECT_EQ(texts.at("Options/NumbColours"), "5");
    EXPECT_EQ(texts.at("Options/BallSymbols"), "1");
    EXPECT_EQ(texts.at("Player1/Score"), "-5");
    EXPECT_EQ(texts.at("Player30/Score"), "2147483647");
    EXPECT_EQ(texts.at("Player29/Score"), "-2147483648");

    const Messages seen = Run([&](TfrmMain& frm) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(frm.FBest[i].PlayerName, names[i]) << i;
            EXPECT_EQ(frm.FBest[i].When, QStringLiteral("%1-May-2004").arg(i + 1));
            EXPECT_EQ(frm.FBest[i].Score, -5 + qint32(i));
        }
        EXPECT_EQ(EntryOf(frm, 30), (Entry{"Last", "31-Dec-2099", 2147483647}));
        EXPECT_EQ(frm.FBest[28].Score, -2147483647 - 1);
        EXPECT_EQ(StoredOptionsOf(frm), options);
    });
    EXPECT_THAT(seen.atStart, IsEmpty());
    EXPECT_THAT(seen.atShutdown, IsEmpty());
    EXPECT_EQ(settings.ReadFile(), written);
}

// An option added to the described four (the symbols on the balls) keeps out of the file until
// the player changes it; from then on, or when the file has it already, it is written as the
// others are, its default too.
TEST_F(Store, AnAddedOptionIsWrittenOnlyOnceChangedOrAlreadyThere) {
    const QByteArray described =
        kMarker + "[Options]\nEnableSound=1\nEnableMagic=0\nMagicFreq=0\nNumbColours=7\n";
    const struct {
        const char* label;
        QByteArray file;
        bool set;  // FBallSymbols during the run
        std::optional<std::string> stored;
    } cases[] = {
        {"never used", described, false, std::nullopt},
        {"turned on", described, true, "1"},
        {"in the file, turned off again", described + "BallSymbols=1\n", false, "0"},
        {"in the file at its default", described + "BallSymbols=0\n", false, "0"},
        {"in the file as no number", described + "BallSymbols=on\n", false, "0"},
        {"in the file and on", described + "BallSymbols=1\n", true, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        settings.WriteFile(c.file);
        Run([&](TfrmMain& frm) { frm.FBallSymbols = c.set; });
        const Texts texts = StoredTexts(settings.ReadFile());
        const auto stored = texts.find("Options/BallSymbols");
        EXPECT_EQ(stored == texts.end() ? std::nullopt : std::optional(stored->second), c.stored);
        EXPECT_EQ(texts.at("Options/NumbColours"), "7");
    }
}

// The zoom is not among the keys the game always wrote: it is written once the player has chosen
// another than 1, and from then on whatever it is; a zoom larger than any screen allows is the
// player's choice all the same.
TEST_F(Store, TheZoomIsWrittenOnceItIsNotOneAndThenKept) {
    const struct {
        const char* label;
        QByteArray options;  // the [Options] section before the run, empty for none
        int read;
        int set;
        const char* written;  // nullptr: no key
    } cases[] = {
        {"never zoomed", "", 1, 1, nullptr},
        {"zoomed to 2", "", 1, 2, "2"},
        {"kept at 2", "[Options]\nZoom=2\n", 2, 2, "2"},
        {"back to 1", "[Options]\nZoom=2\n", 2, 1, "1"},
        {"1 in the file", "[Options]\nZoom=1\n", 1, 1, "1"},
        {"more than any screen", "[Options]\nZoom=40\n", 40, 40, "40"},
        {"damaged", "[Options]\nZoom=x\n", 1, 1, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        settings.WriteFile(kMarker + c.options);
        const Messages seen = Run([&](TfrmMain& frm) {
            EXPECT_EQ(frm.FZoom, c.read);
            frm.FZoom = c.set;
        });
        EXPECT_THAT(seen.atStart, IsEmpty());
        EXPECT_THAT(seen.atShutdown, IsEmpty());
        const Texts texts = StoredTexts(settings.ReadFile());
        if (c.written) {
            EXPECT_EQ(texts.at("Options/Zoom"), c.written);
        } else {
            EXPECT_EQ(texts.count("Options/Zoom"), 0U);
        }
    }
}

// --- The one-time wipe ---

TEST_F(Store, StartWithoutTheMarkerErasesTheTablesOnceAndWithItNothing) {
    const QByteArray stored =
        "[Options]\nEnableSound=0\nNumbColours=5\n"
        "[Player1]\nPlayerName=Ann\nScore=500\nWhen=1-Jan-2020\n"
        "[Player30]\nPlayerName=Zed\nScore=7\nWhen=2-Feb-2021\n"
        "[Player31]\nPlayerName=Extra\n";
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "with the marker" : "without the marker");
        const QByteArray file = (marked ? kMarker : QByteArray()) + stored;
        settings.WriteFile(file);
        Texts atStart;
        const Messages seen = Run([&](TfrmMain& frm) {
            atStart = StoredTexts(settings.ReadFile());
            EXPECT_EQ(EntryOf(frm, 1), (marked ? Entry{"Ann", "1-Jan-2020", 500} : kDefaultEntry));
            EXPECT_EQ(EntryOf(frm, 30), (marked ? Entry{"Zed", "2-Feb-2021", 7} : kDefaultEntry));
            EXPECT_EQ(EntryOf(frm, 2), kDefaultEntry);
            EXPECT_EQ(StoredOptionsOf(frm), (StoredOptions{false, false, 0, 5}));  // never erased
        });
        EXPECT_THAT(seen.atStart, IsEmpty());
        Texts expected = StoredTexts(stored);
        if (!marked) {
            for (const char* erased : {"Player1/PlayerName", "Player1/Score", "Player1/When",
                                       "Player30/PlayerName", "Player30/Score", "Player30/When"}) {
                expected.erase(erased);
            }
        }
        expected["RegCleared/Default"] = "";
        EXPECT_EQ(atStart, expected);
        // The marker stays for good: the next start erases nothing.
        settings.WriteFile(settings.ReadFile() + "[Player2]\nPlayerName=Kept\n");
        Run([](TfrmMain& frm) { EXPECT_EQ(frm.FBest[1].PlayerName, "Kept"); });
    }
}

}  // namespace
