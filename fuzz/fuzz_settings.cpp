// Start-up and shutdown of the main window on a settings file of arbitrary bytes: the loads, then
// the saves, then the loads again. A damaged file may raise the store's error and nothing else;
// what a save reports as saved must read back unchanged.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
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

// The loaded fields of the main window.
struct Records {
    std::array<TBestplayer, 30> best;
    bool soundOn;
    bool magicOn;
    int magicFreq;
    int numColours;

    bool operator==(const Records& other) const {
        const auto sameEntry = [](const TBestplayer& a, const TBestplayer& b) {
            return a.PlayerName == b.PlayerName && a.When == b.When && a.Score == b.Score;
        };
        return std::equal(best.begin(), best.end(), other.best.begin(), sameEntry) &&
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
    return std::all_of(window.FBest.begin(), window.FBest.end(), [](const TBestplayer& entry) {
        return entry.PlayerName == kDefaultPlayer.PlayerName && entry.When == kDefaultPlayer.When &&
               entry.Score == kDefaultPlayer.Score;
    });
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

Fixture* gFixture = nullptr;

// Each input gets a file of its own: Qt keeps every settings file it has read in memory, and a
// file rewritten in place within one tick of the clock might not be read again.
class InputSettings {
public:
    InputSettings(Fixture& fixture, QByteArrayView bytes)
        : FDirectory(fixture.directory.filePath(QString::number(++fixture.runs))),
          FHome(fixture.Home()) {
        Require(QDir().mkpath(FDirectory + QStringLiteral("/Zendrel")), "a settings directory");
        QFile file(FDirectory + QStringLiteral("/Zendrel/Tumbix.conf"));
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

private:
    const QString FDirectory;
    const QString FHome;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static Fixture fixture;
    gFixture = &fixture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InputSettings settings(*gFixture, QByteArrayView(data, qsizetype(size)));
    TfrmMain& window = *gFixture->window;
    ResetRecords(window);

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
    ResetRecords(window);
    Require(Done([&] {
                window.LoadRecords();
                window.LoadOptions();
            }),
            "saved values read back without error");
    Require(Loaded(window) == saved, "saved values read back unchanged");
    return 0;
}
