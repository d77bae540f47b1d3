// Every text fits in every language: the main window and its menus, each dialog and every message
// box of the program, shown offscreen in the language of each catalogue of translations/, with no
// text cut off or running into a neighbour, and the accelerators of one menu or one window all
// different. ctest runs the dialogs and the message boxes again at a desktop scale of 2.
//
// The dialogs are laid out for their English texts in the font that stands in for the design's;
// where that font leaves an English text cut already, a translation that keeps that very text is
// held to no more. A dialog grows for a language that needs more room, and only for it: a
// language whose texts are all half as long again shows it, English keeps every designed size.

#include <gmock/gmock.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Catalogues.h"
#include "SavedGame.h"
#include "Seams.h"
#include "SettingsSeam.h"
#include "TextFit.h"
#include "Wavez.h"
#include "platform/LockFile.h"
#include "platform/MessageDlg.h"
#include "platform/PaintBox.h"
#include "platform/RzPageControl.h"
#include "platform/RzPanel.h"
#include "platform/RzSpinner.h"
#include "platform/RzTrackBar.h"
#include "platform/SingleInstance.h"
#include "platform/Translations.h"
#include "uAbout.h"
#include "uHighScores.h"
#include "uMain.h"
#include "uNewHighScore.h"
#include "uOptions.h"

using testing::IsEmpty;

namespace {

// What a check of one window finds: its misfits, and the texts that share an accelerator.
struct Findings {
    std::vector<std::string> misfits;
    std::vector<std::string> sharedAccelerators;
};

void Add(Findings& to, const Findings& more) {
    to.misfits.insert(to.misfits.end(), more.misfits.begin(), more.misfits.end());
    to.sharedAccelerators.insert(to.sharedAccelerators.end(), more.sharedAccelerators.begin(),
                                 more.sharedAccelerators.end());
}

// Shows the window as the player sees it, checks it and hides it again.
Findings Check(QWidget& window) {
    window.show();
    QCoreApplication::processEvents();
    Findings found{textfit::Misfits(window),
                   textfit::SharedAccelerators(textfit::AcceleratedTexts(window))};
    window.hide();
    return found;
}

// The game's main window with its seams, as each check needs it afresh.
struct MainWindow {
    TemporarySettings settings;
    SoundRecorder sounds;
    MessageRecorder messages;
    PauseRecorder pauses;
    TfrmMain frm;
};

Findings MenusOf(MainWindow& game) {
    TfrmMain& frm = game.frm;
    frm.show();
    QCoreApplication::processEvents();
    Findings found{textfit::Misfits(frm), {}};
    const std::vector<std::string> bar = textfit::MenuBarMisfits(*frm.menuBar());
    found.misfits.insert(found.misfits.end(), bar.begin(), bar.end());
    frm.mnuGame->popup(frm.mapToGlobal(QPoint(0, 0)));
    QCoreApplication::processEvents();
    const std::vector<std::string> items = textfit::MenuMisfits(*frm.mnuGame);
    found.misfits.insert(found.misfits.end(), items.begin(), items.end());
    std::vector<QString> captions;
    for (const QAction* action : frm.mnuGame->actions()) {
        captions.push_back(action->text());
    }
    found.sharedAccelerators = textfit::SharedAccelerators(captions);
    frm.mnuGame->hide();
    frm.hide();
    return found;
}

// The name-entry dialog with the longest sentences it shows: a five-digit score at the tenth place
// of each level.
Findings NameEntryOf(MainWindow& game) {
    Findings found;
    TfrmHighScore dialog(&game.frm);
    for (const char* level : LevelNames) {
        dialog.ScoreLbl->setText(TfrmHighScore::ScoreText(99999, 10, TfrmMain::tr(level)));
        Add(found, Check(dialog));
    }
    return found;
}

// Each page of the score board, its tables at their defaults.
Findings ScoreBoardOf(MainWindow& game) {
    Findings found;
    TfrmScoreBoard dialog(&game.frm);
    dialog.show();
    for (int page = 0; page < dialog.RzPageControl1->count(); ++page) {
        dialog.RzPageControl1->setCurrentIndex(page);
        QCoreApplication::processEvents();
        Add(found, {textfit::Misfits(dialog), {}});
    }
    found.sharedAccelerators = textfit::SharedAccelerators(textfit::AcceleratedTexts(dialog));
    dialog.hide();
    return found;
}

Findings OptionsOf(MainWindow& game) {
    TfrmOptions dialog(&game.frm);
    return Check(dialog);
}

Findings AboutBoxOf(MainWindow&) {
    TAboutBox box;
    return Check(box);
}

void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The saved game's messages: a file that cannot be read, the same with every name to set it aside
// under taken, a folder where the game is to be saved, and the same where a finished game's file
// is to be removed (with the verse of that game over).
void ShowSavedGameMessages() {
    const TemporarySettings settings;
    const QString name = SavedGameFileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(name).path()));
    WriteFile(name, "not a game");
    { const TfrmMain reading; }
    WriteFile(name, "not a game");
    WriteFile(name + QStringLiteral(".damaged"), {});
    for (int n = 2; n <= 100; ++n) {
        WriteFile(name + QStringLiteral(".damaged-%1").arg(n), {});
    }
    { const TfrmMain reading; }
    QFile::remove(name);
    TfrmMain saving;
    ASSERT_TRUE(QDir().mkpath(name));
    saving.mnuGameNewClick(saving.mnuGameNew);
    for (int cell = 0; cell < saving.FCellCount; ++cell) {
        saving.SetCell(cell, cell % 2);
    }
    saving.FBoard.FFreeCells = 0;
    saving.FBoard.FScore = 0;
    saving.CheckHighScore();
}

// The messages of a start that cannot play, shown as the program's entry shows them: a game that
// does not answer, one still closing, a lock that cannot be replaced and one that cannot be made.
void ShowStartMessages() {
    using platform::SingleInstance;
    using namespace std::chrono_literals;
    const QTemporaryDir folder;
    const QString root = QDir(folder.path()).canonicalPath();
    const QString settings = root + QStringLiteral("/config/Zendrel/Tumbix.conf");
    const auto show = [](const SingleInstance& start) {
        platform::MessageDlg(start.Message(), platform::TMsgDlgType::mtError, platform::mbOK);
    };
    {
        SingleInstance game(settings);
        ASSERT_EQ(game.Start(), SingleInstance::TStart::Play);
        game.OnRequest([] { return true; });
        // The game answers only from this thread's event loop, which the start blocks: it never
        // answers, however long the start waits.
        SingleInstance later(settings);
        ASSERT_EQ(later.Start(10ms), SingleInstance::TStart::NotResponding);
        show(later);
    }
    {
        SingleInstance game(settings);
        ASSERT_EQ(game.Start(), SingleInstance::TStart::Play);
        game.OnRequest([] { return false; });
        SingleInstance later(settings);
        auto answer = std::async(std::launch::async, [&later] { return later.Start(300ms); });
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return answer.wait_for(0s) == std::future_status::ready; }, 20000));
        ASSERT_EQ(answer.get(), SingleInstance::TStart::StillClosing);
        show(later);
    }
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("config/Zendrel/Tumbix.conf.lock/kept")));
    WriteFile(root + QStringLiteral("/file"), {});
    for (const QString& unlockable : {settings, root + QStringLiteral("/file/Tumbix.conf")}) {
        SingleInstance start(unlockable);
        ASSERT_EQ(start.Start(), SingleInstance::TStart::NoLock);
        show(start);
    }
}

// Every message the program shows, each reached the way the player reaches it: the instructions,
// the verse of a game over, the question after a change of the options, the question of the first
// undo, a sound that fails, the settings store's errors of a damaged and of an unwritable file,
// the saved game's and those of a start that cannot play.
std::vector<platform::MessageRequest> ProgramMessages(MainWindow& game) {
    TfrmMain& frm = game.frm;
    std::vector<platform::MessageRequest>& shown = game.messages.requests;
    shown.clear();
    frm.mnuGameRules->trigger();
    frm.FBoard.FScore = 0;
    frm.CheckHighScore();
    {
        TfrmOptions dialog(&frm);
        frm.ResetGame();
        frm.SetCell(40, 3);
        --frm.FBoard.FFreeCells;
        dialog.RzTrackBar1Change(dialog.RzTrackBar1);
        dialog.btnOKClick(dialog.btnOK);
    }
    {
        // The question of the first undo of a game, after a move.
        frm.ResetGame();
        frm.SetCell(0, 3);
        --frm.FBoard.FFreeCells;
        for (const int x : {13, 40}) {
            frm.pbGridMouseDown(frm.pbGrid, Qt::LeftButton, {}, x, 13);
            frm.pbGridMouseUp(frm.pbGrid, Qt::LeftButton, {}, x, 13);
        }
        frm.mnuGameUndo->trigger();
    }
    game.sounds.result = false;
    frm.FSoundOn = true;
    frm.PlaySound(*frm.wveInvalidMove);
    {
        // A value the store cannot read.
        TemporarySettings damaged;
        damaged.WriteFile("[RegCleared]\nDefault=\n[Player1]\nPlayerName=@ByteArray(Ann)\n");
        const TfrmMain reading;
    }
    {
        // A folder where the file should be: nothing can be written, at start nor at the end.
        TemporarySettings unwritable;
        EXPECT_TRUE(QDir().mkpath(unwritable.FilePath()));
        const TfrmMain writing;
    }
    ShowSavedGameMessages();
    ShowStartMessages();
    return shown;
}

Findings MessageBoxesOf(MainWindow& game) {
    Findings found;
    const std::vector<platform::MessageRequest> messages = ProgramMessages(game);
    EXPECT_EQ(messages.size(), 17u);
    for (const platform::MessageRequest& request : messages) {
        const std::unique_ptr<QMessageBox> box = platform::MessageBox(request);
        Add(found, Check(*box));
    }
    return found;
}

using Form = std::function<Findings(MainWindow&)>;

// The findings in English, with no catalogue.
Findings InEnglish(const Form& form) {
    MainWindow game;
    return form(game);
}

// The findings of a language that English does not share: a misfit that English has too, with the
// same text in the same place, is the design's own.
Findings Beyond(const Findings& english, const Findings& language) {
    const std::set<std::string> designs(english.misfits.begin(), english.misfits.end());
    Findings beyond{{}, language.sharedAccelerators};
    for (const std::string& misfit : language.misfits) {
        if (designs.count(misfit) == 0) {
            beyond.misfits.push_back(misfit);
        }
    }
    return beyond;
}

class InEveryLanguage : public testing::TestWithParam<std::string> {
protected:
    void ExpectFits(const Form& form) {
        const Findings english = InEnglish(form);
        EXPECT_THAT(english.sharedAccelerators, IsEmpty());
        const platform::Translations translations({QString::fromStdString(GetParam())});
        ASSERT_EQ(QLocale(translations.Language()), QLocale(QString::fromStdString(GetParam())));
        MainWindow game;
        const Findings found = Beyond(english, form(game));
        EXPECT_THAT(found.misfits, IsEmpty());
        EXPECT_THAT(found.sharedAccelerators, IsEmpty());
    }
};

using MenusFit = InEveryLanguage;
using DialogsFit = InEveryLanguage;

TEST_P(MenusFit, TheMainWindowItsMenuBarAndTheGameMenu) {
    ExpectFits(MenusOf);
}

TEST_P(DialogsFit, TheNameEntryDialog) {
    ExpectFits(NameEntryOf);
}

TEST_P(DialogsFit, TheScoreBoard) {
    ExpectFits(ScoreBoardOf);
}

TEST_P(DialogsFit, TheOptionsDialog) {
    ExpectFits(OptionsOf);
}

TEST_P(DialogsFit, TheAboutBox) {
    ExpectFits(AboutBoxOf);
}

TEST_P(DialogsFit, EveryMessageBox) {
    ExpectFits(MessageBoxesOf);
}

auto LanguageName = [](const auto& info) { return info.param; };
INSTANTIATE_TEST_SUITE_P(Catalogues, MenusFit, testing::ValuesIn(catalogues::Languages()),
                         LanguageName);
INSTANTIATE_TEST_SUITE_P(Catalogues, DialogsFit, testing::ValuesIn(catalogues::Languages()),
                         LanguageName);

// --- Growing for a longer language ---

// A language whose every text of the program is half as long again as the English one: the text,
// a blank, and its first half again without an accelerator.
class LongerTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        static const std::set<std::string> ours = {"TfrmMain",    "TfrmHighScore", "TfrmScoreBoard",
                                                   "TfrmOptions", "TAboutBox",     "MessageDlg",
                                                   "TRegIniFile", "TWaveFile"};
        if (ours.count(context) == 0) {
            return {};
        }
        const QString text = QString::fromUtf8(source);
        return text + u' ' + text.left(text.size() / 2).remove(u'&');
    }
};

class Longer : public testing::Test {
protected:
    Longer() { QCoreApplication::installTranslator(&longer); }
    ~Longer() override { QCoreApplication::removeTranslator(&longer); }

    LongerTexts longer;
};

TEST_F(Longer, EveryDialogGrowsToFitItsTexts) {
    const struct {
        const char* name;
        Form form;
    } forms[] = {
        {"menus", MenusOf},     {"name entry", NameEntryOf}, {"score board", ScoreBoardOf},
        {"options", OptionsOf}, {"About box", AboutBoxOf},   {"message boxes", MessageBoxesOf}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        MainWindow game;
        EXPECT_THAT(form.form(game).misfits, IsEmpty());
    }
}

TEST_F(Longer, TheDialogsAreLargerThanDesigned) {
    MainWindow game;
    TfrmHighScore entry(&game.frm);
    entry.ScoreLbl->setText(TfrmHighScore::ScoreText(99999, 10, TfrmMain::tr("Intermediate")));
    TfrmOptions options(&game.frm);
    TAboutBox about;
    const struct {
        QWidget* dialog;
        QSize designed;
    } dialogs[] = {{&entry, {393, 153}}, {&options, {222, 154}}, {&about, {293, 206}}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.dialog->objectName().toStdString());
        d.dialog->show();
        QCoreApplication::processEvents();
        const QSize size = d.dialog->size();
        EXPECT_NE(size, d.designed);
        EXPECT_EQ(size.expandedTo(d.designed), size);
        d.dialog->hide();
    }
}

TEST(TextFit, EnglishKeepsEveryDesignedSizeWhenShown) {
    MainWindow game;
    TfrmHighScore entry(&game.frm);
    entry.ScoreLbl->setText(TfrmHighScore::ScoreText(99999, 10, TfrmMain::tr("Intermediate")));
    TfrmOptions options(&game.frm);
    TAboutBox about;
    TfrmScoreBoard board(&game.frm);
    const struct {
        QWidget* control;
        QRect designed;
    } controls[] = {
        {&entry, {entry.x(), entry.y(), 393, 153}},
        {entry.Panel1, {8, 8, 377, 137}},
        {entry.ScoreLbl, {50, 34, 241, 31}},
        {entry.PlayerName, {50, 100, 237, 21}},
        {entry.RzButton1, {292, 96, 75, 25}},
        {&options, {options.x(), options.y(), 222, 204}},
        {options.RzGroupBox2, {4, 4, 213, 69}},
        {options.chkEnableSound, {8, 16, 109, 17}},
        {options.RzGroupBox1, {4, 76, 133, 73}},
        {options.chkBallSymbols, {12, 154, 129, 17}},
        {options.spnZoom, {12, 176, 65, 23}},
        {options.btnOK, {145, 118, 75, 25}},
        {options.btnCancel, {145, 146, 75, 25}},
        {&about, {about.x(), about.y(), 293, 206}},
        {about.Panel1, {4, 8, 285, 193}},
        {about.Comments, {8, 72, 263, 110}},
        {about.OKButton, {202, 160, 75, 25}},
        {board.Label3, {16, 24, 33, 13}},
        {board.Label27, {216, 24, 28, 13}},
        {board.Label6, {292, 24, 34, 13}},
        {board.OKBtn, {175, 264, 75, 25}},
    };
    for (QWidget* window : {static_cast<QWidget*>(&entry), static_cast<QWidget*>(&options),
                            static_cast<QWidget*>(&about), static_cast<QWidget*>(&board)}) {
        window->show();
    }
    QCoreApplication::processEvents();
    for (const auto& c : controls) {
        SCOPED_TRACE(textfit::Name(*c.control));
        EXPECT_EQ(c.control->size(), c.designed.size());
        if (!c.control->isWindow()) {
            EXPECT_EQ(c.control->pos(), c.designed.topLeft());
        }
    }
}

}  // namespace
