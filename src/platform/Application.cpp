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

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const Exception& e) {
        ShowException(e.Message());
    } catch (const std::exception& e) {
        ShowException(QString::fromUtf8(e.what()));
    }
    return true;
}

void TApplication::ShowException(const QString& message) {
    platform::MessageDlg(message, platform::TMsgDlgType::mtError, platform::mbOK);
}
