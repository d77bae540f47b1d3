// The records: the options and the three top-ten tables in the settings store, and the ranking
// of a finished game.

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <memory>

#include "platform/Application.h"
#include "platform/DateText.h"
#include "platform/MessageDlg.h"
#include "platform/RegIniFile.h"
#include "uMain.h"
#include "uNewHighScore.h"

namespace {
const QString kOptions = QStringLiteral("Options");
const QString kCleared = QStringLiteral("RegCleared");

QString PlayerSection(int n) {
    return QStringLiteral("Player%1").arg(n);
}

//: A short poem of three rows (of 5, 7 and 5 syllables), separated by a line feed and a carriage
//: return.
const char* const kGameOverVerse = QT_TRANSLATE_NOOP(
    "TfrmMain", "Stay the patient course\n\rOf little worth is your ire\n\rThe game is over.");

// The store's values for the loads. A value that cannot be read is reported in the error box and
// reads as its default, and the reads go on: one damaged value costs only itself, and every
// readable value survives the next save.
class TLoader {
public:
    explicit TLoader(const TRegIniFile& reg) : FReg(reg) {}

    QString ReadString(const QString& section, const QString& name, const QString& def) const {
        return Read([&] { return FReg.ReadString(section, name, def); }, def);
    }
    int ReadInteger(const QString& section, const QString& name, int def) const {
        return Read([&] { return FReg.ReadInteger(section, name, def); }, def);
    }
    bool ReadBool(const QString& section, const QString& name, bool def) const {
        return Read([&] { return FReg.ReadBool(section, name, def); }, def);
    }

private:
    template <typename Value, typename Reading>
    static Value Read(const Reading& reading, const Value& def) {
        try {
            return reading();
        } catch (const ERegistryException& e) {
            TApplication::ShowException(e.Message());
            return def;
        }
    }

    const TRegIniFile& FReg;
};

// The rule for every option added to the four the file always had: its key is written only once
// the player has given it another value than its default, or when the file holds it already, so
// that the file of a player who never uses it keeps the keys it had. A Boolean is 0 or 1.
void WriteAddedOption(TRegIniFile& reg, const QString& name, int value, int def) {
    if (value != def || reg.ValueExists(kOptions, name)) {
        reg.WriteInteger(kOptions, name, value);
    }
}
}  // namespace

void TfrmMain::CheckHighScore() {
    const qint32 score = FBoard.FScore;
    const int top = 10 * FLevel;
    const int base = top - 10;
    int i = top;
    // A game with a move taken back takes no place: it ends with the verse.
    while (!FUnranked && i > base && score > FBest[i - 1].Score) {
        --i;
    }
    if (i == top) {
        RecordGameEnd(false);
        platform::MessageDlg(tr(kGameOverVerse), platform::TMsgDlgType::mtInformation,
                             platform::mbOK);
        return;
    }
    const int entry = i + 1;
    const int place = i % 10 + 1;

    // Freed on every way out, an error included.
    const auto dialog = std::make_unique<TfrmHighScore>(this);
    dialog->ScoreLbl->setText(TfrmHighScore::ScoreText(score, place, tr(LevelNames[FLevel - 1])));
    dialog->exec();
    for (int j = top - 1; j >= entry; --j) {
        FBest[j] = FBest[j - 1];  // entry j + 1 := entry j
    }
    // The month's name in the program's locale, which is the user's unless the program sets one.
    FBest[entry - 1] = {dialog->PlayerName->text(),
                        platform::DateText(platform::Today(), QLocale()), score};
    FLastEntry = entry - 1;
    RecordGameEnd(true);
}

void TfrmMain::ClearOldRecords(TRegIniFile& reg) {
    if (reg.KeyExists(kCleared)) {
        return;
    }
    for (int n = 1; n <= 30; ++n) {
        reg.EraseSection(PlayerSection(n));
    }
    reg.CreateKey(kCleared);
    reg.UpdateFile();
}

void TfrmMain::LoadRecords(const TRegIniFile& store) {
    const TLoader reg(store);
    for (int n = 1; n <= 30; ++n) {
        TBestplayer& entry = FBest[n - 1];
        entry.PlayerName = reg.ReadString(PlayerSection(n), QStringLiteral("PlayerName"),
                                          kDefaultPlayer.PlayerName);
        entry.Score =
            reg.ReadInteger(PlayerSection(n), QStringLiteral("Score"), kDefaultPlayer.Score);
        entry.When = reg.ReadString(PlayerSection(n), QStringLiteral("When"), kDefaultPlayer.When);
    }
}

void TfrmMain::LoadOptions(const TRegIniFile& store) {
    const TLoader reg(store);
    FSoundOn = reg.ReadBool(kOptions, QStringLiteral("EnableSound"), true);
    FMagicOn = reg.ReadBool(kOptions, QStringLiteral("EnableMagic"), false);
    FMagicFreq = reg.ReadInteger(kOptions, QStringLiteral("MagicFreq"), 0);
    // A hand-edited number outside what the options offer would draw balls without pictures.
    FNumColours = std::clamp(reg.ReadInteger(kOptions, QStringLiteral("NumbColours"), 7), 4, 7);
    FBallSymbols = reg.ReadBool(kOptions, QStringLiteral("BallSymbols"), false);
    // A zoom below 1 is no zoom the game offers: it counts as 1, as a damaged one does.
    FZoom = std::max(reg.ReadInteger(kOptions, QStringLiteral("Zoom"), 1), 1);
}

void TfrmMain::SaveRecords(TRegIniFile& reg) {
    for (int n = 1; n <= 30; ++n) {
        const TBestplayer& entry = FBest[n - 1];
        reg.WriteString(PlayerSection(n), QStringLiteral("PlayerName"), entry.PlayerName);
        reg.WriteString(PlayerSection(n), QStringLiteral("When"), entry.When);
        reg.WriteInteger(PlayerSection(n), QStringLiteral("Score"), entry.Score);
    }
}

void TfrmMain::SaveOptions(TRegIniFile& reg) {
    reg.WriteBool(kOptions, QStringLiteral("EnableSound"), FSoundOn);
    reg.WriteBool(kOptions, QStringLiteral("EnableMagic"), FMagicOn);
    reg.WriteInteger(kOptions, QStringLiteral("MagicFreq"), FMagicFreq);
    reg.WriteInteger(kOptions, QStringLiteral("NumbColours"), FNumColours);
    WriteAddedOption(reg, QStringLiteral("BallSymbols"), FBallSymbols, false);
    WriteAddedOption(reg, QStringLiteral("Zoom"), FZoom, 1);
}
