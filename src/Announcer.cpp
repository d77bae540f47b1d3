#include "Announcer.h"

#include <QWidget>
#include <QWindow>

namespace {

// An object of a role and a text of its own, with no place on the screen. The status bar's one
// child is the notification; the status bar's parent is the window, which does not count it among
// its children, so nothing that walks the window's controls meets it.
class TSpokenAccessible : public QAccessibleInterface {
public:
    TSpokenAccessible(QWidget* window, QAccessible::Role role, const QString* text)
        : FWindow(window), FRole(role), FText(text) {}

    void SetRelatives(QAccessible::Id parent, QAccessible::Id child) {
        FParent = parent;
        FChild = child;
    }

    bool isValid() const override { return !FWindow.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FWindow ? FWindow->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        if (FParent != 0) {
            return QAccessible::accessibleInterface(FParent);
        }
        return FWindow ? QAccessible::queryAccessibleInterface(FWindow) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && FChild != 0 ? QAccessible::accessibleInterface(FChild) : nullptr;
    }
    int childCount() const override { return FChild != 0 ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return FChild != 0 && child == QAccessible::accessibleInterface(FChild) ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && FText ? *FText : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return FRole; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> FWindow;
    const QAccessible::Role FRole;
    const QString* const FText;  // the announcer's text, for the notification; null for the bar
    QAccessible::Id FParent = 0;
    QAccessible::Id FChild = 0;
};

}  // namespace

TAnnouncer::~TAnnouncer() {
    for (const QAccessible::Id id : {FNotice, FStatus}) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

void TAnnouncer::Announce(const QString& text) {
    if (text.isEmpty() || !Listening() || !FWindow) {
        return;
    }
    FText = text;
    if (Hook()) {
        Hook()(text);
        return;
    }
    if (FNotice == 0) {
        auto* status = new TSpokenAccessible(FWindow, QAccessible::StatusBar, nullptr);
        auto* notice = new TSpokenAccessible(FWindow, QAccessible::Notification, &FText);
        FStatus = QAccessible::registerAccessibleInterface(status);
        FNotice = QAccessible::registerAccessibleInterface(notice);
        status->SetRelatives(0, FNotice);
        notice->SetRelatives(FStatus, 0);
    }
    // Each show is a new notification to the screen reader, also for the same text again.
    QAccessibleEvent shown(QAccessible::accessibleInterface(FNotice), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
