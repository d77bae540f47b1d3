// Ending by the desktop: a signal raised inside the test process reaches the window through the
// event loop, which the test runs until the window has closed.

#include <QtGlobal>

// Signals of the desktop exist only where there are POSIX signals.
#ifdef Q_OS_UNIX

#include <gmock/gmock.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <csignal>
#include <functional>
#include <optional>

#include "DialogDriver.h"
#include "SavedGame.h"
#include "Seams.h"
#include "SettingsSeam.h"
#include "platform/DesktopSignals.h"
#include "platform/PaintBox.h"
#include "platform/RzButton.h"
#include "platform/RzSpinner.h"
#include "uMain.h"
#include "uNewHighScore.h"
#include "uOptions.h"

namespace {

// Handles pending events until the widget is hidden; a signal that went astray leaves it shown.
// Each pass handles whatever is ready and never waits.
bool ProcessEventsUntilHidden(const QWidget& widget) {
    for (int pass = 0; pass < 50 && widget.isVisible(); ++pass) {
        QCoreApplication::processEvents();
    }
    return !widget.isVisible();
}

// Raises the signal from inside a modal dialog's own event loop; a dialog that the signal leaves
// open fails the test and is closed, so that the test goes on.
void RaiseWhileOpen(int signal, QWidget& dialog) {
    raise(signal);
    if (!ProcessEventsUntilHidden(dialog)) {
        ADD_FAILURE() << "the signal left " << dialog.metaObject()->className() << " open";
        dialog.close();
    }
}

// A main window that counts the close events it accepts.
class CountingWindow : public QWidget {
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        QWidget::closeEvent(event);
    }
};

using Handler = void (*)(int);

// Puts a disposition in place for the signal and restores the one before.
class Disposition {
public:
    Disposition(int signal, Handler handler) : FSignal(signal) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &FPrevious);
    }
    ~Disposition() { sigaction(FSignal, &FPrevious, nullptr); }
    Disposition(const Disposition&) = delete;
    Disposition& operator=(const Disposition&) = delete;

private:
    const int FSignal;
    struct sigaction FPrevious {};
};

// The three signals at their defaults while it lives, whatever the test was started with (nohup
// ignores SIGHUP, and an ignored signal rightly stays ignored).
struct DefaultDesktopSignals {
    const Disposition term{SIGTERM, SIG_DFL};
    const Disposition interrupt{SIGINT, SIG_DFL};
    const Disposition hangUp{SIGHUP, SIG_DFL};
};

Handler HandlerOf(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

volatile sig_atomic_t gOwnHandlerRuns = 0;
void OwnHandler(int) {
    gOwnHandlerRuns = gOwnHandlerRuns + 1;
}

TEST(DesktopSignals, EachSignalClosesTheMainWindowOnce) {
    const DefaultDesktopSignals defaults;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        CountingWindow window;
        window.show();
        const platform::DesktopSignals desktop(window);
        raise(signal);
        EXPECT_TRUE(ProcessEventsUntilHidden(window));
        EXPECT_EQ(window.closes, 1);
    }
}

TEST(DesktopSignals, AnIgnoredSignalStaysIgnoredAndTheOldHandlersComeBack) {
    const Disposition ignored(SIGHUP, SIG_IGN);
    const Disposition own(SIGTERM, OwnHandler);
    CountingWindow window;
    window.show();
    {
        const platform::DesktopSignals desktop(window);
        EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
        EXPECT_NE(HandlerOf(SIGTERM), OwnHandler);
        raise(SIGHUP);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.closes, 0);
    }
    EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
    EXPECT_EQ(HandlerOf(SIGTERM), OwnHandler);
    gOwnHandlerRuns = 0;
    raise(SIGTERM);
    EXPECT_EQ(gOwnHandlerRuns, 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
}

// A main window whose close shows a modal box while more signals come, as a failed save shows
// its message on the way out.
class ClosingWindow : public CountingWindow {
public:
    std::function<void()> whileClosing;

protected:
    void closeEvent(QCloseEvent* event) override {
        whileClosing();
        CountingWindow::closeEvent(event);
    }
};

TEST(DesktopSignals, OnceTheWindowClosesLaterSignalsChangeNothing) {
    const DefaultDesktopSignals defaults;
    for (const bool bySignal : {true, false}) {
        SCOPED_TRACE(bySignal ? "closed by a signal" : "closed as Exit does");
        ClosingWindow window;
        window.show();
        const platform::DesktopSignals desktop(window);
        QDialog box;
        box.setModal(true);
        window.whileClosing = [&] {
            box.show();
            for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGTERM}) {
                raise(signal);
            }
            for (int pass = 0; pass < 50; ++pass) {
                QCoreApplication::processEvents();
            }
            EXPECT_TRUE(box.isVisible());
            box.close();
        };
        if (bySignal) {
            raise(SIGINT);
        } else {
            window.close();
        }
        EXPECT_TRUE(ProcessEventsUntilHidden(window));
        EXPECT_EQ(window.closes, 1);
    }
}

TEST(DesktopSignals, IgnoredUntilExitTheSignalsStayIgnoredAfterTheObjectGoes) {
    const DefaultDesktopSignals defaults;
    CountingWindow window;
    window.show();
    {
        platform::DesktopSignals desktop(window);
        desktop.IgnoreUntilExit();
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            EXPECT_EQ(HandlerOf(signal), SIG_IGN) << signal;
            raise(signal);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(window.closes, 0);
    }
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EQ(HandlerOf(signal), SIG_IGN) << signal;
    }
    EXPECT_TRUE(window.isVisible());
}

// The real main window with what stands open when the signal comes.
class SignalDuringAGame : public testing::Test {
protected:
    SignalDuringAGame() {
        for (int n = 1; n <= 10; ++n) {
            FMain->FBest[n - 1] = {QStringLiteral("B%1").arg(n), QStringLiteral("1-Jan-2001"), -n};
        }
        FMain->show();
    }

    TfrmMain& Main() { return *FMain; }
    // Destroys the window, which saves, and reads the file it wrote.
    QByteArray Saved() {
        desktop.reset();
        FMain.reset();
        return settings.ReadFile();
    }

    const DefaultDesktopSignals defaults;
    TemporarySettings settings;
    SoundRecorder sounds;
    PauseRecorder pauses;
    const FixedToday today{QDate(2003, 4, 5)};
    std::optional<TfrmMain> FMain{std::in_place};
    std::optional<platform::DesktopSignals> desktop{std::in_place, *FMain};
};

TEST_F(SignalDuringAGame, TheNewHighScoreKeepsTheNameAsTyped) {
    Main().FBoard.FScore = 42;
    WhenActive<TfrmHighScore>([](TfrmHighScore& dialog) {
        QTest::keyClicks(dialog.PlayerName, QStringLiteral("Ann"));
        RaiseWhileOpen(SIGTERM, dialog);
    });
    Main().CheckHighScore();
    EXPECT_TRUE(ProcessEventsUntilHidden(Main()));
    EXPECT_EQ(Main().FBest[0].PlayerName, "Ann");
    EXPECT_EQ(Main().FBest[0].When, platform::DateText(QDate(2003, 4, 5), QLocale()));
    EXPECT_EQ(Main().FBest[0].Score, 42);
    EXPECT_EQ(Main().FBest[1].PlayerName, "B1");
    const std::string saved = Saved().toStdString();
    EXPECT_THAT(saved, testing::HasSubstr("PlayerName=Ann"));
    EXPECT_THAT(saved, testing::HasSubstr("Score=42"));
}

TEST_F(SignalDuringAGame, TheOptionsDialogCancels) {
    WhenActive<TfrmOptions>([](TfrmOptions& dialog) {
        dialog.RzSpinner1->SetValue(4);
        RaiseWhileOpen(SIGINT, dialog);
    });
    Main().Options1Click(Main().Options1);
    EXPECT_TRUE(ProcessEventsUntilHidden(Main()));
    EXPECT_EQ(Main().FNumColours, 7);
}

TEST_F(SignalDuringAGame, TheNewGameQuestionTakesNoAndTheConfirmedOptionsStay) {
    Main().NewGame();
    const std::vector<qint8> board = Main().FBoard.FCells;
    WhenActive<TfrmOptions>([](TfrmOptions& dialog) {
        dialog.RzSpinner1->SetValue(4);
        WhenActive<QMessageBox>([](QMessageBox& box) { RaiseWhileOpen(SIGHUP, box); });
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    });
    Main().Options1Click(Main().Options1);
    EXPECT_TRUE(ProcessEventsUntilHidden(Main()));
    EXPECT_EQ(Main().FNumColours, 4);
    EXPECT_EQ(Main().FBoard.FCells, board);
}

// The question of the first undo open when the signal comes: No, and the game is kept with its
// move and its ranking.
TEST_F(SignalDuringAGame, TheUndoQuestionTakesNoAndTheMoveStays) {
    platform::SetRandSeed(5);
    Main().NewGame();
    const auto click = [this](int cell) {
        const int x = 27 * (cell % 9) + 13;
        const int y = 27 * (cell / 9) + 13;
        Main().pbGridMouseDown(Main().pbGrid, Qt::LeftButton, {}, x, y);
        Main().pbGridMouseUp(Main().pbGrid, Qt::LeftButton, {}, x, y);
    };
    const auto ball = std::find_if(Main().FBoard.FCells.begin(), Main().FBoard.FCells.end(),
                                   [](qint8 value) { return value >= 0; });
    const int from = int(ball - Main().FBoard.FCells.begin());
    click(from);
    const int to = int(std::find_if(Main().FDistance.begin(), Main().FDistance.end(),
                                    [](int steps) { return steps > 0 && steps < 127; }) -
                       Main().FDistance.begin());
    click(to);
    ASSERT_EQ(Main().FHistory.Count(), 1);
    const TSavedGame game = Main().GameInProgress();
    WhenActive<QMessageBox>([](QMessageBox& box) { RaiseWhileOpen(SIGTERM, box); });
    Main().mnuGameUndo->trigger();
    EXPECT_TRUE(ProcessEventsUntilHidden(Main()));
    EXPECT_FALSE(Main().FUnranked);
    Saved();
    const std::optional<TSavedGame> kept = ReadSavedGameFile().Game;
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, game);
    EXPECT_FALSE(kept->Unranked);
    EXPECT_EQ(kept->Moves.Count(), 1);
}

TEST_F(SignalDuringAGame, AnOpenMenuClosesFirst) {
    Main().mnuGame->popup(Main().geometry().center());
    ASSERT_TRUE(Main().mnuGame->isVisible());
    raise(SIGTERM);
    EXPECT_TRUE(ProcessEventsUntilHidden(Main()));
    EXPECT_FALSE(Main().mnuGame->isVisible());
}

}  // namespace

#endif
