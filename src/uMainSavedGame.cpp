// The game in progress in and out of its file: kept after every turn, at New, at a change of level
// and when the window closes; resumed at start-up.

#include <QDir>
#include "platform/RzLabel.h"

#include "SavedGame.h"
#include "platform/MessageDlg.h"
#include "uMain.h"

TSavedGame TfrmMain::GameInProgress() const {
    return {FCols,      FBoard.FScore,     FLinesInRow,   FColours,  FBaseColours, FMagicOn,
            FMagicFreq, FBoard.FNextBalls, FBoard.FCells, FUnranked, FHistory};
}

void TfrmMain::ResumeGame(const TSavedGame& game) {
    ChangeLevel(game.Side == 9 ? 1 : game.Side == 11 ? 2 : 3);
    // The draws of this game read these, whatever the options say for the next one.
    FMagicOn = game.MagicOn;
    FMagicFreq = game.MagicFreq;
    FColours = game.Colours;
    FBaseColours = game.BaseColours;
    FLineBonus = 10 - (7 - FColours) * 2;
    for (int cell = 0; cell < FCellCount; ++cell) {
        SetCell(cell, game.Cells[cell]);
        FBoard.FFreeCells -= game.Cells[cell] >= 0;
    }
    FBoard.FScore = game.Score;
    FLinesInRow = game.LinesInRow;
    ShowLinesInRow();
    FBoard.FNextBalls = game.NextBalls;
    DrawBalls();
    RefreshStatus();
    FHistory = game.Moves;
    SetUnranked(game.Unranked);
    UpdateUndoItem();
}

void TfrmMain::SaveGame() {
    // A finished game's file went at its end (RecordGameEnd).
    if (FBoard.FFreeCells == 0) {
        return;
    }
    const bool underWay = FBoard.FFreeCells != FCellCount;
    if (FKeepUnreadableGame && SavedGameFileStands()) {
        // Said at start-up; an empty board loses nothing.
        FGameSaveFailed = underWay;
        return;
    }
    FKeepUnreadableGame = false;
    const bool saved = underWay ? WriteSavedGameFile(GameInProgress()) : RemoveGameFile();
    // A disk that stays full is told once, not after every turn.
    if (!saved && !FGameSaveFailed) {
        platform::MessageDlg(tr("The game could not be saved in %1.")
                                 .arg(QDir::toNativeSeparators(SavedGameFileName())),
                             platform::TMsgDlgType::mtError, platform::mbOK);
    }
    FGameSaveFailed = !saved;
}

void TfrmMain::LoadGame() {
    const TSavedGameFile found = ReadSavedGameFile();
    if (PassOverFinishedGame(found.Fingerprint)) {
        return;
    }
    if (found.Game) {
        ResumeGame(*found.Game);
        FResumeUntold = true;
        return;
    }
    if (!found.Damaged) {
        return;
    }
    FKeepUnreadableGame = found.SetAsideAs.isEmpty();
    const QString text =
        FKeepUnreadableGame
            ? tr("The saved game %1 could not be read, nor set aside. It is left as it is, and "
                 "games are not saved until it is moved away.")
                  .arg(QDir::toNativeSeparators(SavedGameFileName()))
            : tr("The saved game could not be read. It was set aside as %1.")
                  .arg(QDir::toNativeSeparators(found.SetAsideAs));
    platform::MessageDlg(text, platform::TMsgDlgType::mtError, platform::mbOK);
}
