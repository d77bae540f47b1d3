#pragma once

#include <QFlags>
#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace platform {

enum class TMsgDlgType { mtWarning, mtError, mtInformation };

enum TMsgDlgBtn { mbYes = 0x1, mbNo = 0x2, mbOK = 0x4 };
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

// What a message dialog returns: the button that closed it.
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

struct MessageRequest {
    QString text;     // exactly as given: rows may be separated by LF CR
    QString caption;  // "Warning", "Error" or "Information", in the player's language
    TMsgDlgType type;
    TMsgDlgButtons buttons;
    TMsgDlgButtons defaultButton;  // the button that Enter chooses; none given: the box's own
};

// The standard message box: the caption and icon of its type, the given buttons ("&Yes", "&No",
// "OK"), modal; the caption and the buttons in the player's language. Returns the button chosen;
// closing the box without one gives mrNo when there is a No button, mrOk when OK is the only one.
// A default button, when given, is the one that Enter chooses and that has the focus.
int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
               TMsgDlgButtons defaultButton = {});

// The box that MessageDlg shows for the request, not shown yet.
std::unique_ptr<QMessageBox> MessageBox(const MessageRequest& request, QWidget* parent = nullptr);

// Test seam: sees every request instead of the box and gives its answer. Empty restores the box.
using MessageHook = std::function<int(const MessageRequest& request)>;
void SetMessageHook(MessageHook hook);

}  // namespace platform
