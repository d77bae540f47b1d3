#include "platform/MessageDlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace platform {
namespace {
MessageHook& Hook() {
    static MessageHook hook;
    return hook;
}

QMessageBox::Icon IconOf(TMsgDlgType type) {
    switch (type) {
        case TMsgDlgType::mtWarning:
            return QMessageBox::Warning;
        case TMsgDlgType::mtError:
            return QMessageBox::Critical;
        case TMsgDlgType::mtInformation:
            break;
    }
    return QMessageBox::Information;
}

// The caption that a message box of this type carries.
QString MessageCaption(TMsgDlgType type) {
    switch (type) {
        case TMsgDlgType::mtWarning:
            return QStringLiteral("Warning");
        case TMsgDlgType::mtError:
            return QStringLiteral("Error");
        case TMsgDlgType::mtInformation:
            break;
    }
    return QStringLiteral("Information");
}

int ShowBox(const MessageRequest& request) {
    // A line feed and carriage return pair is one row break; the box would show two.
    QString shown = request.text;
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    QMessageBox box(IconOf(request.type), request.caption, shown, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = request.buttons & mbYes
                           ? box.addButton(QObject::tr("&Yes"), QMessageBox::YesRole)
                           : nullptr;
    QPushButton* no =
        request.buttons & mbNo ? box.addButton(QObject::tr("&No"), QMessageBox::NoRole) : nullptr;
    QPushButton* ok = request.buttons & mbOK
                          ? box.addButton(QObject::tr("OK"), QMessageBox::AcceptRole)
                          : nullptr;
    box.setEscapeButton(no ? no : ok);
    box.exec();
    const auto* clicked = box.clickedButton();
    if (yes && clicked == yes) {
        return mrYes;
    }
    if (ok && clicked == ok) {
        return mrOk;
    }
    return no ? mrNo : mrOk;
}
}  // namespace

int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    const MessageRequest request{text, MessageCaption(type), type, buttons};
    return Hook() ? Hook()(request) : ShowBox(request);
}

void SetMessageHook(MessageHook hook) {
    Hook() = std::move(hook);
}

}  // namespace platform
