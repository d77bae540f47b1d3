// The settings store of the main window: what a run reads at start-up and writes at shutdown, the
// one-time wipe, the errors, the values that cannot be read, and damaged or hostile settings files.

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Seams.h"
#include "SettingsSeam.h"
#include "platform/RegIniFile.h"
#include "uMain.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Texts = std::map<std::string, std::string>;

// The values of a settings file, "Section/Name" to the text exactly as the file holds it.
Texts StoredTexts(const QByteArray& bytes) {
    Texts texts;
    std::string section;
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2).toStdString();
        } else if (const qsizetype equals = line.indexOf('='); equals > 0) {
            texts[section + '/' + line.left(equals).toStdString()] =
                line.mid(equals + 1).toStdString();
        }
    }
    return texts;
}

// What a first run leaves: the marker, the four options and all thirty entries at their defaults,
// the described keys and no other.
Texts DefaultTexts() {
    Texts texts = {{"RegCleared/Default", ""},
                   {"Options/EnableSound", "1"},
                   {"Options/EnableMagic", "0"},
                   {"Options/MagicFreq", "0"},
                   {"Options/NumbColours", "7"}};
    for (int n = 1; n <= 30; ++n) {
        const std::string section = "Player" + std::to_string(n);
        texts[section + "/PlayerName"] = "Quillo!";
        texts[section + "/When"] = "24-Apr-2003";
        texts[section + "/Score"] = "100";
    }
    return texts;
}

const QByteArray kMarker = "[RegCleared]\nDefault=\n";

struct StoredOptions {
    bool sound;
    bool magic;
    int freq;
    int colours;
    bool symbols = false;
    bool operator==(const StoredOptions&) const = default;
};

void PrintTo(const StoredOptions& o, std::ostream* out) {
    *out << "{sound " << o.sound << ", magic " << o.magic << ", freq " << o.freq << ", colours "
         << o.colours << ", symbols " << o.symbols << '}';
}

StoredOptions StoredOptionsOf(const TfrmMain& frm) {
    return {frm.FSoundOn, frm.FMagicOn, frm.FMagicFreq, frm.FNumColours, frm.FBallSymbols};
}

constexpr StoredOptions kDefaultOptions{true, false, 0, 7};

struct Entry {
    std::string name;
    std::string when;
    qint32 score;
    bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& e, std::ostream* out) {
    *out << '{' << e.name.substr(0, 40) << (e.name.size() > 40 ? "..." : "") << ", " << e.when
         << ", " << e.score << '}';
}

Entry EntryOf(const TfrmMain& frm, int n) {
    const TBestplayer& best = frm.FBest[n - 1];
    return {best.PlayerName.toStdString(), best.When.toStdString(), best.Score};
}

const Entry kDefaultEntry{"Quillo!", "24-Apr-2003", 100};

class Store : public testing::Test {
protected:
    struct Messages {
        std::vector<std::string> atStart;
        std::vector<std::string> atShutdown;
    };

    // One run of the program's main window: start-up, what happens during it, shutdown. Returns
    // the error messages shown at start-up and at shutdown.
    Messages Run(const std::function<void(TfrmMain&)>& during = {}) {
        Messages seen;
        messages.requests.clear();
        {
            TfrmMain frm;
            seen.atStart = Errors();
            if (during) {
                during(frm);
            }
            messages.requests.clear();
        }
        seen.atShutdown = Errors();
        return seen;
    }

    std::vector<std::string> Errors() { return messages.TakeErrors(); }

    TemporarySettings settings;
    SoundRecorder sounds;
    MessageRecorder messages;
};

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

// --- Values that cannot be read ---

TEST_F(Store, EachUnreadableValueIsShownAndCostsOnlyItself) {
    // A good file as the store writes it, with a value the game does not read.
    settings.WriteFile("[Extra]\nKept=\"x, y\"\n");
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
    const QByteArray good = settings.ReadFile();
    // A line of the good file, the damaged line put in its place, and the line the next save
    // writes there.
    struct Edit {
        QByteArray line;
        QByteArray damaged;
        QByteArray saved;
    };
    const auto invalid = [](const char* name) {
        return "Invalid data type for '" + std::string(name) + "'";
    };
    const QByteArray nul("\0", 1);
    const struct {
        const char* label;
        std::vector<Edit> edits;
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
            const QByteArray line = '\n' + edit.line + '\n';
            ASSERT_EQ(good.count(line), 1) << edit.line.toStdString();
            damaged.replace(line, '\n' + edit.damaged + '\n');
            expected.replace(line, '\n' + edit.saved + '\n');
        }
        settings.WriteFile(damaged);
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
    const QByteArray megabyteName(1 << 20, 'n');
    const struct {
        const char* label;
        QByteArray file;  // empty with directory: a directory stands where the file should be
        bool directory;
        std::function<void(const TfrmMain&)> check;
        std::vector<std::string> atStart = {};
        std::vector<std::string> atShutdown = {};
    } cases[] = {
        {"binary garbage after the values",
         kMarker + "[Player1]\nPlayerName=Ann\nScore=5\n" + Garbage(64 * 1024, 1903), false,
         [](const TfrmMain& frm) {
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
             EXPECT_TRUE(frm.FSoundOn);
             EXPECT_FALSE(frm.FMagicOn);
             EXPECT_FALSE(frm.FBallSymbols);
         }},
        {"flags that are other numbers",
         kMarker + "[Options]\nEnableSound=2\nEnableMagic=-1\nBallSymbols=2\n", false,
         [](const TfrmMain& frm) {
             EXPECT_TRUE(frm.FSoundOn);
             EXPECT_TRUE(frm.FMagicOn);
             EXPECT_TRUE(frm.FBallSymbols);
         }},
        {"too many colours and an odd threshold",
         kMarker + "[Options]\nNumbColours=12\nMagicFreq=50\n", false,
         [](const TfrmMain& frm) {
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
#ifndef Q_OS_UNIX
        if (c.blockSaving) {
            continue;  // no way to fill the disk for one process only
        }
#endif
        TemporarySettings own;
        if (c.directory) {
            ASSERT_TRUE(QDir().mkpath(own.FilePath()));
        } else {
            own.WriteFile(c.file);
        }
        messages.requests.clear();
        {
            TfrmMain frm;
            EXPECT_EQ(Errors(), c.atStart);
            c.check(frm);
            frm.ResetGame();  // the colours read reach a game
            EXPECT_EQ(frm.FColours, frm.FNumColours);
            EXPECT_GE(frm.FColours, 4);
            EXPECT_LE(frm.FColours, 7);
        }
        EXPECT_EQ(Errors(), c.atShutdown);
        if (!c.directory) {
            // Every value is stored again, whatever the damage.
            const Texts texts = StoredTexts(own.ReadFile());
            for (const auto& [name, text] : DefaultTexts()) {
                EXPECT_EQ(texts.count(name), 1u) << name;
            }
        }
    }
}

}  // namespace
