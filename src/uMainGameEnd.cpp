// The end of a game on the disk. Two files change there: the saved game goes, and the tables may
// gain an entry. Neither can change with the other in one step, so the settings file carries,
// while it matters, the fingerprint of the saved game that has ended: a start that finds that
// game passes over it. A crash at any step (the board full, the verse, the name dialog, the score
// board) so leaves the game before its last turn with the old tables, or no game with the new ones,
// and a disk that refuses to remove the file never gets a game ranked twice.

#include <QDir>

#include "SavedGame.h"
#include "platform/Application.h"
#include "platform/Exception.h"
#include "platform/MessageDlg.h"
#include "platform/RegIniFile.h"
#include "uMain.h"

namespace {
// Only there while a finished game's file may still stand, so that the file of a player whom no
// disk fails keeps the keys it always had.
const QString kSavedGame = QStringLiteral("SavedGame");
const QString kFinished = QStringLiteral("Finished");

// Writes the store's changes, or says why it could not.
bool Update(TRegIniFile& store) {
    try {
        store.UpdateFile();
        return true;
    } catch (const Exception& e) {
        TApplication::ShowException(e.Message());
        return false;
    }
}
}  // namespace

void TfrmMain::SetFinishedGame(const QString& fingerprint) {
    if (fingerprint.isEmpty()) {
        FStore->EraseSection(kSavedGame);
    } else {
        FStore->WriteString(kSavedGame, kFinished, fingerprint);
    }
}

QString TfrmMain::FinishedGame() const {
    try {
        return FStore->ReadString(kSavedGame, kFinished, {});
    } catch (const Exception&) {
        // Not the game's own writing: a mark that no fingerprint matches, so that it goes.
        return QStringLiteral("?");
    }
}

bool TfrmMain::PassOverFinishedGame(const QString& fingerprint) {
    const QString finished = FinishedGame();
    if (finished.isEmpty()) {
        return false;
    }
    if (finished != fingerprint) {
        SetFinishedGame({});
        return false;
    }
    RemoveGameFile();
    return true;
}

bool TfrmMain::RemoveGameFile() {
    if (RemoveSavedGameFile()) {
        // The fingerprint goes with its file, at the next save of the settings.
        if (!FinishedGame().isEmpty()) {
            SetFinishedGame({});
        }
        return true;
    }
    // A finished game's file that stays is passed over at every start: nothing is lost.
    const QString finished = FinishedGame();
    return !finished.isEmpty() && finished == SavedGameFingerprint();
}

void TfrmMain::RecordGameEnd(bool entryMade) {
    // The game's fate rides on the settings from here: the game in progress is no more.
    FGameSaveFailed = false;
    // An unreadable file in the game's place is another game's, and stays: this one had no file.
    const bool keep = FKeepUnreadableGame && SavedGameFileStands();
    // The game before the last turn, or an older one when saves failed since.
    const QString left = keep ? QString() : SavedGameFingerprint();
    if (entryMade) {
        SaveRecords(*FStore);
        SetFinishedGame(left);
        // The saved game stays: it goes with the entry when the store saves at the close, or
        // the next start resumes it with the old tables.
        if (!Update(*FStore)) {
            return;
        }
    }
    if (keep) {
        return;
    }
    if (RemoveSavedGameFile()) {
        if (entryMade && !left.isEmpty()) {
            SetFinishedGame({});
            // An erasure alone reports no failure; the close saves it again.
            FStore->UpdateFile();
        }
        return;
    }
    if (!entryMade && !left.isEmpty()) {
        SetFinishedGame(left);
        // Nothing but the box below matters to the player when it fails: the next start then
        // resumes the game before its last turn, as after a crash, and the tables never changed.
        try {
            FStore->UpdateFile();
        } catch (const Exception&) {
        }
    }
    platform::MessageDlg(tr("The finished game's file %1 could not be removed.")
                             .arg(QDir::toNativeSeparators(SavedGameFileName())),
                         platform::TMsgDlgType::mtError, platform::mbOK);
}
