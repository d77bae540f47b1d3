// Start-up and shutdown of the main window on a settings file of arbitrary bytes: the loads, then
// the saves, then the loads again. A damaged file may raise the store's error and nothing else;
// what a save reports as saved must read back unchanged, and every other value of the file must
// stay as the store sees it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "PlayChecks.h"
#include "platform/Application.h"
#include "platform/MessageDlg.h"
#include "platform/RegIniFile.h"
#include "uMain.h"

using fuzz::Require;

namespace {

const QString kCleared = QStringLiteral("RegCleared");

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

    bool operator==(const Records& other) const {
        return std::equal(best.begin(), best.end(), other.best.begin(), SameEntry) &&
               soundOn == other.soundOn && magicOn == other.magicOn &&
               magicFreq == other.magicFreq && numColours == other.numColours;
    }
};

Records Loaded(const TfrmMain& window) {
    return {window.FBest, window.FSoundOn, window.FMagicOn, window.FMagicFreq, window.FNumColours};
}

// The values a new window holds before anything is loaded.
void ResetRecords(TfrmMain& window) {
    window.FBest.fill(kDefaultPlayer);
    window.FSoundOn = true;
    window.FMagicOn = false;
    window.FMagicFreq = 0;
    window.FNumColours = 7;
}

bool AllDefault(const TfrmMain& window) {
    return std::all_of(window.FBest.begin(), window.FBest.end(),
                       [](const TBestplayer& entry) { return SameEntry(entry, kDefaultPlayer); });
}

// What Qt's INI reader makes of the file.
QSettings::SettingsMap FileValues(const QString& path) {
    const QSettings file(path, QSettings::IniFormat);
    QSettings::SettingsMap values;
    for (const QString& key : file.allKeys()) {
        values.insert(key, file.value(key));
    }
    return values;
}

// The keys that the store's operations may change: the tables' sections (erased whole by the
// wipe), the four options and the marker. (No regular expression: keys may hold lone surrogates,
// which a regular expression refuses to look at.)
bool ChangedByTheStore(const QString& key) {
    static const QStringList kOwn = {
        QStringLiteral("Options/EnableSound"), QStringLiteral("Options/EnableMagic"),
        QStringLiteral("Options/MagicFreq"), QStringLiteral("Options/NumbColours"),
        QStringLiteral("RegCleared/Default")};
    if (kOwn.contains(key)) {
        return true;
    }
    const QString section = key.section(u'/', 0, 0);
    for (int n = 1; n <= 30; ++n) {
        if (section == QStringLiteral("Player%1").arg(n)) {
            return true;
        }
    }
    return false;
}

// The same as the store sees it: the same text, or no text at all (a list, bytes, a number...),
// which reads as the error of a wrong type either way.
bool SameForTheStore(const QVariant& a, const QVariant& b) {
    const bool text = a.typeId() == QMetaType::QString;
    return text == (b.typeId() == QMetaType::QString) && (!text || a == b);
}

// Qt lists a key with an empty part (a value without a name, two separators in a row) as it stands
// in the file, but looks keys up only in their normal form, without empty parts: such an entry has
// no value anyone can read, and a save may drop it or write it in its normal form.
QString NormalForm(const QString& key) {
    return key.split(u'/', Qt::SkipEmptyParts).join(u'/');
}

// The key with every code unit outside printable ASCII as \uXXXX, for a report.
QString Described(const QString& key) {
    QString text;
    for (const QChar c : key) {
        text += c.unicode() >= 0x20 && c.unicode() < 0x7F
                    ? QString(c)
                    : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return text;
}

// Every readable value of the file that the store has no business with is as it was, and no other
// readable value is added.
void RequireOthersKept(const QSettings::SettingsMap& before, const QSettings::SettingsMap& after) {
    QStringList unreadable;
    for (auto value = before.cbegin(); value != before.cend(); ++value) {
        if (NormalForm(value.key()) != value.key()) {
            unreadable += NormalForm(value.key());
        } else if (!ChangedByTheStore(value.key())) {
            Require(
                after.contains(value.key()) && SameForTheStore(after.value(value.key()), *value),
                "a save keeps the values it does not change", Described(value.key()));
        }
    }
    for (auto value = after.cbegin(); value != after.cend(); ++value) {
        Require(NormalForm(value.key()) != value.key() || ChangedByTheStore(value.key()) ||
                    before.contains(value.key()) || unreadable.contains(value.key()),
                "a save adds only the store's values", Described(value.key()));
    }
}

// Runs the step; false when it raised the store's error, the only error a damaged file may cause.
template <typename Step>
bool Done(Step step) {
    try {
        step();
        return true;
    } catch (const ERegistryException&) {
        return false;
    }
}

// The process's application, window and settings. The window is made once (it is slow to make)
// and destroyed before the application; its last save goes to a directory of its own.
struct Fixture {
    Fixture() {
        Require(directory.isValid(), "a temporary directory");
        platform::SetSettingsLocation(Home());
        platform::SetMessageHook(
            [](const platform::MessageRequest&) { return int(platform::mrOk); });
        window = std::make_unique<TfrmMain>();
    }
    ~Fixture() { platform::SetSettingsLocation(Home()); }

    QString Home() const { return directory.filePath(QStringLiteral("home")); }

    QTemporaryDir directory;
    TApplication application;
    std::unique_ptr<TfrmMain> window;
    qint64 runs = 0;
};

// Made by LLVMFuzzerInitialize, before the first input.
Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

// Each input gets a file of its own: Qt keeps every settings file it has read in memory, and a
// file rewritten in place within one tick of the clock might not be read again.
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
    const InputSettings settings(fixture, QByteArrayView(data, qsizetype(size)));
    TfrmMain& window = *fixture.window;
    ResetRecords(window);
    const QSettings::SettingsMap stored = FileValues(settings.FilePath());

    // Start-up: an error skips the loads after it.
    const bool marked = TRegIniFile().KeyExists(kCleared);
    const bool cleared = Done([&] { window.ClearOldRecords(); });
    if (cleared) {
        Require(TRegIniFile().KeyExists(kCleared), "the wipe leaves its marker");
    }
    const bool recordsLoaded = cleared && Done([&] { window.LoadRecords(); });
    if (recordsLoaded && !marked) {
        Require(AllDefault(window), "tables read after the wipe are the defaults");
    }
    if (recordsLoaded && Done([&] { window.LoadOptions(); })) {
        Require(window.FNumColours >= 4 && window.FNumColours <= 7, "4 to 7 colours");
    }

    // Shutdown, then the next start: what was saved reads back unchanged.
    const Records saved = Loaded(window);
    if (!Done([&] { window.SaveRecords(); }) || !Done([&] { window.SaveOptions(); })) {
        return 0;
    }
    RequireOthersKept(stored, FileValues(settings.FilePath()));
    ResetRecords(window);
    Require(Done([&] {
                window.LoadRecords();
                window.LoadOptions();
            }),
            "saved values read back without error");
    Require(Loaded(window) == saved, "saved values read back unchanged");
    return 0;
}
