#include "platform/Application.h"

#include "platform/Exception.h"
#include "platform/MessageDlg.h"

namespace {
// QApplication keeps references to argc and argv for its whole life.
int gArgc = 1;
char gProgramName[] = "tumbix";
char* gArgv[] = {gProgramName, nullptr};
}  // namespace

TApplication::TApplication() : QApplication(gArgc, gArgv) {}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

// The last resort, for a handler that is not run through HandleExceptions.
bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = true;
    HandleExceptions([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void TApplication::HandleExceptions(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Exception& e) {
        ShowException(e.Message());
    } catch (const std::exception& e) {
        ShowException(QString::fromUtf8(e.what()));
    }
}

void TApplication::ShowException(const QString& message) {
    platform::MessageDlg(message, platform::TMsgDlgType::mtError, platform::mbOK);
}
