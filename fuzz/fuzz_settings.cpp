// Start-up and shutdown of the main window on a settings file of arbitrary bytes: the loads, then
// the saves in one, then the loads again. The loads read every value they can and report each one
// they cannot (a value that is not text) as it reads as its default; the wipe is the only step that
// may raise the store's error. What a save reports as saved reads back unchanged, and every other
// value and section of the file stays exactly as it stood. A file that Qt's INI reader reads
// without decoding serialized objects reads as Qt's reader reads it.

#include <sanitizer/lsan_interface.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMetaType>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "PlayChecks.h"
#include "platform/Application.h"
#include "platform/IniReader.h"
#include "platform/MessageDlg.h"
#include "platform/RegIniFile.h"
#include "uMain.h"

using fuzz::Described;
using fuzz::Require;
using platform::TIniContents;
using platform::TIniKind;

namespace {

const QString kCleared = QStringLiteral("RegCleared");
const QString kOptions = QStringLiteral("Options");
const QStringList kEntryNames = {QStringLiteral("PlayerName"), QStringLiteral("Score"),
                                 QStringLiteral("When")};
const QStringList kOptionNames = {QStringLiteral("EnableSound"), QStringLiteral("EnableMagic"),
                                  QStringLiteral("MagicFreq"),   QStringLiteral("NumbColours"),
                                  QStringLiteral("BallSymbols"), QStringLiteral("Zoom")};

QString PlayerSection(int n) {
    return QStringLiteral("Player%1").arg(n);
}

bool SameEntry(const TBestplayer& a, const TBestplayer& b) {
    return a.PlayerName == b.PlayerName && a.When == b.When && a.Score == b.Score;
}

// The loaded fields of the main window.
struct Records {
    std::array<TBestplayer, 30> best;
    bool soundOn;
    bool magicOn;
    int magicFreq;
    int numColours;
    bool ballSymbols;
    int zoom;

    bool operator==(const Records& other) const {
        return std::equal(best.begin(), best.end(), other.best.begin(), SameEntry) &&
               soundOn == other.soundOn && magicOn == other.magicOn &&
               magicFreq == other.magicFreq && numColours == other.numColours &&
               ballSymbols == other.ballSymbols && zoom == other.zoom;
    }
};

Records Loaded(const TfrmMain& window) {
    return {window.FBest,       window.FSoundOn,     window.FMagicOn, window.FMagicFreq,
            window.FNumColours, window.FBallSymbols, window.FZoom};
}

// The values a new window holds before anything is loaded.
void ResetRecords(TfrmMain& window) {
    window.FBest.fill(kDefaultPlayer);
    window.FSoundOn = true;
    window.FMagicOn = false;
    window.FMagicFreq = 0;
    window.FNumColours = 7;
    window.FBallSymbols = false;
    window.FZoom = 1;
}

// Runs the read; on the store's error, counts the message it must have shown and gives the
// default.
template <typename Value, typename Reading>
Value ReadOrDefault(const Reading& reading, const Value& def, QStringList& messages) {
    try {
        return reading();
    } catch (const ERegistryException& error) {
        messages += error.Message();
        return def;
    }
}

// What the loads must read from the store as it is now, each value on its own, in the order of the
// reads, and the message of each value that cannot be read.
Records Expected(QStringList& messages) {
    const TRegIniFile reg;
    Records expected;
    for (int n = 1; n <= 30; ++n) {
        const QString section = PlayerSection(n);
        TBestplayer& entry = expected.best[n - 1];
        entry.PlayerName = ReadOrDefault(
            [&] { return reg.ReadString(section, kEntryNames[0], kDefaultPlayer.PlayerName); },
            kDefaultPlayer.PlayerName, messages);
        entry.Score = ReadOrDefault(
            [&] { return reg.ReadInteger(section, kEntryNames[1], kDefaultPlayer.Score); },
            kDefaultPlayer.Score, messages);
        entry.When = ReadOrDefault(
            [&] { return reg.ReadString(section, kEntryNames[2], kDefaultPlayer.When); },
            kDefaultPlayer.When, messages);
    }
    expected.soundOn = ReadOrDefault([&] { return reg.ReadBool(kOptions, kOptionNames[0], true); },
                                     true, messages);
    expected.magicOn = ReadOrDefault([&] { return reg.ReadBool(kOptions, kOptionNames[1], false); },
                                     false, messages);
    expected.magicFreq =
        ReadOrDefault([&] { return reg.ReadInteger(kOptions, kOptionNames[2], 0); }, 0, messages);
    expected.numColours = std::clamp(
        ReadOrDefault([&] { return reg.ReadInteger(kOptions, kOptionNames[3], 7); }, 7, messages),
        4, 7);
    expected.ballSymbols = ReadOrDefault(
        [&] { return reg.ReadBool(kOptions, kOptionNames[4], false); }, false, messages);
    expected.zoom = std::max(
        ReadOrDefault([&] { return reg.ReadInteger(kOptions, kOptionNames[5], 1); }, 1, messages),
        1);
    return expected;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether Qt's reader would decode a value of the file as a serialized object: an "@Variant(...)"
// or "@DateTime(...)" value, or one that may be the item of a list (an '@' or an escape that may
// make one). Such a value may reserve what it claims, gigabytes from a few bytes.
bool QtWouldDecode(const TIniContents& ours) {
    return std::any_of(ours.Values.cbegin(), ours.Values.cend(), [](const platform::TIniValue& v) {
        return (v.Kind == TIniKind::Object &&
                (v.Text.startsWith(u"@Variant(") || v.Text.startsWith(u"@DateTime("))) ||
               (v.Kind == TIniKind::List && (v.Raw.contains('@') || v.Raw.contains('\\')));
    });
}

// Qt's INI reader finds the same keys as ours; where Qt can look a key up (it looks keys up only
// in their normal form, without empty parts), ours reads text exactly where Qt reads text, and the
// same text.
void RequireReadAsQtReadsIt(const QString& path, const TIniContents& ours) {
    const QSettings qt(path, QSettings::IniFormat);
    QStringList keys = qt.allKeys();
    keys.sort();
    Require(keys == ours.Values.keys(), "the keys Qt's reader finds");
    for (const QString& key : keys) {
        if (key.isEmpty() || key.split(u'/', Qt::SkipEmptyParts).join(u'/') != key) {
            continue;
        }
        const platform::TIniValue& value = ours.Values[key];
        const QVariant read = qt.value(key);
        const bool text = read.typeId() == QMetaType::QString;
        Require(text == (value.Kind == TIniKind::Text) && (!text || read.toString() == value.Text),
                "a value read as Qt's reader reads it", Described(key));
    }
}

// Whether the store writes the key at shutdown: the entries' values, the options and, where it
// was missing, the marker's default value.
bool WrittenByTheStore(const QString& key, bool marked) {
    if (!marked && key == kCleared + QStringLiteral("/Default")) {
        return true;
    }
    const qsizetype slash = key.indexOf(u'/');
    const QString section = key.first(std::max<qsizetype>(slash, 0));
    const QString name = key.sliced(slash + 1);
    if (section == kOptions) {
        return kOptionNames.contains(name);
    }
    for (int n = 1; n <= 30; ++n) {
        if (section == PlayerSection(n)) {
            return kEntryNames.contains(name);
        }
    }
    return false;
}

// Whether the one-time wipe erases it: a section of the tables, or what lies below one.
bool ErasedByTheWipe(const QString& path) {
    for (int n = 1; n <= 30; ++n) {
        const QString section = PlayerSection(n);
        if (path.startsWith(section) &&
            (path.size() == section.size() || path[section.size()] == u'/')) {
            return true;
        }
    }
    return false;
}

// Every value and section of the file that the store has no business with stands as it stood,
// with its raw text, and the store adds nothing but its own values.
void RequireOthersKept(const TIniContents& before, const TIniContents& after, bool marked) {
    for (auto value = before.Values.cbegin(); value != before.Values.cend(); ++value) {
        if (WrittenByTheStore(value.key(), marked) || (!marked && ErasedByTheWipe(value.key()))) {
            continue;
        }
        const auto kept = after.Values.constFind(value.key());
        Require(kept != after.Values.cend() && *kept == *value,
                "a save keeps the values it does not change", Described(value.key()));
    }
    for (auto value = after.Values.cbegin(); value != after.Values.cend(); ++value) {
        Require(WrittenByTheStore(value.key(), marked) || before.Values.contains(value.key()),
                "a save adds only the store's values", Described(value.key()));
    }
    for (const QString& section : before.Sections) {
        Require((!marked && ErasedByTheWipe(section)) || after.Sections.contains(section) ||
                    std::any_of(after.Values.keyBegin(), after.Values.keyEnd(),
                                [&](const QString& key) { return key.startsWith(section + u'/'); }),
                "a save keeps the sections", Described(section));
    }
}

// The process's application, window and settings. The window is made once (it is slow to make)
// and destroyed before the application; its last save goes to a directory of its own.
struct Fixture {
    Fixture() {
        Require(directory.isValid(), "a temporary directory");
        platform::SetSettingsLocation(Home());
        platform::SetMessageHook([this](const platform::MessageRequest& request) {
            messages += request.text;
            return int(platform::mrOk);
        });
        {
            // fontconfig keeps its configuration for the whole process, out of reach once
            // loaded. Loaded first, with leak checking off, it is never taken for a leak.
            const __lsan::ScopedDisabler loadedOnce;
            QFontDatabase::families();
        }
        window = std::make_unique<TfrmMain>();
    }
    ~Fixture() { platform::SetSettingsLocation(Home()); }

    QString Home() const { return directory.filePath(QStringLiteral("home")); }

    QTemporaryDir directory;
    TApplication application;
    std::unique_ptr<TfrmMain> window;
    QStringList messages;  // the texts of the message boxes shown
    qint64 runs = 0;
};

// Made by LLVMFuzzerInitialize, before the first input.
Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

// Each input gets a file of its own, in a directory removed afterwards.
class InputSettings {
public:
    InputSettings(Fixture& fixture, QByteArrayView bytes)
        : FDirectory(fixture.directory.filePath(QString::number(++fixture.runs))),
          FHome(fixture.Home()) {
        Require(QDir().mkpath(FDirectory + QStringLiteral("/Zendrel")), "a settings directory");
        QFile file(FilePath());
        Require(file.open(QIODevice::WriteOnly) &&
                    file.write(bytes.data(), bytes.size()) == bytes.size(),
                "the input written as the settings file");
        file.close();
        platform::SetSettingsLocation(FDirectory);
    }
    ~InputSettings() {
        platform::SetSettingsLocation(FHome);
        QDir(FDirectory).removeRecursively();
    }
    InputSettings(const InputSettings&) = delete;
    InputSettings& operator=(const InputSettings&) = delete;

    QString FilePath() const { return FDirectory + QStringLiteral("/Zendrel/Tumbix.conf"); }

private:
    const QString FDirectory;
    const QString FHome;
};

// Runs the step; false when it raised the store's error.
template <typename Step>
bool Done(Step step) {
    try {
        step();
        return true;
    } catch (const ERegistryException&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    TheFixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fixture& fixture = TheFixture();
    const QByteArrayView bytes(data, qsizetype(size));
    const InputSettings settings(fixture, bytes);
    TfrmMain& window = *fixture.window;
    ResetRecords(window);
    const TIniContents stored = platform::ReadIni(bytes);
    if (!QtWouldDecode(stored)) {
        RequireReadAsQtReadsIt(settings.FilePath(), stored);
    }

    // Start-up: a failed wipe skips the loads; the loads never fail. One store object serves the
    // run from start-up to shutdown, as the window's.
    const bool marked = TRegIniFile().KeyExists(kCleared);
    TRegIniFile reg;
    if (!Done([&] { window.ClearOldRecords(reg); })) {
        return 0;
    }
    Require(TRegIniFile().KeyExists(kCleared), "the wipe leaves its marker");
    QStringList expectedMessages;
    const Records expected = Expected(expectedMessages);
    if (!marked) {
        Require(std::all_of(expected.best.begin(), expected.best.end(),
                            [](const TBestplayer& e) { return SameEntry(e, kDefaultPlayer); }),
                "tables read after the wipe are the defaults");
    }
    fixture.messages.clear();
    Require(Done([&] {
                window.LoadRecords(reg);
                window.LoadOptions(reg);
            }),
            "the loads go on past every value they cannot read");
    Require(Loaded(window) == expected, "every value read on its own, or its default");
    Require(fixture.messages == expectedMessages, "one message for each value that is not text");

    // Shutdown, then the next start: what was saved reads back unchanged, without a message.
    const Records saved = Loaded(window);
    if (!Done([&] {
            window.SaveRecords(reg);
            window.SaveOptions(reg);
            reg.UpdateFile();
        })) {
        return 0;
    }
    RequireOthersKept(stored, platform::ReadIni(FileBytes(settings.FilePath())), marked);
    ResetRecords(window);
    fixture.messages.clear();
    const TRegIniFile next;
    window.LoadRecords(next);
    window.LoadOptions(next);
    Require(fixture.messages.isEmpty(), "saved values read back without a message");
    Require(Loaded(window) == saved, "saved values read back unchanged");
    return 0;
}
