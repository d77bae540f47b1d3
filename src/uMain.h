#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "MoveHistory.h"
#include "platform/ImageList.h"

class QAction;
class QActionGroup;
class QKeyEvent;
class QMenu;
class QTimer;
class TAboutBox;
class TAnnouncer;
class TPaintBox;
class TRzLabel;
class TRegIniFile;
class TRzPanel;
class TWaveFile;
struct TSavedGame;

// One entry of a top-ten table.
struct TBestplayer {
    QString PlayerName;
    QString When;  // "d-MMM-yyyy"
    qint32 Score = 0;

    bool operator==(const TBestplayer&) const = default;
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
    TRzLabel* lblNumberFinishedLines;
    TRzPanel* RzPanel1;
    TPaintBox* pbTopBalls;
    TImageList imgDots;
    TImageList imgDotsSymbols;  // the same balls, each with the symbol of its colour
    QTimer* Timer1;
    TWaveFile* wveInvalidMove;
    TWaveFile* wveRemovedLine;
    TImageList imgMenuItems;
    QMenu* mnuGame;
    QAction* mnuGameNew;
    QAction* mnuGameUndo;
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

    // The About box of the application, shown by the About command: made at its first use, unless
    // one was given.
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
    // Whether the balls carry the symbols of their colours.
    bool FBallSymbols = false;
    // The zoom the player chose (1 or more): the window shows every pixel of the board, the strip
    // and the score row as that many times its pixels at zoom 1, across and down. Where the
    // window would not fit its screen so, a lower zoom is in force (ZoomShown) and this one stays.
    int FZoom = 1;

    // The keyboard's focus cue: the cell (column, row) it marks, (-1, -1) until the first arrow
    // key, and whether it shows. It is drawn over the screen's copy of the board only.
    QPoint FCueCell{-1, -1};
    bool FCueShown = false;

    // The entry of FBest (index 0 to 29) that the last ranked game of this run took, else -1: the
    // score board gives it the focus for a screen reader.
    int FLastEntry = -1;

    // The cells still to visit of ComputeDistances, one entry per cell: kept with the board, so
    // that a search allocates nothing.
    std::vector<int> FSearchQueue;

    // The slots of the strip (bit n for slot n) in which a magic ball was drawn: a ball drawn over
    // it leaves some of its pixels showing, so that taking a move back redraws the trace too.
    quint8 FStripMagic = 0;

    // The moves of the game in progress that can be taken back, and whether one was: such a game
    // enters no table.
    TMoveHistory FHistory;
    bool FUnranked = false;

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
    // Sizes the board area, the strip and the window around them for the screen's scale now, at
    // the zoom that fits (ZoomToShow).
    void LayOut();
    // Lays the window out again when the scale, or the zoom that fits the window's screen, has
    // changed since the last layout.
    void FollowScale();
    // The client area at a zoom: the board area, the strip and the bottom row with their margins.
    QSize ClientSizeAt(int zoom) const;
    void ClearBoardImage();
    void DrawGrid();
    void EraseCell(int cell);
    void DrawBall(int cell);
    void ToggleMarker(int cell);
    void DrawPreviewBall(qint8 colour, qint8 slot);
    void DrawPreview();
    void ShowScore();
    // The marks of lines in a row, one "o" per line, read by screen readers as what they mean.
    void ShowLinesInRow();
    void RefreshStatus();
    void RedrawBoard();
    // Clears the board image, draws every ball of the board into it and copies it to the screen.
    void DrawBalls();
    void FormPaint(QObject* Sender);
    // The ball pictures that FBallSymbols chooses.
    const TImageList& BallSprites() const;
    // Draws every ball on the board and in the strip again with BallSprites(), after a change of
    // FBallSymbols; frames, the cue and a strip that shows no balls yet stay as they are.
    void RedrawBalls();
    // Brings the cue on the screen in line with FCueCell and FCueShown.
    void ShowCue();
    // The cell under the cue while it shows, else -1.
    int CueCell() const;

    // The records (uMainStore.cpp), through the one store object that the window reads at its
    // creation and saves at its destruction. The saves only change the store; it saves them
    // all at once.
    void ClearOldRecords(TRegIniFile& reg);
    void LoadRecords(const TRegIniFile& reg);
    void LoadOptions(const TRegIniFile& reg);
    void SaveRecords(TRegIniFile& reg);
    void SaveOptions(TRegIniFile& reg);
    void CheckHighScore();

    // The saved game (uMainSavedGame.cpp): the game in progress as its file keeps it.
    TSavedGame GameInProgress() const;
    // Goes on with a saved game at its level: the window sized for its board, the board, the
    // strip, the score and the marks as they stood, no ball selected.
    void ResumeGame(const TSavedGame& game);
    // Keeps the game in progress in its file, or removes the file when no game is under way: an
    // empty board, or a full one (the game is over). A save that fails is reported, once until a
    // save works again.
    void SaveGame();
    // At start-up: resumes the saved game. One that cannot be read is set aside and reported, and
    // the board stays empty; one that can be neither read nor set aside stays as it is, never
    // written over or removed. A finished game whose file could not be removed is not resumed.
    void LoadGame();

    // The end of a game (uMainGameEnd.cpp), called by the ranking once it knows whether the
    // tables have a new entry: before the verse, or after the name is taken. At every step the
    // two files hold the game before its last turn and the old tables, or no game and the new
    // tables: the entry goes to the settings file first, with the fingerprint of the saved game
    // it ends, which a later start passes over while it stands.
    void RecordGameEnd(bool entryMade);
    // The fingerprint of the finished game whose file may still stand (SavedGameFingerprint), as
    // the settings keep it: empty when there is none.
    QString FinishedGame() const;
    void SetFinishedGame(const QString& fingerprint);
    // At start-up: whether the game found, of that fingerprint, has ended; its file is removed
    // when it can be.
    bool PassOverFinishedGame(const QString& fingerprint);
    // Leaves no saved game: false when something stays in its place, other than a finished
    // game's file that every start passes over.
    bool RemoveGameFile();

    // Taking moves back (uMainUndo.cpp). A move is kept from its start (BeginMove) to the end of
    // its turn (KeepMove), which an error that cuts the turn short reaches too.
    void BeginMove(int from, int to);
    // Keeps the move under way, if any. A turn that ran to its end and filled the board ended the
    // game, and the game's moves end with it.
    void KeepMove(bool turnEnded);
    // Whether a move can be taken back: one was made since New, and the game is not over.
    bool CanUndo() const;
    // The Undo command: the first time in a game, asks whether to give up the game's ranking.
    void mnuGameUndoClick(QObject* Sender);
    // Takes the last move back at once: the game as it stood before it, no ball selected.
    void TakeBackMove();
    // Marks the game as unranked, or not, in the caption too.
    void SetUnranked(bool unranked);
    // Forgets the moves to take back and the mark: the game in progress is over.
    void EndHistory();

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

    // Keys that find the balls without walking every cell (uMainFind.cpp): the edges of the row,
    // the column and the board, the next ball in a direction, the next or previous ball and empty
    // cell in reading order, and the state spoken on demand. True when the key was one of them.
    bool FindKeyPressed(const QKeyEvent& event);
    // Shows the cue on the cell (column, row) and tells assistive technology it has the focus.
    void PutCue(QPoint cell);

    // Narration for screen readers (uMainNarration.cpp). The rules tell what happens as it
    // happens; the window speaks it all at once when the action is over. Nothing is built while
    // nobody listens.
    // Speaks the text at once: the entry for any other command that changes the game.
    void Say(const QString& text);
    // The state on demand: the score, the lines in a row, the next balls, the free cells and the
    // selected ball.
    QString StatusText() const;
    void NarrateRefusal(int cell);
    void NarrateSelection(int cell, bool again);
    void NarrateMove(qint8 ball, int target);
    void NarrateLine(int balls);
    void NarrateScore(int points);
    void NarrateThrow(int cell);
    void NarrateColours(int before);
    void NarrateNewGame();
    // The end of a turn or of New: the next balls, or the full board and the score; then speaks.
    void NarrateTurn();
    // Speaks what was told since the last time, if anything; a failed action drops it instead.
    void SpeakNarrative();
    void DropNarrative();

    // The zoom (uMainZoom.cpp). The largest zoom at which the window of the current level fits
    // the available area of its screen, at least 1.
    int MaxZoom() const;
    // The zoom in force: FZoom, or less where that does not fit.
    int ZoomShown() const { return FZoomShown; }
    // The player's choice of zoom, applied at once (moving the window into the screen's available
    // area where it would stick out).
    void SetZoom(int zoom);
    // One step larger, as far as the screen allows, or smaller, down to 1, from the zoom in force.
    void ZoomIn();
    void ZoomOut();
    // Ctrl with Plus (or =), Minus or 0, on the main keys or the number pad: a step larger, a step
    // smaller, back to 1. Returns whether the key was one of these.
    bool ZoomKey(const QKeyEvent& event);

signals:
    // Sent by the destruction once it has saved the tables and the options: true when all of
    // them were written, false when the save failed (and was reported).
    void Saved(bool whole);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static std::array<TBestplayer, 30> DefaultTables();
    void FormDestroy(QObject* Sender);
    void CreateMenu();
    // An item of the Game menu with its glyph in imgMenuItems (-1 for none) and, shown while it is
    // disabled, a grey copy of it (-1: the style greys the glyph).
    QAction* AddMenuItem(const char* name, const QString& caption, int glyph, int greyGlyph = -1);
    // Gives the menu's items their glyphs; once, when the menu first opens.
    void ShowMenuGlyphs();
    struct TMenuGlyph {
        QAction* item;
        int normal;
        int grey;
    };
    std::vector<TMenuGlyph> FMenuGlyphs;  // the items' glyphs until then
    void CreateUndoItem();
    void UpdateUndoItem();
    // The game as it stood before the move, and the strip as it showed it.
    void RestoreBefore(const TMoveRecord& move);
    void RestoreStrip(const TMoveRecord& move);
    // Tells assistive technology what a move taken back changed, once the game shows the state
    // before it: the cells of the move, and the ball that was selected. Whatever else the player
    // is to learn of an undo goes here.
    void MoveTakenBack(const TMoveRecord& move, int deselected);
    void FormCreate(QObject* Sender);
    // Gives the client area its size and places the bottom row in it, at the zoom.
    void SetClientSize(const QSize& size, int zoom);
    // FZoom, or the largest zoom below it that fits the screen; 1 without measuring at zoom 1.
    int ZoomToShow() const;
    // Moves the window, frame included, into the available area of its screen where it sticks out.
    void KeepInside();
    // Checks the level's menu item, sets the level and its board (empty) and names it in the
    // caption.
    void ChangeLevel(int level);
    QImage SpriteOnWhite(qint8 value) const;
    // Draws the cell's ball into the board image only.
    void PaintBall(int cell);
    // PaintBall for every ball on the board.
    void PaintBalls();
    void ShowBoard();
    int CellAt(int x, int y) const;
    // Runs a handler of the board's mouse events. Whatever ends it early, no press is left
    // pending and the board shows the balls and the one frame of the selection, then the error
    // goes on to be reported.
    void HandleClick(const std::function<void()>& handler);
    void RestoreInput();
    void StartBlinking();

    std::unique_ptr<TRegIniFile> FStore;      // read once at creation, saved at destruction
    std::unique_ptr<TAboutBox> FOwnAboutBox;  // the About box made at the first About command
    bool FShown = false;                      // centred on the screen at the first show only
    qreal FLaidOutRatio = 0;                  // the device pixel ratio of the last layout
    int FZoomShown = 1;                       // the zoom of the last layout
    QRect FBoardChanged;           // what the board image has and the screen not yet shows
    bool FGameSaveFailed = false;  // the last save of the game failed and was reported
    // An unreadable file that could not be set aside stands in the saved game's place: games are
    // not saved while it stands there, so that it is never written over or removed.
    bool FKeepUnreadableGame = false;

    // What the narration has gathered, and whether the resumed game is still to be told once the
    // window is active.
    std::unique_ptr<TAnnouncer> FAnnouncer;
    QStringList FNarrative;
    QStringList FThrown;
    bool FResumeUntold = false;
    // Where the cue stands, or the board's centre before the first arrow key.
    QPoint CueOrCentre() const;
    void FlushThrown();

    // The move under way from BeginMove to KeepMove: the game before it, and its cells.
    std::optional<TMoveRecord> FMoveUnderWay;
    std::vector<qint8> FCellsBeforeMove;
    QString FRankedCaption;  // the caption without the unranked mark
};
