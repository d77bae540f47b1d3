// The program's entry: the application, the forms that live for the whole run, the event loop.

#include <QEvent>
#include <QIcon>
#include <functional>
#include <memory>

#include "platform/Application.h"
#include "platform/DesktopSignals.h"
#include "platform/RegIniFile.h"
#include "platform/Screen.h"
#include "platform/SingleInstance.h"
#include "platform/Translations.h"
#include "uAbout.h"
#include "uMain.h"
#include "uNewHighScore.h"

namespace {
// Runs a function once, right after the window's first paint.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> run) : run_(std::move(run)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so that the paint reaches the screen first.
            QMetaObject::invokeMethod(this, run_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> run_;
};
}  // namespace

int main() {
    // A second start brings the running game to the front instead of playing beside it (and
    // writing over its tables at exit). It ends before it opens a window.
    platform::SingleInstance instance(TRegIniFile::FileName());
    if (!instance.IsFirst()) {
        instance.AskFirst();
        return 0;
    }

    TApplication app;
    TApplication::setApplicationName(QStringLiteral("Tumbix!"));
    TApplication::setApplicationVersion(QStringLiteral(TUMBIX_VERSION));
    TApplication::setOrganizationName(QStringLiteral("Zendrel"));
    TApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/MAINICON.png")));
    // The player's language, before the first window takes its texts.
    const platform::Translations translations;

    TfrmMain frmMain;
    // The About box and the first name-entry dialog (never shown: every new high score gets a
    // fresh dialog of its own) are made once the main window is on the screen, whose first
    // picture needs neither of them.
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TfrmHighScore> frmHighScore;
    const AfterFirstPaint createDialogs(frmMain, [&] {
        AboutBox = std::make_unique<TAboutBox>();
        frmHighScore = std::make_unique<TfrmHighScore>();
        // Closing the main window ends the program, also while these stand open.
        AboutBox->setAttribute(Qt::WA_QuitOnClose, false);
        frmHighScore->setAttribute(Qt::WA_QuitOnClose, false);
        frmMain.AboutBox = AboutBox.get();
    });
    // A logout, kill or Ctrl+C ends the program as Exit does, saving the tables and options.
    const platform::DesktopSignals desktopSignals(frmMain);
    instance.OnRequest([&frmMain] { platform::BringToFront(frmMain); });

    frmMain.show();
    return TApplication::exec();
}
