// The end of a game on the disk. A crash at each of its steps (the pauses of the last turn, the
// verse, the name dialog, the score board, the close) leaves the game before its last turn with the
// old tables, or no game with the new ones; a data folder that cannot remove the finished game's
// file never gets the game ranked twice, whatever the settings folder does.

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "GameFixture.h"
#include "SavedGame.h"
#include "Seams.h"
#include "SettingsSeam.h"
#include "platform/RegIniFile.h"
#include "platform/Sleep.h"
#include "uHighScores.h"
#include "uMain.h"
#include "uNewHighScore.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A Beginner game one move from its end: the ball in the top left corner moves right into the
// gap beside it, and the two balls thrown then fill the board. No two neighbours share a colour,
// so no line forms.
TSavedGame LastTurnGame(qint32 score = 5123) {
    std::vector<qint8> cells;
    for (const std::string& row : game::NoLines(9)) {
        for (const char c : row) {
            cells.push_back(qint8(game::CellValue(c)));
        }
    }
    TSavedGame game{.Side = 9, .Score = score, .NextBalls = {1, 2, 3}, .Cells = std::move(cells)};
    game.Cells[1] = kEmpty;
    game.Cells[80] = kEmpty;
    return game;
}

// The settings file with the marker of the wipe and the Beginner table at the given scores.
QByteArray TablesFile(qint32 beginnerScore) {
    QByteArray file = "[RegCleared]\nDefault=\n";
    for (int n = 1; n <= 10; ++n) {
        file += "[Player" + QByteArray::number(n) + "]\nPlayerName=Before " +
                QByteArray::number(n) + "\nScore=" + QByteArray::number(beginnerScore - n) +
                "\nWhen=1-Jan-2001\n";
    }
    return file;
}

std::optional<QByteArray> BytesAt(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

void WriteAt(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The two files of the game as a crash would leave them.
struct Disk {
    std::optional<QByteArray> game;  // none when nothing stands in the saved game's place
    QByteArray settings;
};

Disk DiskNow(const TemporarySettings& settings) {
    return {BytesAt(SavedGameFileName()), settings.ReadFile()};
}

// What a start finds on that disk: the game it resumes, if any, the tables, and its boxes.
struct NextStart {
    std::optional<TSavedGame> resumed;
    std::array<TBestplayer, 30> tables;
    std::vector<std::string> boxes;
    bool markLeft = false;  // the settings file names a finished game after that run's close
};

NextStart StartOn(const Disk& disk) {
    const TemporarySettings own;
    own.WriteFile(disk.settings);
    if (disk.game) {
        WriteAt(SavedGameFileName(), *disk.game);
    }
    NextStart found;
    {
        MessageRecorder messages;
        const TfrmMain frm;
        if (frm.FBoard.FFreeCells != frm.FCellCount) {
            found.resumed = frm.GameInProgress();
        }
        found.tables = frm.FBest;
        found.boxes = messages.TakeErrors();
    }
    found.markLeft = own.ReadFile().contains("[SavedGame]");
    return found;
}

// Records the disk at every pause of a turn and every message box, as a crash there would leave
// it, with what the box said.
class CrashPoints {
public:
    explicit CrashPoints(const TemporarySettings& settings) : FSettings(settings) {
        platform::SetSleepHook([this](int) { Take("a pause of the last turn"); });
        platform::SetMessageHook([this](const platform::MessageRequest& request) {
            boxes.push_back(request.text.toStdString());
            Take("the box \"" + request.text.left(20).toStdString() + "...\"");
            return int(platform::mrOk);
        });
    }
    ~CrashPoints() {
        platform::SetSleepHook({});
        platform::SetMessageHook({});
    }
    CrashPoints(const CrashPoints&) = delete;
    CrashPoints& operator=(const CrashPoints&) = delete;

    void Take(const std::string& step) { taken.emplace_back(step, DiskNow(FSettings)); }

    std::vector<std::pair<std::string, Disk>> taken;
    std::vector<std::string> boxes;

private:
    const TemporarySettings& FSettings;
};

// The last move of LastTurnGame, by real clicks, with the draws of a seed.
void PlayLastMove(TfrmMain& frm) {
    platform::SetRandSeed(11);
    QTest::mouseClick(frm.pbGrid, Qt::LeftButton, {}, QPoint(13, 13));
    QTest::mouseClick(frm.pbGrid, Qt::LeftButton, {}, QPoint(27 + 13, 13));
    EXPECT_EQ(frm.FBoard.FFreeCells, 0);
}

// Answers the name dialog with the name once the disk at that moment is recorded.
void AnswerName(CrashPoints& points, const QString& name) {
    WhenActive<TfrmHighScore>([&points, name](TfrmHighScore& dialog) {
        points.Take("the name dialog");
        dialog.PlayerName->setText(name);
        QTest::mouseClick(dialog.RzButton1, Qt::LeftButton);
    });
}

// How many entries of the tables hold the name.
int EntriesOf(const std::array<TBestplayer, 30>& tables, const QString& name) {
    return int(std::count_if(tables.begin(), tables.end(),
                             [&](const TBestplayer& entry) { return entry.PlayerName == name; }));
}

}  // namespace

// Each step of the end of a ranked and of an unranked game, as a crash there would leave the
// disk: until the entry is written the next start resumes the game before its last turn with the
// old tables, from then on it starts empty with the new tables, and the settings file keeps the
// described keys at rest.
TEST(SavedGame, ACrashAtEachStepOfTheEndLeavesTheOldOrTheNewWholeState) {
    for (const bool ranked : {true, false}) {
        SCOPED_TRACE(ranked ? "a new high score" : "the verse");
        const TemporarySettings settings;
        settings.WriteFile(TablesFile(ranked ? 1000 : 9000));
        ASSERT_TRUE(WriteSavedGameFile(LastTurnGame()));
        const Disk old = DiskNow(settings);
        const FixedToday today{QDate(2003, 4, 5)};
        std::array<TBestplayer, 30> oldTables{};
        std::array<TBestplayer, 30> newTables{};
        std::vector<std::pair<std::string, bool>> steps;  // each taken step, and whether it is new
        {
            SoundRecorder sounds;
            CrashPoints points(settings);
            {
                TfrmMain frm;
                oldTables = frm.FBest;
                ASSERT_EQ(frm.GameInProgress(), LastTurnGame());
                if (ranked) {
                    AnswerName(points, QStringLiteral("Winner"));
                }
                PlayLastMove(frm);
                WhenActive<TfrmScoreBoard>([&points](TfrmScoreBoard& board) {
                    points.Take("the score board");
                    board.close();
                });
                frm.Hig1Click(frm.Hig1);
                newTables = frm.FBest;
            }
            points.Take("after the close");
            if (ranked) {
                EXPECT_THAT(points.boxes, IsEmpty());
            } else {
                EXPECT_THAT(points.boxes, ElementsAre(testing::StartsWith("Stay the")));
            }
            for (const auto& [step, disk] : points.taken) {
                const bool isNew = step != "a pause of the last turn" && step != "the name dialog";
                steps.emplace_back(step, isNew);
                SCOPED_TRACE(step);
                const NextStart next = StartOn(disk);
                EXPECT_THAT(next.boxes, IsEmpty());
                EXPECT_FALSE(next.markLeft);
                if (isNew) {
                    EXPECT_EQ(next.resumed, std::nullopt);
                    EXPECT_EQ(next.tables, newTables);
                    EXPECT_FALSE(disk.settings.contains("[SavedGame]")) << "a key at rest";
                } else {
                    EXPECT_EQ(next.resumed, LastTurnGame());
                    EXPECT_EQ(next.tables, oldTables);
                    EXPECT_EQ(disk.game, old.game);
                    EXPECT_EQ(disk.settings, old.settings);
                }
            }
        }
        EXPECT_EQ(EntriesOf(newTables, "Winner"), ranked ? 1 : 0);
        EXPECT_EQ(newTables == oldTables, !ranked);
        // Every step came, in its order: the pauses of the last turn (the walk and two throws),
        // the name or the verse, the score board, the close.
        EXPECT_EQ(std::count(steps.begin(), steps.end(),
                             std::pair{std::string("a pause of the last turn"), false}),
                  3);
        steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
        const std::pair<std::string, bool> ending =
            ranked ? std::pair{std::string("the name dialog"), false}
                   : std::pair{std::string("the box \"Stay the patient cou...\""), true};
        EXPECT_THAT(steps, ElementsAre(std::pair{std::string("a pause of the last turn"), false},
                                       ending, std::pair{std::string("the score board"), true},
                                       std::pair{std::string("after the close"), true}));
    }
}

// A fingerprint in the settings whose file is gone, as a crash between the removal of a finished
// game's file and the next write of the settings leaves it: the next start has no game, and its
// close drops the fingerprint. One that names another file drops too, and that game is resumed.
TEST(SavedGame, AFingerprintLeftWithoutItsFileIsDroppedAtTheNextClose) {
    const QByteArray settingsFile =
        TablesFile(1000) + "[SavedGame]\nFinished=" + QByteArray(64, 'a') + "\n";
    const NextStart next = StartOn({std::nullopt, settingsFile});
    EXPECT_EQ(next.resumed, std::nullopt);
    EXPECT_THAT(next.boxes, IsEmpty());
    EXPECT_FALSE(next.markLeft);
    const NextStart other = StartOn({SavedGameText(LastTurnGame()), settingsFile});
    EXPECT_EQ(other.resumed, LastTurnGame());
    EXPECT_FALSE(other.markLeft);
}

#ifdef Q_OS_UNIX
namespace {

// While it lives, the folder cannot be written (for root too, while PermissionsHold lives).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path) : FPath(std::move(path)) {
        EXPECT_TRUE(QDir().mkpath(FPath));
        EXPECT_TRUE(QFile::setPermissions(FPath, QFile::ReadOwner | QFile::ExeOwner));
    }
    ~ReadOnlyFolder() {
        QFile::setPermissions(FPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    const QString FPath;
};

}  // namespace

// A data folder that cannot remove the finished game's file, from the start or since a turn whose
// save failed, with a settings folder that can or cannot be written: the game is ranked once.
// Where the settings take the fingerprint, later starts pass over the file, and once the folder
// can be written again the file and the fingerprint go. Where they cannot, nothing of the end
// reaches the disk, and the next start resumes the game before its last turn as after a crash.
TEST(SavedGame, AFinishedGameWhoseFileStaysIsRankedOnce) {
    const struct {
        const char* label;
        bool ranked;
        bool dataReadOnly;
        bool settingsReadOnly;
        qint32 savedScore;  // of the file on the disk; the game in play has 5123
    } cases[] = {
        {"a read-only data folder, a new high score", true, true, false, 5123},
        {"a read-only data folder, the verse", false, true, false, 5123},
        {"a file older than the game in play (a save failed since)", true, true, false, 5010},
        {"both folders read-only, a new high score", true, true, true, 5123},
        {"both folders read-only, the verse", false, true, true, 5123},
        {"a read-only settings folder, a new high score", true, false, true, 5123},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const TemporarySettings settings;
        settings.WriteFile(TablesFile(c.ranked ? 1000 : 9000));
        ASSERT_TRUE(WriteSavedGameFile(LastTurnGame(c.savedScore)));
        const Disk old = DiskNow(settings);
        const QString gameFile = QDir::toNativeSeparators(SavedGameFileName());
        const FixedToday today{QDate(2003, 4, 5)};
        SoundRecorder sounds;
        const PermissionsHold held;
        std::optional<ReadOnlyFolder> data;
        std::optional<ReadOnlyFolder> settingsFolder;
        if (c.dataReadOnly) {
            data.emplace(platform::DataFolder());
        }
        if (c.settingsReadOnly) {
            settingsFolder.emplace(QFileInfo(settings.FilePath()).path());
        }
        std::optional<bool> whole;
        std::vector<std::string> boxes;
        {
            CrashPoints points(settings);
            {
                TfrmMain frm;
                QObject::connect(&frm, &TfrmMain::Saved, [&whole](bool w) { whole = w; });
                ASSERT_EQ(frm.GameInProgress(), LastTurnGame(c.savedScore));
                frm.FBoard.FScore = 5123;
                if (c.ranked) {
                    AnswerName(points, QStringLiteral("Once"));
                }
                PlayLastMove(frm);
            }
            boxes = points.boxes;
        }
        const std::string verse =
            "Stay the patient course\n\rOf little worth is your ire\n\rThe "
            "game is over.";
        const std::string notRemoved =
            "The finished game's file " + gameFile.toStdString() + " could not be removed.";
        const std::string notSaved = "Failed to set data for 'PlayerName'";
        const Disk after = DiskNow(settings);
        if (!c.settingsReadOnly) {
            // The end is on the disk, the file passed over from now on.
            if (c.ranked) {
                EXPECT_THAT(boxes, ElementsAre(notRemoved));
            } else {
                EXPECT_THAT(boxes, ElementsAre(notRemoved, verse));
            }
            EXPECT_EQ(whole, true);
            EXPECT_EQ(after.game, old.game);
            EXPECT_TRUE(after.settings.contains("[SavedGame]"));
            // Every later start passes over the file while the folder stays read-only, and
            // removes it with its fingerprint once it can.
            MessageRecorder messages;
            for (const bool writable : {false, false, true}) {
                if (writable) {
                    data.reset();
                }
                {
                    const TfrmMain frm;
                    EXPECT_EQ(frm.FBoard.FFreeCells, 81);
                    EXPECT_EQ(EntriesOf(frm.FBest, "Once"), c.ranked ? 1 : 0);
                }
                EXPECT_THAT(messages.TakeErrors(), IsEmpty());
                EXPECT_EQ(DiskNow(settings).game, writable ? std::nullopt : old.game);
                EXPECT_EQ(settings.ReadFile().contains("[SavedGame]"), !writable);
            }
        } else {
            // Nothing of the end reached the disk: the next start is as after a crash.
            EXPECT_EQ(whole, false);
            EXPECT_EQ(after.settings, old.settings);
            EXPECT_EQ(after.game, old.game);
            if (c.ranked) {
                EXPECT_THAT(boxes, ElementsAre(notSaved, notSaved));
            } else {
                EXPECT_THAT(boxes, ElementsAre(notRemoved, verse, notSaved));
            }
            const NextStart next = StartOn(after);
            EXPECT_EQ(next.resumed, LastTurnGame(c.savedScore));
            EXPECT_EQ(EntriesOf(next.tables, "Once"), 0);
        }
    }
}
#endif
