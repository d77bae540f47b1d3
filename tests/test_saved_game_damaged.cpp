// Whatever stands in the saved game's place that cannot be trusted: a damaged text, something
// that is no file, a file that cannot be read. It is set aside, said once, and costs nothing else;
// what cannot be set aside is left as it is. A link to a saved game is followed.

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "GameFixture.h"
#include "MoveHistory.h"
#include "SavedGame.h"
#include "SavedGameSamples.h"
#include "SettingsSeam.h"
#include "platform/RzLabel.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using game::Game;
using savedgame::Damage;
using savedgame::DamagedHistories;
using savedgame::DamagedTexts;
using savedgame::SampleGame;
using savedgame::SampleGameWithMoves;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The settings file as the program writes it, so that a run that changes nothing writes the same
// bytes back.
QByteArray SettingsAsWritten() {
    const TemporarySettings settings;
    { const TfrmMain frm; }
    return settings.ReadFile();
}

struct Setup {
    std::string label;
    std::function<void(const QString& name)> put;  // puts it in the saved game's place
};

// Starts the program with the thing in the saved game's place: it is moved aside whole (checked by
// `kept` on its new name), one error box says so, the game starts empty as without a saved game,
// and the settings file ends byte for byte as it was.
void ExpectSetAside(const Setup& setup, const std::function<void(const QString& aside)>& kept,
                    const QString& asideSuffix = ".damaged") {
    SCOPED_TRACE(setup.label);
    static const QByteArray settingsBytes = SettingsAsWritten();
    const TemporarySettings settings;
    settings.WriteFile(settingsBytes);
    const QString name = SavedGameFileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(name).path()));
    setup.put(name);
    const QString aside = name + asideSuffix;
    {
        MessageRecorder messages;
        const TfrmMain frm;
        ASSERT_EQ(messages.requests.size(), 1u);
        EXPECT_EQ(messages.requests[0].type, platform::TMsgDlgType::mtError);
        EXPECT_EQ(messages.requests[0].text,
                  "The saved game could not be read. It was set aside as " +
                      QDir::toNativeSeparators(aside) + ".");
        EXPECT_EQ(frm.FCols, 9);
        EXPECT_EQ(frm.FLevel, 1);
        EXPECT_EQ(frm.FBoard.FFreeCells, 81);
        EXPECT_EQ(frm.RzLabel1->text(), "0");
        EXPECT_EQ(frm.windowTitle(), "Tumbix! v1.25");
        EXPECT_TRUE(frm.mnuGameBeginner->isChecked());
        const QFileInfo there(name);
        EXPECT_FALSE(there.exists() || there.isSymLink());
        kept(aside);
    }
    EXPECT_EQ(settings.ReadFile(), settingsBytes);
    const QFileInfo there(name);
    EXPECT_FALSE(there.exists() || there.isSymLink());
}

void PutBytes(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void ExpectBytes(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

void ExpectTextSetAside(const std::string& label, const QByteArray& text) {
    ExpectSetAside({label, [&](const QString& name) { PutBytes(name, text); }},
                   [&](const QString& aside) { ExpectBytes(aside, text); });
}

}  // namespace

TEST(SavedGameDamaged, EachDamagedTextIsSetAside) {
    for (const auto& damages : {DamagedTexts(), DamagedHistories()}) {
        for (const Damage& damage : damages) {
            ExpectTextSetAside(damage.label, damage.text);
        }
    }
}

TEST(SavedGameDamaged, TruncatedAtEveryLineIsSetAside) {
    for (const TSavedGame& game : {SampleGame(11), SampleGameWithMoves()}) {
        const QByteArray good = SavedGameText(game);
        for (qsizetype end = good.indexOf('\n'); end + 1 < good.size();
             end = good.indexOf('\n', end + 1)) {
            ExpectTextSetAside("cut after line end at " + std::to_string(end), good.first(end + 1));
            ExpectTextSetAside("cut inside the next line at " + std::to_string(end),
                               good.first(end + 4));
        }
    }
}

TEST(SavedGameDamaged, ANameOfItsOwnBesideOthersSetAsideBefore) {
    const QByteArray text = "not a game\n";
    ExpectSetAside(
        {"the first name taken",
         [&](const QString& name) {
             PutBytes(name + ".damaged", "earlier");
             PutBytes(name, text);
         }},
        [&](const QString& aside) {
            ExpectBytes(aside, text);
            ExpectBytes(aside.chopped(2), "earlier");
        },
        ".damaged-2");
}

// With every name beside it taken, the unreadable file stays where it is, said once: New, turns,
// a change of level, the end of a game and the close neither write over it nor remove it, and the
// close tells that a game under way was lost. Once the player moves it away, games are saved again.
TEST(SavedGameDamaged, WhatCannotBeSetAsideIsToldAndStays) {
    const TemporarySettings settings;
    const QString name = SavedGameFileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(name).path()));
    PutBytes(name, "not a game\n");
    PutBytes(name + ".damaged", "");
    for (int n = 2; n <= 100; ++n) {
        PutBytes(name + ".damaged-" + QString::number(n), "");
    }
    for (const bool underWay : {true, false}) {
        SCOPED_TRACE(underWay ? "closed with a game under way" : "closed with the game over");
        std::optional<bool> whole;
        {
            Game g{game::AsStarted{}};
            TfrmMain& frm = g.frm;
            QObject::connect(&frm, &TfrmMain::Saved, [&whole](bool w) { whole = w; });
            EXPECT_THAT(
                g.messages.TakeErrors(),
                ElementsAre("The saved game " + QDir::toNativeSeparators(name).toStdString() +
                            " could not be read, nor set aside. It is left as it is, and "
                            "games are not saved until it is moved away."));
            EXPECT_EQ(frm.FBoard.FFreeCells, 81);
            platform::SetRandSeed(5);
            frm.mnuGameNewClick(frm.mnuGameNew);
            const game::Move move = game::LongestRunMove(frm);
            g.Click(move.ball);
            g.Click(move.target);
            frm.mnuGameExpertClick(frm.mnuGameIntermediate);
            // A game that ends: its file is none of the one standing there.
            g.Place(game::NoLines(11));
            frm.SetCell(0, kEmpty);
            frm.SetCell(1, kEmpty);
            frm.FBoard.FFreeCells = 2;
            g.Click(g.At(2, 0));
            g.Click(g.At(1, 0));
            EXPECT_EQ(frm.FBoard.FFreeCells, 0);
            ASSERT_EQ(g.messages.requests.size(), 1u);
            EXPECT_EQ(g.messages.requests[0].type, platform::TMsgDlgType::mtInformation);
            g.messages.requests.clear();
            if (underWay) {
                frm.mnuGameNewClick(frm.mnuGameNew);
            }
            ExpectBytes(name, "not a game\n");
        }
        EXPECT_EQ(whole, !underWay);
        ExpectBytes(name, "not a game\n");
    }
    ASSERT_TRUE(QFile::rename(name, name + ".mine"));
    {
        Game g{game::AsStarted{}};
        EXPECT_THAT(g.messages.requests, IsEmpty());
        g.frm.mnuGameNewClick(g.frm.mnuGameNew);
    }
    EXPECT_TRUE(ReadSavedGameFile().Game);
    ExpectBytes(name + ".mine", "not a game\n");
}

#ifdef Q_OS_UNIX
namespace {
void ExpectLinkTo(const QString& link, const QString& target) {
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFile::symLinkTarget(link), QFileInfo(target).absoluteFilePath());
}
}  // namespace

// Nothing that is not a plain file of a saved game's size is opened, and a read that fails counts
// as damage: each is set aside within the test's time, the program never waits on it.
TEST(SavedGameDamaged, WhatIsNoFileIsSetAsideUnopened) {
    ExpectSetAside({"a directory",
                    [](const QString& name) {
                        ASSERT_TRUE(QDir().mkpath(name));
                        PutBytes(name + "/inside", "kept");
                    }},
                   [](const QString& aside) { ExpectBytes(aside + "/inside", "kept"); });
    ExpectSetAside({"a pipe",
                    [](const QString& name) {
                        ASSERT_EQ(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
                    }},
                   [](const QString& aside) {
                       struct stat info {};
                       ASSERT_EQ(lstat(QFile::encodeName(aside).constData(), &info), 0);
                       EXPECT_TRUE(S_ISFIFO(info.st_mode));
                   });
    ExpectSetAside({"a socket",
                    [](const QString& name) {
                        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                        sockaddr_un address{};
                        address.sun_family = AF_UNIX;
                        const QByteArray path = QFile::encodeName(name);
                        ASSERT_LT(std::size_t(path.size()), sizeof address.sun_path);
                        std::copy(path.begin(), path.end(), address.sun_path);
                        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address),
                                  0);
                        close(fd);
                    }},
                   [](const QString& aside) {
                       struct stat info {};
                       ASSERT_EQ(lstat(QFile::encodeName(aside).constData(), &info), 0);
                       EXPECT_TRUE(S_ISSOCK(info.st_mode));
                   });
    ExpectSetAside({"a link that leads nowhere",
                    [](const QString& name) { ASSERT_TRUE(QFile::link(name + ".gone", name)); }},
                   [](const QString& aside) { EXPECT_TRUE(QFileInfo(aside).isSymLink()); });
    ExpectSetAside(
        {"a link to itself", [](const QString& name) { ASSERT_TRUE(QFile::link(name, name)); }},
        [](const QString& aside) { EXPECT_TRUE(QFileInfo(aside).isSymLink()); });
    ExpectSetAside({"a link to a device",
                    [](const QString& name) { ASSERT_TRUE(QFile::link("/dev/zero", name)); }},
                   [](const QString& aside) { ExpectLinkTo(aside, "/dev/zero"); });
#ifdef Q_OS_LINUX
    // A regular file whose first byte cannot be read (address 0 of the process is not mapped).
    ExpectSetAside({"a file whose reading fails",
                    [](const QString& name) { ASSERT_TRUE(QFile::link("/proc/self/mem", name)); }},
                   [](const QString& aside) { ExpectLinkTo(aside, "/proc/self/mem"); });
#endif
    ExpectSetAside(
        {"four gigabytes",
         [](const QString& name) {
             QFile file(name);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_TRUE(file.resize(qint64(4) << 30));
         }},
        [](const QString& aside) { EXPECT_EQ(QFileInfo(aside).size(), qint64(4) << 30); });
    const QByteArray padded =
        SavedGameText(SampleGame()) + QByteArray(4096 + TMoveHistory::kMostBytes, '\n');
    ExpectTextSetAside("a saved game followed by more than a saved game's size", padded);
}

TEST(SavedGameDamaged, AnUnreadableFileIsSetAside) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads a file without read permission";
    }
    const QByteArray text = SavedGameText(SampleGame());
    ExpectSetAside({"without read permission",
                    [&](const QString& name) {
                        PutBytes(name, text);
                        ASSERT_TRUE(QFile::setPermissions(name, QFileDevice::WriteOwner));
                    }},
                   [&](const QString& aside) {
                       EXPECT_EQ(QFileInfo(aside).size(), text.size());
                       QFile::setPermissions(aside,
                                             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                       ExpectBytes(aside, text);
                   });
}

// A saved game kept elsewhere through a link is resumed, and later saves go to that file.
TEST(SavedGame, ALinkToASavedGameIsFollowed) {
    const TemporarySettings settings;
    const QString name = SavedGameFileName();
    const QString elsewhere = settings.Directory() + "/elsewhere.txt";
    PutBytes(elsewhere, SavedGameText(SampleGame()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(name).path()));
    ASSERT_TRUE(QFile::link(elsewhere, name));
    MessageRecorder messages;
    {
        TfrmMain frm;
        EXPECT_EQ(frm.GameInProgress(), SampleGame());
        frm.FBoard.FScore = 1500;
        frm.SaveGame();
    }
    EXPECT_THAT(messages.requests, IsEmpty());
    ExpectLinkTo(name, elsewhere);
    TSavedGame later = SampleGame();
    later.Score = 1500;
    ExpectBytes(elsewhere, SavedGameText(later));
}
#endif
