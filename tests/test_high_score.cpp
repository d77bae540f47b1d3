// The ranking of a finished game and the name-entry dialog, driven through the real dialog: it is
// answered from inside its own event loop with key presses and clicks, as a player would.

#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "DialogDriver.h"
#include "Seams.h"
#include "SettingsSeam.h"
#include "platform/RzButton.h"
#include "platform/RzColors.h"
#include "platform/RzPanel.h"
#include "uHighScores.h"
#include "uMain.h"
#include "uNewHighScore.h"

// Found by argument-dependent lookup, so beside TBestplayer in the global namespace.
static void PrintTo(const TBestplayer& entry, std::ostream* out) {
    *out << '{' << entry.PlayerName.toStdString() << ", " << entry.When.toStdString() << ", "
         << entry.Score << '}';
}

namespace {

const QString kVerse =
    QStringLiteral("Stay the patient course\n\rOf little worth is your ire\n\rThe game is over.");

// Makes the locale the program formats with that of the test, and restores the one before.
class DefaultLocale {
public:
    // FPrevious is built from QLocale() before this body runs, so it holds whatever default was in
    // force before the test's locale replaced it.
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(FPrevious); }
    // Copying is deleted so that only one object restores the previous default, and a copy's
    // destructor cannot undo the locale while the original is still meant to hold.
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    const QLocale FPrevious;
};

// Fails and closes a modal dialog of class T that opens before the next turn of the event loop.
// Run QCoreApplication::processEvents() after the call that must not open it.
template <class T>
void ExpectNoModal() {
    // A zero-delay timer fires on the next turn of whichever event loop runs first. If the code
    // under test opens a modal dialog, the dialog's own exec() loop runs this timer, which fails
    // the test and closes the dialog so the test does not hang.
    QTimer::singleShot(0, [] {
        // qobject_cast yields null when no modal widget is active or it is of another class, so
        // other message boxes are left for their own handlers.
        if (auto* const dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << T::staticMetaObject.className() << " opened";
            dialog->close();
        }
    });
}

// Types the text into the widget one character at a time, any character of Unicode included.
void Type(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the Basic Multilingual Plane takes two UTF-16 units. It is sent as
        // one key event so the widget receives the whole character, not a lone surrogate. For "🎲
        // x", i=0 sends units 0 and 1 together and the loop resumes at unit 2.
        const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, units),
                            Qt::NoModifier);
        // Skips the low surrogate just sent; with units of 1 this adds nothing.
        i += units - 1;
    }
}

enum class Confirm { Enter, Click };

// The name is typed into the edit box first, then confirmed either by Return in the edit box or by
// a left click on the OK button, the two ways the player can close the dialog.
void Answer(TfrmHighScore& dialog, const QString& name, Confirm confirm) {
    Type(dialog.PlayerName, name);
    if (confirm == Confirm::Enter) {
        QTest::keyClick(dialog.PlayerName, Qt::Key_Return);
    } else {
        QTest::mouseClick(dialog.RzButton1, Qt::LeftButton);
    }
}

QByteArray ClapBytes() {
    QFile file(QStringLiteral(":/assets/CLAP.WAV"));
    // EXPECT rather than ASSERT, since gtest's ASSERT cannot return from a function that returns a
    // value. On failure the result is empty, which the caller asserts against.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Tables of their own per level, every entry distinct: "B1".."B10", "I1".., "E1"..
std::array<TBestplayer, 30> DistinctTables() {
    // Entry n (1 to 30) goes to index n-1, with its prefix chosen by (n-1)/10 and its number by
    // (n-1)%10+1. For n=11 this gives "I1", "11-Jan-2001" and score 9989, so scores fall strictly
    // across the whole array.
    std::array<TBestplayer, 30> tables;
    const char* const prefixes[] = {"B", "I", "E"};
    for (int n = 1; n <= 30; ++n) {
        tables[n - 1] = {
            QStringLiteral("%1%2").arg(QLatin1String(prefixes[(n - 1) / 10])).arg((n - 1) % 10 + 1),
            QStringLiteral("%1-Jan-2001").arg(n), 10000 - n};
    }
    return tables;
}

// Members are built in declaration order: settings, recorders, the fixed date and the locale come
// before FMain. The main form therefore starts with every seam in place and is destroyed before
// any of them.
class HighScore : public testing::Test {
protected:
    TfrmMain& Main() { return *FMain; }
    // Destroying and rebuilding the form drops everything held only in memory, so what the new
    // form holds is what it reads back on construction.
    void Restart() {
        FMain.reset();
        FMain.emplace();
    }
    // Counts high-score dialogs still parented to the main form; zero means each dialog opened was
    // also freed.
    int DialogsLeft() { return int(Main().findChildren<TfrmHighScore*>().size()); }

    TemporarySettings settings;
    SoundRecorder sounds;
    MessageRecorder messages;
    // 5 April 2003 under the US English default below is what the expected entries show as
    // "5-Apr-2003".
    const FixedToday today{QDate(2003, 4, 5)};
    const DefaultLocale locale{QLocale(QLocale::English, QLocale::UnitedStates)};

private:
    std::optional<TfrmMain> FMain{std::in_place};
};

// --- Ranking ---

TEST_F(HighScore, RankingPlacesTheScoreByTheStrictRuleThroughTheDialog) {
    struct Case {
        const char* label;
        int level;
        bool defaults;                 // the level's table at the defaults, else scores below
        std::array<qint32, 10> table;  // the level's scores before, places 1 to 10
        qint32 score;
        // An empty text also means the case expects no dialog at all.
        QString shown;  // the text of ScoreLbl; empty: the verse
        // After the game, place by place: the place (1 to 10) the entry held before, 0 the new.
        std::array<int, 10> after;
        QString name;
        Confirm confirm;
    };
    // Places 2 and 3 both hold 400, so a new 400 tests how a tie is placed. A 105 equals the tenth
    // place.
    const std::array<qint32, 10> tied = {500, 400, 400, 300, 250, 200, 150, 120, 110, 105};
    // Ends in zero and a negative score, so placement must compare signed values.
    const std::array<qint32, 10> signedScores = {300, 200, 100, 50, 40, 30, 20, 10, 0, -5};
    const std::array<int, 10> unchanged = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Placement is strict: a score must exceed an entry to pass it. So 100 on the defaults and 105
    // against a tenth of 105 do not enter, a new 400 goes below both 400s to place 4, and 401
    // takes place 2.
    const std::vector<Case> cases = {
        {"100 on the defaults", 1, true, {}, 100, {}, unchanged, {}, Confirm::Enter},
        {"101 on the defaults",
         1,
         true,
         {},
         101,
         "You scored 101 points! You are in position 1 in the \"Beginner\" high score table!",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         "Ann",
         Confirm::Enter},
        {"equal to the tenth", 2, false, tied, 105, {}, unchanged, {}, Confirm::Enter},
        {"a tie goes below the equal scores",
         1,
         false,
         tied,
         400,
         "You scored 400 points! You are in position 4 in the \"Beginner\" high score table!",
         {1, 2, 3, 0, 4, 5, 6, 7, 8, 9},
         "Tie",
         Confirm::Click},
        {"one above the tie",
         3,
         false,
         tied,
         401,
         "You scored 401 points! You are in position 2 in the \"Expert\" high score table!",
         {1, 0, 2, 3, 4, 5, 6, 7, 8, 9},
         "  Bob  ",
         Confirm::Enter},
        {"between the ninth and the tenth",
         2,
         false,
         tied,
         106,
         "You scored 106 points! You are in position 10 in the \"Intermediate\" high score "
         "table!",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 0},
         "Tenth",
         Confirm::Click},
        {"above all ten",
         3,
         false,
         tied,
         1000,
         "You scored 1000 points! You are in position 1 in the \"Expert\" high score table!",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         "",
         Confirm::Click},
        {"signed: above a negative tenth",
         2,
         false,
         signedScores,
         -4,
         "You scored -4 points! You are in position 10 in the \"Intermediate\" high score "
         "table!",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 0},
         "Neg",
         Confirm::Enter},
        {"signed: below a negative tenth",
         2,
         false,
         signedScores,
         -6,
         {},
         unchanged,
         {},
         Confirm::Enter},
    };
    // Every case reuses the same main form, so each case resets the tables, level, score and
    // recorders it checks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TfrmMain& frm = Main();
        frm.FSoundOn = true;
        // Fresh distinct tables make any entry moved or overwritten in another level show up as a
        // mismatch.
        frm.FBest = DistinctTables();
        const int base = 10 * (c.level - 1);
        for (int place = 1; place <= 10; ++place) {
            TBestplayer& entry = frm.FBest[base + place - 1];
            // On the defaults all ten places become kDefaultPlayer; otherwise the distinct names
            // and dates stay and only the scores are replaced.
            entry = c.defaults ? kDefaultPlayer : entry;
            entry.Score = c.defaults ? kDefaultPlayer.Score : c.table[place - 1];
        }
        const std::array<TBestplayer, 30> before = frm.FBest;
        frm.FLevel = c.level;
        frm.FBoard.FScore = c.score;
        // The recorders accumulate across cases, so they are emptied before this case's game ends.
        messages.requests.clear();
        sounds.requests.clear();

        // Stays empty if the dialog never opens, which the no-entry cases check.
        std::optional<QString> shown;
        bool nameFocused = false;
        bool startedEmpty = false;
        if (c.shown.isEmpty()) {
            ExpectNoModal<TfrmHighScore>();
        } else {
            WhenActive<TfrmHighScore>([&](TfrmHighScore& dialog) {
                shown = dialog.ScoreLbl->text();
                nameFocused = dialog.focusWidget() == dialog.PlayerName;
                startedEmpty = dialog.PlayerName->text().isEmpty();
                Answer(dialog, c.name, c.confirm);
            });
        }
        // The dialog runs modally inside this call, so the handler above must be armed before it.
        frm.CheckHighScore();
        // Lets the zero-delay timer of ExpectNoModal fire now when no dialog opened, so it cannot
        // act during the next case.
        QCoreApplication::processEvents();

        std::array<TBestplayer, 30> expected = before;
        for (int place = 1; place <= 10; ++place) {
            // A 0 yields the new entry with the name exactly as typed. For "one above the tie",
            // after {1,0,2,...} puts the new entry at place 2 and the old place 2 at place 3. "
            // Bob  " is expected with its spaces kept.
            const int from = c.after[place - 1];
            expected[base + place - 1] =
                from == 0 ? TBestplayer{c.name, QStringLiteral("5-Apr-2003"), c.score}
                          : before[base + from - 1];
        }
        // All 30 entries are compared, so the other two levels must come through untouched.
        EXPECT_THAT(frm.FBest, testing::ElementsAreArray(expected));
        EXPECT_EQ(DialogsLeft(), 0);
        if (c.shown.isEmpty()) {
            // A score that does not place gives one information box with the verse and plays no
            // sound.
            EXPECT_FALSE(shown.has_value());
            ASSERT_EQ(messages.requests.size(), 1u);
            EXPECT_EQ(messages.requests[0].text, kVerse);
            EXPECT_EQ(messages.requests[0].type, platform::TMsgDlgType::mtInformation);
            EXPECT_EQ(messages.requests[0].buttons, platform::mbOK);
            EXPECT_TRUE(sounds.requests.empty());
        } else {
            EXPECT_EQ(shown, c.shown);
            // On opening, the edit box has focus and is empty.
            EXPECT_TRUE(nameFocused);
            EXPECT_TRUE(startedEmpty);
            EXPECT_TRUE(messages.requests.empty());
        }
    }
}

// --- The clap ---

TEST_F(HighScore, ClapPlaysOnceAsTheDialogOpensOnlyWhileSoundIsOn) {
    const QByteArray clap = ClapBytes();
    // An empty resource would make the later byte comparison meaningless, so the test stops here.
    ASSERT_FALSE(clap.isEmpty());
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        TfrmMain& frm = Main();
        frm.FSoundOn = soundOn;
        frm.FLevel = 1;
        // Every place at the defaults, which 500 exceeds, so the entry lands at place 1 of level
        // 1.
        frm.FBest.fill(kDefaultPlayer);
        frm.FBoard.FScore = 500;
        sounds.requests.clear();
        std::size_t playedWhenOpen = 0;
        WhenActive<TfrmHighScore>([&](TfrmHighScore& dialog) {
            // The count at the moment the dialog is active; equal to the final count, it shows the
            // clap was requested before the dialog became active and not again afterwards.
            playedWhenOpen = sounds.requests.size();
            // The player types at once, while the clap plays.
            Answer(dialog, QStringLiteral("Clap"), Confirm::Enter);
        });
        frm.CheckHighScore();
        EXPECT_EQ(frm.FBest[0].PlayerName, "Clap");
        // ASSERT so that requests[0] below is only read when it exists.
        ASSERT_EQ(sounds.requests.size(), soundOn ? 1u : 0u);
        EXPECT_EQ(playedWhenOpen, sounds.requests.size());
        if (soundOn) {
            EXPECT_EQ(sounds.requests[0].image, clap);
            EXPECT_EQ(sounds.requests[0].flags, 5u);  // asynchronous, from memory, once
        }
    }
}

// --- Errors ---

TEST_F(HighScore, FailingClapIsReportedAndTheEntryStillTaken) {
    // The sound seam reports failure for each play request from here on.
    sounds.result = false;
    TfrmMain& frm = Main();
    frm.FLevel = 2;
    frm.FBoard.FScore = 150;
    WhenActive<TfrmHighScore>(
        [](TfrmHighScore& dialog) { Answer(dialog, QStringLiteral("Quiet"), Confirm::Click); });
    frm.CheckHighScore();
    ASSERT_EQ(messages.requests.size(), 1u);
    EXPECT_EQ(messages.requests[0].text, "Error playing sound");
    EXPECT_EQ(messages.requests[0].type, platform::TMsgDlgType::mtError);
    // Index 10 is place 1 of level 2, whose table starts at 10 * (2 - 1).
    EXPECT_EQ(frm.FBest[10], (TBestplayer{"Quiet", "5-Apr-2003", 150}));
    EXPECT_EQ(DialogsLeft(), 0);
}

TEST_F(HighScore, ErrorThatEndsTheRankingEarlyStillFreesTheDialog) {
    TfrmMain& frm = Main();
    frm.FLevel = 3;
    frm.FBoard.FScore = 300;
    // Asking for today's date throws, so the ranking is cut short by an exception that must leave
    // CheckHighScore. The check below shows the dialog is still freed on that path.
    platform::SetTodayHook([]() -> QDate { throw Exception(QStringLiteral("no clock")); });
    WhenActive<TfrmHighScore>(
        [](TfrmHighScore& dialog) { Answer(dialog, QStringLiteral("Late"), Confirm::Enter); });
    QString error;
    try {
        frm.CheckHighScore();
    } catch (const Exception& e) {
        error = e.Message();
    }
    EXPECT_EQ(error, "no clock");
    EXPECT_EQ(DialogsLeft(), 0);
}

// --- The dialog ---

TEST_F(HighScore, EscapeLeavesTheDialogOpen) {
    TfrmMain& frm = Main();
    frm.FLevel = 1;
    frm.FBoard.FScore = 200;
    bool openAfterEscape = false;
    WhenActive<TfrmHighScore>([&](TfrmHighScore& dialog) {
        Type(dialog.PlayerName, QStringLiteral("Esc"));
        // Escape in the edit box and then on the dialog itself; neither may close it.
        QTest::keyClick(dialog.PlayerName, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        openAfterEscape = dialog.isVisible();
        // Return then confirms the text typed before the Escapes.
        QTest::keyClick(dialog.PlayerName, Qt::Key_Return);
    });
    frm.CheckHighScore();
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(frm.FBest[0].PlayerName, "Esc");
}

TEST_F(HighScore, DialogOpensInTheMiddleOfTheScreenWhereverTheMainWindowIs) {
    TfrmMain& frm = Main();
    frm.show();
    // The main window sits at the screen's top-left corner, so a dialog centred on it would not be
    // centred on the screen.
    frm.move(0, 0);
    frm.FLevel = 1;
    frm.FBoard.FScore = 200;
    bool centred = false;
    WhenActive<TfrmHighScore>([&](TfrmHighScore& dialog) {
        centred = CentredOnScreen(dialog);
        Answer(dialog, QStringLiteral("Mid"), Confirm::Click);
    });
    frm.CheckHighScore();
    EXPECT_TRUE(centred);
}

TEST_F(HighScore, DialogHoldsItsControlsAsDesigned) {
    // Built directly and never shown, so only its construction-time layout and properties are
    // checked.
    const TfrmHighScore dialog(&Main());
    EXPECT_EQ(dialog.windowTitle(), "Tumbix - You're a winner!");
    EXPECT_EQ(dialog.size(), QSize(393, 153));
    // Equal minimum and maximum sizes keep the dialog at a fixed size.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(dialog.font().family(), "MS Sans Serif");
    EXPECT_EQ(dialog.font().pixelSize(), 11);

    EXPECT_EQ(dialog.Panel1->geometry(), QRect(8, 8, 377, 137));
    EXPECT_EQ(dialog.Panel1->Color(), rz::clWhite);
    EXPECT_EQ(dialog.Panel1->BevelInner(), TPanel::TBevelCut::Raised);
    EXPECT_EQ(dialog.Panel1->BevelOuter(), TPanel::TBevelCut::Lowered);
    EXPECT_EQ(dialog.Image1->geometry(), QRect(9, 9, 24, 24));
    EXPECT_EQ(dialog.Image1->pixmap().size(), QSize(24, 24));

    EXPECT_EQ(dialog.Label1->text(), "Well done! You have achieved a High Score!");
    EXPECT_EQ(dialog.Label1->pos(), QPoint(50, 9));
    EXPECT_EQ(dialog.Label1->font().family(), "Arial");
    EXPECT_EQ(dialog.Label1->font().pixelSize(), 13);
    EXPECT_TRUE(dialog.Label1->font().bold());
    EXPECT_EQ(dialog.Label1->palette().color(QPalette::WindowText), rz::clBlue);
    EXPECT_EQ(dialog.ScoreLbl->geometry(), QRect(50, 34, 241, 31));
    EXPECT_TRUE(dialog.ScoreLbl->wordWrap());
    EXPECT_EQ(dialog.Label5->text(), "Please, type in your name below to keep it forever!");
    EXPECT_EQ(dialog.Label5->pos(), QPoint(50, 68));

    EXPECT_EQ(dialog.PlayerName->geometry(), QRect(50, 100, 237, 21));
    EXPECT_TRUE(dialog.PlayerName->text().isEmpty());
    // The edit box sets no length limit of its own.
    EXPECT_EQ(dialog.PlayerName->maxLength(), std::numeric_limits<int>::max());
    // Tab moves from the edit box to OK.
    EXPECT_EQ(dialog.PlayerName->nextInFocusChain(), dialog.RzButton1);

    EXPECT_EQ(dialog.RzButton1->geometry(), QRect(292, 96, 75, 25));
    EXPECT_EQ(dialog.RzButton1->text(), "OK");
    EXPECT_TRUE(dialog.RzButton1->Default());
    EXPECT_EQ(dialog.RzButton1->ModalResult(), mrOk);
    EXPECT_FALSE(dialog.RzButton1->ShowFocusRect());
    EXPECT_EQ(dialog.RzButton1->Color(), rz::kButtonFace);
    EXPECT_EQ(dialog.RzButton1->HighlightColor(), rz::kButtonHighlight);
    EXPECT_EQ(dialog.RzButton1->HotTrackColor(), rz::kHotTrack);
}

// --- Names ---

TEST_F(HighScore, NamesAreKeptExactlyAsTypedAcrossARestart) {
    const std::vector<QString> names = {
        QString(),
        QStringLiteral("   "),
        QStringLiteral(" Ann  Lee "),
        QStringLiteral("Zoë Ångström"),
        QStringLiteral("日本語の名前"),
        QStringLiteral("🎲 dice 🎲"),
        QStringLiteral("a=b; [c] \"d\" \\e #f, g"),
        QString(300, u'W'),
    };
    // Each enters at place 1, so the table ends with the last name first.
    qint32 score = 1000;
    for (const QString& name : names) {
        Main().FLevel = 1;
        // Each score is one higher than the last, starting at 1001, so each new name takes place 1
        // and pushes the earlier ones down.
        Main().FBoard.FScore = ++score;
        WhenActive<TfrmHighScore>(
            [&name](TfrmHighScore& dialog) { Answer(dialog, name, Confirm::Enter); });
        Main().CheckHighScore();
    }
    Restart();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The last name entered sits at index 0, so names[i] is expected at names.size()-1-i with
        // score 1001+i.
        const TBestplayer& entry = Main().FBest[names.size() - 1 - i];
        EXPECT_EQ(entry.PlayerName, names[i]) << i;
        EXPECT_EQ(entry.When, "5-Apr-2003");
        EXPECT_EQ(entry.Score, 1001 + qint32(i));
    }
    // No name, however odd or long, raised a message.
    EXPECT_TRUE(messages.requests.empty());
}

// Names no keyboard makes, pasted into the edit box: each is kept to the last code unit through
// the settings file, and the score board shows it inside its label without moving anything.
TEST_F(HighScore, HostileNamesPastedAreKeptAndShownInTheirLabels) {
    QString controls;
    // The control code units from 1 to 0x1F, none of which a keyboard types into an edit box.
    for (char16_t unit = 1; unit < 0x20; ++unit) {
        controls += QChar(unit);
    }
    const std::vector<QString> names = {
        QString(100000, u'\u00E9'),
        controls + QChar(0x7F),
        QString::fromUtf16(
            u"\u05E9\u05DC\u05D5\u05DD \u202Eabc\u202C \u0645\u0631\u062D\u0628\u0627"),
        QString::fromUtf16(u"e\u0301\u0301\u0301a\u0308\u0327\u20DD"),
        QStringLiteral("=[]]][,;\\\\ x=1\n[Player1]\nScore=99\r\n;"),
    };
    // The page's picture with every value label blanked out: what must not change.
    const auto pageAround = [](const TfrmScoreBoard& board) {
        // The label rectangles are painted over in magenta, so comparing two pictures compares
        // only what lies outside the labels.
        QImage image = board.grbBeginner->grab().toImage();
        QPainter painter(&image);
        for (const auto* column : {&board.lblBegin, &board.lblBeginDate, &board.lblBeginScore}) {
            for (const QLabel* label : *column) {
                painter.fillRect(label->geometry(), Qt::magenta);
            }
        }
        return image;
    };
    QImage before;
    QSize boardSize;
    {
        // This board is built and destroyed before any game is played, giving the reference
        // picture and size.
        const TfrmScoreBoard board(&Main());
        before = pageAround(board);
        boardSize = board.size();
    }
    qint32 score = 1000;
    for (const QString& name : names) {
        Main().FLevel = 1;
        Main().FBoard.FScore = ++score;
        WhenActive<TfrmHighScore>([&name](TfrmHighScore& dialog) {
            // The name reaches the edit box through the clipboard and Ctrl+V, since these names
            // cannot be typed; Return then confirms it.
            QGuiApplication::clipboard()->setText(name);
            QTest::keyClick(dialog.PlayerName, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(dialog.PlayerName, Qt::Key_Return);
        });
        Main().CheckHighScore();
    }
    Restart();
    const TfrmScoreBoard board(&Main());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int place = int(names.size() - 1 - i);
        // Compared as UTF-16 strings so a mismatch reports the exact code units.
        EXPECT_EQ(Main().FBest[place].PlayerName.toStdU16String(), names[i].toStdU16String()) << i;
        // A label shows the whole name, or of a name far wider than its column a start that
        // reaches past the column's edge: what the player sees is the same.
        const QLabel& label = *board.lblBegin[place];
        EXPECT_TRUE(names[i].startsWith(label.text())) << i;
        EXPECT_TRUE(label.text() == names[i] ||
                    QFontMetrics(label.font()).horizontalAdvance(label.text()) > label.width())
            << i;
        // Every name label keeps its 165 by 13 size, whatever its text.
        EXPECT_EQ(board.lblBegin[place]->size(), QSize(165, 13)) << i;
    }
    EXPECT_EQ(board.size(), boardSize);
    EXPECT_TRUE(pageAround(board) == before) << "something drawn outside the value labels";
    EXPECT_TRUE(messages.requests.empty());
}

}  // namespace
