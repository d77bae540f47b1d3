/*
 * Shows modal message boxes and returns which button closed them. MessageDlg builds a
 * MessageRequest with the type's translated caption and hands it to the hook set by
 * SetMessageHook, or to ShowBox when no hook is set. ShowBox builds the box through MessageBox,
 * parented to the active window, runs it modally and maps the clicked button's role back to a
 * TModalResult. Every call shares the one hook stored in Hook.
 */
#include "platform/MessageDlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <memory>
#include <utility>

namespace platform {
namespace {
// Made on first use and empty until SetMessageHook stores a hook.
MessageHook& Hook() {
    static MessageHook hook;
    return hook;
}

// mtInformation, and any value the switch does not name, falls through to the Information icon.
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
            return QCoreApplication::translate("MessageDlg", "Warning");
        case TMsgDlgType::mtError:
            return QCoreApplication::translate("MessageDlg", "Error");
        case TMsgDlgType::mtInformation:
            break;
    }
    return QCoreApplication::translate("MessageDlg", "Information");
}

int ShowBox(const MessageRequest& request) {
    const std::unique_ptr<QMessageBox> box = MessageBox(request, QApplication::activeWindow());
    box->exec();
    QAbstractButton* const clicked = box->clickedButton();
    // Without a clicked button the role is InvalidRole and falls to the default case.
    switch (clicked ? box->buttonRole(clicked) : QMessageBox::InvalidRole) {
        case QMessageBox::YesRole:
            return mrYes;
        case QMessageBox::AcceptRole:
            return mrOk;
        default:
            // NoRole and no click both land here: for example, Yes|No closed without Yes gives
            // mrNo, and OK alone gives mrOk.
            return request.buttons & mbNo ? mrNo : mrOk;
    }
}
}  // namespace

std::unique_ptr<QMessageBox> MessageBox(const MessageRequest& request, QWidget* parent) {
    // A line feed and carriage return pair is one row break; the box would show two.
    QString shown = request.text;
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    auto box = std::make_unique<QMessageBox>(IconOf(request.type), request.caption, shown,
                                             QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    // QT_TRANSLATE_NOOP only marks each caption for extraction; the translation happens here, in
    // the same MessageDlg context.
    const auto add = [&box](const char* caption, QMessageBox::ButtonRole role) {
        return box->addButton(QCoreApplication::translate("MessageDlg", caption), role);
    };
    QPushButton* const yes =
        request.buttons & mbYes ? add(QT_TRANSLATE_NOOP("MessageDlg", "&Yes"), QMessageBox::YesRole)
                                : nullptr;
    QPushButton* const no = request.buttons & mbNo
                                ? add(QT_TRANSLATE_NOOP("MessageDlg", "&No"), QMessageBox::NoRole)
                                : nullptr;
    QPushButton* const ok =
        request.buttons & mbOK ? add(QT_TRANSLATE_NOOP("MessageDlg", "OK"), QMessageBox::AcceptRole)
                               : nullptr;
    // Escape picks No when there is one, else OK; with only Yes there is no escape button.
    box->setEscapeButton(no ? no : ok);
    const std::pair<QPushButton*, TMsgDlgBtn> defaults[] = {{yes, mbYes}, {no, mbNo}, {ok, mbOK}};
    // Later matches win: with Yes and OK both present and both in defaultButton, OK ends up as the
    // default.
    for (const auto& [button, kind] : defaults) {
        if (button && request.defaultButton & kind) {
            box->setDefaultButton(button);
        }
    }
    return box;
}

int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
               TMsgDlgButtons defaultButton) {
    const MessageRequest request{text, MessageCaption(type), type, buttons, defaultButton};
    return Hook() ? Hook()(request) : ShowBox(request);
}

void SetMessageHook(MessageHook hook) {
    Hook() = std::move(hook);
}

}  // namespace platform
