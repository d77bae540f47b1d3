#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "RunFolder.h"
#include "platform/Application.h"
#include "platform/RegIniFile.h"

// One application object for the whole suite, as in the program, so that event handling goes
// through TApplication::notify. The settings and the saved game live in a directory of the run's
// own, never in the user's.
int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    // Offscreen unless a test run asks for another platform: listing the cases needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    TApplication app;
    const QTemporaryDir settings(RunFolderTemplate());
    platform::SetSettingsLocation(settings.path());
    return RUN_ALL_TESTS();
}
