#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "platform/ImageList.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QTimer;
class TAboutBox;
class TPaintBox;
class TRzLabel;
class TRzPanel;
class TWaveFile;

// One entry of a top-ten table.
struct TBestplayer {
    QString PlayerName;
    QString When;  // "d-MMM-yyyy"
    qint32 Score = 0;
};

// The game in progress.
struct TBoard {
    qint32 FScore = 0;
    std::vector<qint8> FCells;  // -1 empty, 0 to 6 a colour, 7 the magic ball
    QString FLevelName;
    qint32 FFreeCells = 0;
    std::array<qint8, 3> FNextBalls{};  // slot 0 is thrown first
};

// What an entry of the tables holds until a player claims it.
inline const TBestplayer kDefaultPlayer{QStringLiteral("Quillo!"), QStringLiteral("24-Apr-2003"),
                                        100};

// The names of the levels 1 to 3 (index FLevel - 1), as the game state holds them; the player reads
// them in the language of the main window's catalogue (TfrmMain::tr).
inline constexpr std::array<const char*, 3> LevelNames = {
    //: A level, in the main window's caption ("Tumbix! v1.25 - Intermediate") and in the
    //: sentence of a new high score.
    QT_TRANSLATE_NOOP("TfrmMain", "Beginner"), QT_TRANSLATE_NOOP("TfrmMain", "Intermediate"),
    QT_TRANSLATE_NOOP("TfrmMain", "Expert")};

// Cell values.
inline constexpr qint8 kEmpty = -1;
inline constexpr qint8 kMagic = 7;

// The main window: the board, the score, the strip of next balls, and all state of the game.
// The state is plain data that the rules, the view and the dialogs read and write directly.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Controls, owned by the window.
    TPaintBox* pbGrid;
    TRzLabel* RzLabel1;
    QLabel* lblNumberFinishedLines;
    TRzPanel* RzPanel1;
    TPaintBox* pbTopBalls;
    TImageList imgDots;
    QTimer* Timer1;
    TWaveFile* wveInvalidMove;
    TWaveFile* wveRemovedLine;
    TImageList imgMenuItems;
    QMenu* mnuGame;
    QAction* mnuGameNew;
    QAction* mnuGameRules;
    QAction* mnuGameAbout;
    QAction* Hig1;
    QAction* Options1;
    QAction* N2;
    QAction* mnuGameBeginner;
    QAction* mnuGameIntermediate;
    QAction* mnuGameExpert;
    QAction* N1;
    QAction* mnuGameExit;

    // The About box of the application, shown by the About command (set by the program's entry).
    TAboutBox* AboutBox = nullptr;

    // The state, in this order.
    qint8 FRunColour = 0;
    QImage FBoardBitmap;
    QImage FPreviewBitmap;
    int FCols = 0;
    int FBoardPixels = 0;
    int FLineLength = 0;
    int FRows = 0;
    int FLinesInRow = 0;
    int FPressedCell = -1;
    int FLineBonus = 0;
    int FColours = 0;
    int FBaseColours = 0;
    int FMouseCell = 0;
    int FSelectedCell = -1;
    std::vector<int> FDistance;
    TBoard FBoard;
    std::array<TBestplayer, 30> FBest = DefaultTables();  // entry n (1 to 30) at FBest[n - 1]
    int FCellCount = 0;
    int FLevel = 0;
    // The options start at their stored defaults, so that a store that cannot be read still
    // leaves a playable game.
    bool FSoundOn = true;
    bool FMagicOn = false;
    int FMagicFreq = 0;
    int FNumColours = 7;

    // The keyboard's focus cue: the cell (column, row) it marks, (-1, -1) until the first arrow
    // key, and whether it shows. It is drawn over the screen's copy of the board only.
    QPoint FCueCell{-1, -1};
    bool FCueShown = false;

    // Board and game state (uMainRules.cpp).
    int CellIndex(int column, int row) const { return column + row * FCols; }
    QPoint CellCoords(int index) const { return {index % FCols, index / FCols}; }
    void SetCell(int index, int value);
    void ResetGame();

    // Lines and scoring.
    bool ExtendsRun(int from, int to, qint8& colour) const;
    int ScanRun(int cell, qint8 step, bool remove);
    int RemoveLines(int cell, bool score);
    void RemoveBall(int cell);

    // Ball supply and throwing.
    void FillNextBalls();
    qint8 TakeNextBall();
    void ThrowBalls(qint8 count);
    void GrowColours();

    // Paths and ball movement.
    void ComputeDistances(int cell);
    bool IsValidClick(int cell);
    void MoveBall(int target);

    // The turn.
    void pbGridMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void pbGridMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                       int Y);
    void CellClicked(int cell);
    // Plays the sound while sound is on. A sound that fails is reported in the error box and
    // changes nothing else.
    void PlaySound(TWaveFile& wave);

    // The board view (uMainView.cpp).
    void SetBoardSize(int n);
    void ClearBoardImage();
    void DrawGrid();
    void EraseCell(int cell);
    void DrawBall(int cell);
    void ToggleMarker(int cell);
    void DrawPreviewBall(qint8 colour, qint8 slot);
    void DrawPreview();
    void ShowScore();
    void RefreshStatus();
    void RedrawBoard();
    void FormPaint(QObject* Sender);
    // Brings the cue on the screen in line with FCueCell and FCueShown.
    void ShowCue();
    // The cell under the cue while it shows, else -1.
    int CueCell() const;

    // The records (uMainStore.cpp).
    void ClearOldRecords();
    void LoadRecords();
    void LoadOptions();
    void SaveRecords();
    void SaveOptions();
    void CheckHighScore();

    // Commands (uMain.cpp).
    void mnuGameNewClick(QObject* Sender);
    void NewGame();
    void mnuGameExpertClick(QObject* Sender);
    void mnuGameRulesClick(QObject* Sender);
    void mnuGameAboutClick(QObject* Sender);
    void Hig1Click(QObject* Sender);
    void Options1Click(QObject* Sender);
    void mnuGameExitClick(QObject* Sender);
    // Ends the score's blinking: the first event of Timer1 after a large gain.
    void Timer1Timer(QObject* Sender);

    // The keyboard (uMain.cpp): the arrow keys show and move the cue, Space and Enter act on the
    // cell under it as a click of the left button there.
    void MoveCue(int columns, int rows);
    void ActOnCue();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static std::array<TBestplayer, 30> DefaultTables();
    void FormDestroy(QObject* Sender);
    void CreateMenu();
    QAction* AddMenuItem(const char* name, const QString& caption, int glyph);
    void FormCreate(QObject* Sender);
    void SetClientSize(int width, int height);
    QImage SpriteOnWhite(qint8 value) const;
    void ShowBoard();
    int CellAt(int x, int y) const;
    // Runs a handler of the board's mouse events. Whatever ends it early, no press is left
    // pending and the board shows the balls and the one frame of the selection, then the error
    // goes on to be reported.
    void HandleClick(const std::function<void()>& handler);
    void RestoreInput();
    void StartBlinking();

    bool FShown = false;  // centred on the screen at the first show only
    QRect FBoardChanged;  // what the board image has and the screen not yet shows
};
