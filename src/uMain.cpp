// The main window: its controls, its creation and destruction, and the end of the score's
// blinking.

#include "uMain.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "Announcer.h"
#include "BoardAccessible.h"
#include "Wavez.h"
#include "platform/Application.h"
#include "platform/Exception.h"
#include "platform/Filer.h"
#include "platform/Fonts.h"
#include "platform/MessageDlg.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "platform/RegIniFile.h"
#include "platform/RzColors.h"
#include "platform/RzLabel.h"
#include "platform/RzPanel.h"
#include "platform/Screen.h"
#include "uAbout.h"
#include "uHighScores.h"
#include "uOptions.h"

namespace {
const QString kDesignCaption = QStringLiteral("Tumbix! ");

// The paragraphs of the instructions, each a text of its own for the translators. The first is
// followed by one line break, each of the others by two; a line break is a line feed followed by a
// carriage return.
constexpr std::array<const char*, 7> kInstructions = {
    //: The instructions, one paragraph at a time.
    QT_TRANSLATE_NOOP(
        "TfrmMain",
        "The rules for this game are very simple. You move the balls, one at a time, trying to "
        "create horizontal, vertical or diagonal lines of five or more balls of the same color. If "
        "you succeed, this line disappears and you get some points, if not, there will be three "
        "more balls thrown on the board. Longer lines will give you (some) bonus points. The "
        "longer the line, the more points. The colors and position of the new balls thrown on the "
        "board are random. When you finish more than one line in a row, you get bonus points for "
        "each additional line. "),
    QT_TRANSLATE_NOOP("TfrmMain", "The game ends when the board is filled up. "),
    QT_TRANSLATE_NOOP("TfrmMain",
                      "There is a chance that a \"magic\" ball is dropped on the board; a greyish "
                      "one with a question mark. This ball can represent any color, and can help "
                      "you out when you are in trouble."),
    QT_TRANSLATE_NOOP(
        "TfrmMain",
        "You can move a ball by selecting the ball via a mouse click and then clicking on its "
        "destination on the board. A ball can be moved only if there is a path to the destination "
        "cell not blocked by the other balls. The more balls you remove at once the more bonus "
        "points you get. "),
    QT_TRANSLATE_NOOP("TfrmMain",
                      "The three balls below the board show you the colors of the next balls to be "
                      "thrown on the board."),
    QT_TRANSLATE_NOOP(
        "TfrmMain",
        "There are three levels of play: the larger the board, the longer line you need to "
        "create. The beginner level requires lines of five balls, the intermediate level requires "
        "lines of six balls, and the expert level requires lines of eight balls!"),
    QT_TRANSLATE_NOOP("TfrmMain", "Good Luck!   ---   Quillo"),
};

// The client area at design time, for the 9 x 9 board.
constexpr int kDesignClientWidth = 261;
constexpr int kDesignClientHeight = 296;
}  // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      imgDots(TImageList::FromStrip(25, 25, QStringLiteral(":/assets/imgDots.png"),
                                    QStringLiteral(":/assets/imgDots-mask.png"))),
      imgDotsSymbols(TImageList::FromStrip(25, 25, QStringLiteral(":/assets/imgDotsSymbols.png"),
                                           QStringLiteral(":/assets/imgDotsSymbols-mask.png"))),
      imgMenuItems(TImageList::FromStrip(16, 16, QStringLiteral(":/assets/imgMenuItems.png"),
                                         QStringLiteral(":/assets/imgMenuItems-mask.png"))) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kDesignCaption);
    setFont(platform::FormFont());
    // The window takes exactly the size of its client area (and menu): the player cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto* client = new QWidget(this);
    setCentralWidget(client);
    client->setFixedSize(kDesignClientWidth, kDesignClientHeight);

    pbGrid = new TPaintBox(client);
    pbGrid->setObjectName(QStringLiteral("pbGrid"));
    pbGrid->setGeometry(8, 8, 244, 244);
    // The board takes the focus when the window is activated, so that assistive technology reads
    // it; a click does not move the focus, which nothing else in the window takes anyway.
    pbGrid->setFocusPolicy(Qt::TabFocus);
    InstallBoardAccessible();
    // A press of the mouse hides the keyboard's cue until the next arrow key.
    connect(pbGrid, &TPaintBox::MouseDown, this,
            platform::Guarded(
                [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                    FCueShown = false;
                    ShowCue();
                    pbGridMouseDown(pbGrid, button, shift, x, y);
                }));
    connect(pbGrid, &TPaintBox::MouseUp, this,
            platform::Guarded([this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                     int y) { pbGridMouseUp(pbGrid, button, shift, x, y); }));

    RzLabel1 = new TRzLabel(client);
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    RzLabel1->setFont(platform::NamedFont(QStringLiteral("Arial terminal"), 27, true));
    RzLabel1->SetFontColor(rz::clMaroon);
    RzLabel1->SetTextStyle(TRzLabel::TTextStyle::Raised);
    // A score wider than the label shows whole, in a smaller font.
    RzLabel1->SetShrinkToFit(true);
    RzLabel1->setText(QStringLiteral("12345"));

    lblNumberFinishedLines = new TRzLabel(client);
    lblNumberFinishedLines->setObjectName(QStringLiteral("lblNumberFinishedLines"));

    RzPanel1 = new TRzPanel(client);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    RzPanel1->SetBorderOuter(TRzPanel::TFrameStyle::Groove);
    RzPanel1->SetColor(Qt::white);
    pbTopBalls = new TPaintBox(RzPanel1);
    pbTopBalls->setObjectName(QStringLiteral("pbTopBalls"));
    pbTopBalls->setGeometry(6, 5, 72, 26);
    pbTopBalls->setAccessibleName(tr("Next balls: none"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, platform::Guarded([this] { Timer1Timer(Timer1); }));

    wveInvalidMove = new TWaveFile(this);
    wveInvalidMove->setObjectName(QStringLiteral("wveInvalidMove"));
    wveRemovedLine = new TWaveFile(this);
    wveRemovedLine->setObjectName(QStringLiteral("wveRemovedLine"));
    platform::ReadFormResource(*this);

    CreateMenu();
    FormCreate(this);
    // On a screen of another scale, or when the desktop's scale changes, the board and the strip
    // take their new sizes at once and the window is laid out around them again.
    platform::WatchScale(*this, [this] { FollowScale(); });
}

QAction* TfrmMain::AddMenuItem(const char* name, const QString& caption, int glyph, int greyGlyph) {
    auto* item = mnuGame->addAction(caption);
    item->setObjectName(QLatin1String(name));
    if (glyph >= 0) {
        FMenuGlyphs.push_back({item, glyph, greyGlyph});
    }
    return item;
}

void TfrmMain::ShowMenuGlyphs() {
    for (const TMenuGlyph& glyph : std::exchange(FMenuGlyphs, {})) {
        QIcon icon(QPixmap::fromImage(imgMenuItems.ToArgb(glyph.normal)));
        if (glyph.grey >= 0) {
            icon.addPixmap(QPixmap::fromImage(imgMenuItems.ToArgb(glyph.grey)), QIcon::Disabled);
        }
        glyph.item->setIcon(icon);
    }
}

void TfrmMain::CreateMenu() {
    mnuGame = menuBar()->addMenu(tr("&Game"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    // The glyphs are decoded when the menu first opens (before it takes its size), not at
    // start-up.
    connect(mnuGame, &QMenu::aboutToShow, this, &TfrmMain::ShowMenuGlyphs,
            Qt::SingleShotConnection);
    mnuGameNew = AddMenuItem("mnuGameNew", tr("&New"), 0);
    mnuGameNew->setShortcut(Qt::Key_F2);
    connect(mnuGameNew, &QAction::triggered, this,
            platform::Guarded([this] { mnuGameNewClick(mnuGameNew); }));
    CreateUndoItem();
    mnuGameRules = AddMenuItem("mnuGameRules", tr("&Instructions..."), 6);
    connect(mnuGameRules, &QAction::triggered, this,
            platform::Guarded([this] { mnuGameRulesClick(mnuGameRules); }));
    mnuGameAbout = AddMenuItem("mnuGameAbout", tr("&About..."), 2);
    connect(mnuGameAbout, &QAction::triggered, this,
            platform::Guarded([this] { mnuGameAboutClick(mnuGameAbout); }));
    Hig1 = AddMenuItem("Hig1", tr("&High Scores..."), 4);
    connect(Hig1, &QAction::triggered, this, platform::Guarded([this] { Hig1Click(Hig1); }));
    Options1 = AddMenuItem("Options1", tr("&Options"), 8);
    connect(Options1, &QAction::triggered, this,
            platform::Guarded([this] { Options1Click(Options1); }));
    N2 = mnuGame->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));

    auto* levels = new QActionGroup(this);
    levels->setExclusive(true);
    const struct {
        QAction*& item;
        const char* name;
        const char* caption;
    } levelItems[] = {
        {mnuGameBeginner, "mnuGameBeginner", QT_TR_NOOP("&Beginner (9x9)")},
        {mnuGameIntermediate, "mnuGameIntermediate", QT_TR_NOOP("Inter&mediate (11x11)")},
        {mnuGameExpert, "mnuGameExpert", QT_TR_NOOP("&Expert (15x15)")},
    };
    int tag = 1;
    for (const auto& level : levelItems) {
        level.item = AddMenuItem(level.name, tr(level.caption), -1);
        level.item->setCheckable(true);
        level.item->setData(tag++);  // the level number
        levels->addAction(level.item);
        QAction* item = level.item;
        connect(item, &QAction::triggered, this,
                platform::Guarded([this, item] { mnuGameExpertClick(item); }));
    }
    mnuGameBeginner->setChecked(true);

    N1 = mnuGame->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    mnuGameExit = AddMenuItem("mnuGameExit", tr("E&xit"), 10);
    mnuGameExit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    connect(mnuGameExit, &QAction::triggered, this,
            platform::Guarded([this] { mnuGameExitClick(mnuGameExit); }));
}

TfrmMain::~TfrmMain() {
    FormDestroy(this);
}

std::array<TBestplayer, 30> TfrmMain::DefaultTables() {
    std::array<TBestplayer, 30> tables;
    tables.fill(kDefaultPlayer);
    return tables;
}

void TfrmMain::FormCreate(QObject*) {
    FBoardBitmap = QImage(pbGrid->width(), pbGrid->height(), QImage::Format_RGB32);
    FBoardBitmap.fill(Qt::white);
    FPreviewBitmap = QImage(pbTopBalls->width(), pbTopBalls->height(), QImage::Format_RGB32);
    FPreviewBitmap.fill(Qt::white);
    setWindowTitle(windowTitle() + kVersion);
    SetBoardSize(9);
    FLevel = 1;
    FBoard.FLevelName = QLatin1String(LevelNames[FLevel - 1]);
    platform::Randomize();
    ResetGame();
    // The loads report each value they cannot read and go on; a wipe that fails is reported and
    // skips the loads, which would read the tables it should have erased.
    FStore = std::make_unique<TRegIniFile>();
    try {
        ClearOldRecords(*FStore);
        LoadRecords(*FStore);
        LoadOptions(*FStore);
    } catch (const Exception& e) {
        TApplication::ShowException(e.Message());
    }
    // The zoom the options chose, as far as the screen allows.
    FollowScale();
    // After the options: the game's own draws go on as they were.
    LoadGame();
}

// The records and the options go in one save, which replaces the file once: at every instant the
// file holds the old values or the new ones, never a mix.
void TfrmMain::FormDestroy(QObject*) {
    SaveGame();
    bool whole = false;
    try {
        SaveRecords(*FStore);
        SaveOptions(*FStore);
        FStore->UpdateFile();
        whole = true;
    } catch (const Exception& e) {
        TApplication::ShowException(e.Message());
    }
    // The exit status counts the game in progress too: a game that could not be kept is lost data.
    emit Saved(whole && !FGameSaveFailed);
}

void TfrmMain::SetClientSize(const QSize& size, int zoom) {
    // The bottom row keeps its distances to the bottom edge, the score to the left edge and the
    // marks and the strip to the right edge, each distance and size `zoom` times its own. The
    // panel holds the strip with its margins, and the marks keep their distance to the panel when
    // a screen's scale makes the strip larger.
    const QSize panel = pbTopBalls->size() + QSize(13, 11) * zoom;
    const int width = size.width();
    const int height = size.height();
    centralWidget()->setFixedSize(size);
    RzLabel1->setGeometry(8 * zoom, height - (3 + 33) * zoom, 89 * zoom, 33 * zoom);
    RzPanel1->setGeometry(width - 8 * zoom - panel.width(), height - 3 * zoom - panel.height(),
                          panel.width(), panel.height());
    lblNumberFinishedLines->setGeometry(RzPanel1->x() - (7 + 57) * zoom, height - (23 + 13) * zoom,
                                        57 * zoom, 13 * zoom);
    layout()->activate();
}

void TfrmMain::showEvent(QShowEvent* event) {
    if (!FShown && !event->spontaneous()) {
        FShown = true;
        platform::CentreOnScreen(*this);
        // Once the window stands on the screen its frame is known (on Wayland, the title bar Qt
        // draws), and with it a zoomed window may no longer fit.
        if (FZoom > 1) {
            QMetaObject::invokeMethod(this, &TfrmMain::FollowScale, Qt::QueuedConnection);
        }
    }
    QMainWindow::showEvent(event);
}

void TfrmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The desktop frames the window once it is shown, and moves it; with its frame a zoomed
    // window may no longer fit.
    if (FZoom > 1) {
        FollowScale();
    }
}

void TfrmMain::mnuGameNewClick(QObject*) {
    ResetGame();
    NarrateNewGame();
    FillNextBalls();
    RedrawBoard();
    SaveGame();
    NarrateTurn();
}

void TfrmMain::NewGame() {
    mnuGameNewClick(this);
}

void TfrmMain::mnuGameExpertClick(QObject* Sender) {
    ChangeLevel(qobject_cast<QAction*>(Sender)->data().toInt());
    SaveGame();
}

void TfrmMain::ChangeLevel(int level) {
    const std::array items = {mnuGameBeginner, mnuGameIntermediate, mnuGameExpert};
    items[level - 1]->setChecked(true);
    FLevel = level;
    FBoard.FLevelName = QLatin1String(LevelNames[FLevel - 1]);
    SetBoardSize(FLevel == 1 ? 9 : FLevel == 2 ? 11 : 15);
    setWindowTitle(kDesignCaption + kVersion + QStringLiteral(" - ") + tr(LevelNames[FLevel - 1]));
}

void TfrmMain::mnuGameRulesClick(QObject*) {
    const QString paragraphBreak = QStringLiteral("\n\r\n\r");
    QString text = tr(kInstructions[0]) + QStringLiteral("\n\r") + tr(kInstructions[1]);
    for (size_t i = 2; i < kInstructions.size(); ++i) {
        text += paragraphBreak + tr(kInstructions[i]);
    }
    platform::MessageDlg(text, platform::TMsgDlgType::mtInformation, platform::mbOK);
}

void TfrmMain::mnuGameAboutClick(QObject*) {
    // Made when first asked for: the start-up needs nothing of it.
    if (!AboutBox) {
        FOwnAboutBox = std::make_unique<TAboutBox>();
        // Closing the main window ends the program, also while the box stands open.
        FOwnAboutBox->setAttribute(Qt::WA_QuitOnClose, false);
        AboutBox = FOwnAboutBox.get();
    }
    AboutBox->show();
    AboutBox->raise();
    AboutBox->activateWindow();
}

void TfrmMain::Hig1Click(QObject*) {
    TfrmScoreBoard dialog(this);
    dialog.exec();
}

void TfrmMain::Options1Click(QObject*) {
    TfrmOptions dialog(this);
    dialog.exec();
}

void TfrmMain::mnuGameExitClick(QObject*) {
    close();
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if (ZoomKey(*event) || FindKeyPressed(*event)) {
        return;
    }
    // The number pad's arrows and Enter count too; any other modifier makes the key another one.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain) {
        switch (event->key()) {
            case Qt::Key_Left:
                MoveCue(-1, 0);
                return;
            case Qt::Key_Right:
                MoveCue(1, 0);
                return;
            case Qt::Key_Up:
                MoveCue(0, -1);
                return;
            case Qt::Key_Down:
                MoveCue(0, 1);
                return;
            case Qt::Key_Space:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (FCueShown) {
                    // A key held down clicks once, as a held mouse button does.
                    if (!event->isAutoRepeat()) {
                        ActOnCue();
                    }
                    return;
                }
                break;
            default:
                break;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void TfrmMain::MoveCue(int columns, int rows) {
    if (FCueCell.x() < 0) {
        FCueCell = {FCols / 2, FRows / 2};
    }
    const QPoint before = FCueCell;
    const bool shown = FCueShown;
    // The first arrow key only shows where the cue stands.
    if (shown) {
        FCueCell = {std::clamp(FCueCell.x() + columns, 0, FCols - 1),
                    std::clamp(FCueCell.y() + rows, 0, FRows - 1)};
    }
    FCueShown = true;
    ShowCue();
    if (!shown || FCueCell != before) {
        AnnounceCell(pbGrid, CueCell(), QAccessible::Focus);
    }
}

void TfrmMain::ActOnCue() {
    const int cell = CueCell();
    const QPoint at = CellCoords(cell);
    const int x = 27 * at.x() + 13;
    const int y = 27 * at.y() + 13;
    // A press and a release of the left button on the cell's middle, each a handler of its own
    // with the mouse's guard, as the mouse's are.
    TApplication::HandleExceptions(
        [&] { pbGridMouseDown(pbGrid, Qt::LeftButton, Qt::NoModifier, x, y); });
    TApplication::HandleExceptions(
        [&] { pbGridMouseUp(pbGrid, Qt::LeftButton, Qt::NoModifier, x, y); });
    AnnounceCell(pbGrid, cell, QAccessible::NameChanged);
}

void TfrmMain::Timer1Timer(QObject*) {
    RzLabel1->SetBlinking(false);
    Timer1->stop();
}
