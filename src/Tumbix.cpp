// The program's entry: the application, the forms that live for the whole run, the event loop.

#include <QIcon>

#include "platform/Application.h"
#include "platform/DesktopSignals.h"
#include "uAbout.h"
#include "uMain.h"
#include "uNewHighScore.h"

int main() {
    TApplication app;
    TApplication::setApplicationName(QStringLiteral("Tumbix!"));
    TApplication::setApplicationVersion(QStringLiteral("1.2.0.0"));
    TApplication::setOrganizationName(QStringLiteral("Zendrel"));
    TApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/MAINICON.png")));

    TfrmMain frmMain;
    TAboutBox AboutBox;
    // Never shown: every new high score gets a fresh dialog of its own.
    TfrmHighScore frmHighScore;
    // Closing the main window ends the program, also while these stand open.
    AboutBox.setAttribute(Qt::WA_QuitOnClose, false);
    frmHighScore.setAttribute(Qt::WA_QuitOnClose, false);
    frmMain.AboutBox = &AboutBox;
    // A logout, kill or Ctrl+C ends the program as Exit does, saving the tables and options.
    const platform::DesktopSignals desktopSignals(frmMain);

    frmMain.show();
    return TApplication::exec();
}
